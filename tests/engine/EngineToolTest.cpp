#include "EngineTool.h"
#include "TestBoards.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {

struct TRun {
    int Status = 0;
    std::string Out;
    std::string Err;
};

TRun RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunEngineTool(args, in, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Size 4; see Search.WorkedValuesOfOneAnswer.
const std::string kWorked = "xxxx\nxbxxx\nb..rxx\nb.bxxx.\nxxx.xx\nxxxxb\nxxxb\n";
const std::string kRedBlocked = "rbbb\nbbxxx\nxxxxxx\nxxxx..x\nxxxxxx\nxxxxx\nxxxb\n";

const std::vector<std::string> kAnalyse = {"analyse", "--side", "red", "--level", "2", "--seed", "1"};

struct TBadCase {
    const char* Name;
    std::vector<std::string> Args;
    std::string Input;
    std::string Out;  // answers to the positions before the bad one
    std::string Err;
};

void PrintTo(const TBadCase& c, std::ostream* os) { *os << c.Name; }

const TBadCase kBadCases[] = {
    {"no command", {}, "", "", "expected a command, analyse or play (see --help)"},
    {"unknown command", {"solve"}, "", "", "unknown command 'solve', expected analyse or play (see --help)"},
    {"missing side", {"analyse", "--level", "2"}, kWorked, "", "analyse: expected --side red|blue"},
    {"missing level", {"analyse", "--side", "red"}, kWorked, "", "analyse: expected --level 1|2|3"},
    {"unknown side", {"analyse", "--side", "green", "--level", "2"}, kWorked, "",
     "--side: expected red or blue, found 'green'"},
    {"level out of range", {"analyse", "--side", "red", "--level", "4"}, kWorked, "",
     "--level: expected 1, 2 or 3, found '4'"},
    {"level without value", {"analyse", "--side", "red", "--level"}, kWorked, "",
     "--level: expected 1, 2 or 3, found nothing"},
    {"option given twice", {"analyse", "--side", "red", "--side", "blue", "--level", "1"}, kWorked, "",
     "--side given twice"},
    {"option of the other command", {"analyse", "--side", "red", "--level", "2", "--games", "3"}, kWorked, "",
     "unknown option '--games' for analyse (see --help)"},
    {"two files", {"analyse", "--side", "red", "--level", "2", "a.txt", "b.txt"}, "", "",
     "unexpected argument 'b.txt': analyse reads one FILE"},
    {"missing file", {"analyse", "--side", "red", "--level", "2", "/nonexistent/zolvex.txt"}, "", "",
     "cannot open '/nonexistent/zolvex.txt'"},
    {"negative seed", {"play", "--size", "5", "--red", "1", "--blue", "2", "--seed", "-1"}, "", "",
     "--seed: expected a whole number from 0 to 4294967295, found '-1'"},
    {"seed too large", {"play", "--size", "5", "--red", "1", "--blue", "2", "--seed", "4294967296"}, "", "",
     "--seed: expected a whole number from 0 to 4294967295, found '4294967296'"},
    {"no games", {"play", "--size", "5", "--red", "1", "--blue", "2", "--games", "0"}, "", "",
     "--games: expected a whole number from 1 to 1000000, found '0'"},
    {"board size", {"play", "--size", "7", "--red", "1", "--blue", "2"}, "", "",
     "--size: expected 4, 5 or 6, found '7'"},
    {"missing blue", {"play", "--size", "5", "--red", "1"}, "", "", "play: expected --blue 1|2|3"},
    {"play reads no file", {"play", "--size", "5", "--red", "1", "--blue", "2", "game.txt"}, "", "",
     "unexpected argument 'game.txt': play reads no file"},
    {"empty input", kAnalyse, "", "", "position 1, line 1: expected 7, 9 or 11 column lines, found 0"},
    {"eight lines", kAnalyse, "xxxx\nxxxxx\nxxxxxx\nxxxxxxx\n\nxxxxxx\nxxxxx\nxxxx\nxxxx\n", "",
     "position 1, line 9: expected 7, 9 or 11 column lines, found 8"},
    {"short column", kAnalyse, "xxxx\nxbxxx\nb..rxx\nb.bxxx\nxxx.xx\nxxxxb\nxxxb\n", "",
     "position 1, line 4: expected 7 cells for column 3, found 6"},
    {"unknown character", kAnalyse, "xxxx\nxbqxx\n", "", "position 1, line 2: expected r, b, . or x, found 'q'"},
    {"control character", kAnalyse, "xx\x01x\n", "", "position 1, line 1: expected r, b, . or x, found byte 0x1"},
    // The first position is answered before the second is read; lines
    // count from the top of the input, blank ones and separators too.
    {"bad second position", kAnalyse, kWorked + "--\n\nxxxx\nxxxxx\n--\n" + kWorked, "move 2,3 2,2 value -10\n",
     "position 2, line 12: expected 7, 9 or 11 column lines, found 2"},
    {"separator at the end", kAnalyse, kWorked + "--\n", "move 2,3 2,2 value -10\n",
     "position 2, line 8: expected 7, 9 or 11 column lines, found 0"},
};

class BadInput : public ::testing::TestWithParam<TBadCase> {};

TEST_P(BadInput, OneLineOnStandardErrorAndStatus2) {
    const TBadCase& c = GetParam();
    const TRun run = RunTool(c.Args, c.Input);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Err, "zolvex-engine: " + c.Err + "\n");
    EXPECT_EQ(run.Out, c.Out);
}

INSTANTIATE_TEST_SUITE_P(EngineTool, BadInput, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return CaseName(info.param.Name); });

TEST(EngineTool, AnalyseListsEntriesThenTheMove) {
    const TRun run = RunTool({"analyse", "--side", "red", "--level", "2", "--entries"}, kWorked);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out,
              "entry 2,3 2,1 gain 30 answer 45\n"
              "entry 2,3 2,2 gain 35 answer 45\n"
              "entry 2,3 4,3 gain 0 answer 15\n"
              "move 2,3 2,2 value -10\n");
}

// Spaces, tabs, carriage returns and blank lines are ignored; every
// position gets its answer in order; a side that cannot move gets none.
TEST(EngineTool, AnalyseAnswersEveryPositionOfAFile) {
    const std::string spaced = "x x x x\r\n\n x b x x x\nb . . r x x\n\tb.bxxx.\nxxx.xx\nxxxxb\nxxxb";
    EXPECT_EQ(RunTool({"analyse", "--side", "red", "--level", "1"}, spaced + "\n--\n" + kRedBlocked).Out,
              "move 2,3 2,2 value 35\nmove none\n");
    EXPECT_EQ(RunTool({"analyse", "--side", "red", "--level", "3", "--entries"}, kRedBlocked).Out, "move none\n");
    // One answer further the jump that takes three comes out best: blue's
    // retaking clones are now answered in turn.
    EXPECT_EQ(RunTool({"analyse", "--level", "3", "--side", "red", "--entries", "-"}, kWorked).Out,
              "entry 2,3 2,1 gain 30 answer 10\n"
              "entry 2,3 2,2 gain 35 answer 45\n"
              "entry 2,3 4,3 gain 0 answer 5\n"
              "move 2,3 2,1 value 20\n");
}

TEST(EngineTool, PlayPrintsEveryGameThenTheSummary) {
    const std::vector<std::string> args = {"play", "--size", "4", "--red", "2", "--blue", "1", "--seed", "3", "--games", "4"};
    const TRun run = RunTool(args);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = LinesOf(run.Out);
    ASSERT_EQ(lines.size(), 5u);
    const std::regex game("game ([0-9]+) red ([0-9]+) blue ([0-9]+) moves ([0-9]+) winner (red|blue|draw)");
    int wins[3] = {0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[k], m, game)) << lines[k];
        EXPECT_EQ(std::stoi(m[1]), k + 1);
        const int red = std::stoi(m[2]);
        const int blue = std::stoi(m[3]);
        EXPECT_EQ(red + blue, 37) << "the board ends full";
        EXPECT_GT(std::stoi(m[4]), 0);
        EXPECT_EQ(m[5], red > blue ? "red" : blue > red ? "blue" : "draw");
        ++wins[red > blue ? 0 : blue > red ? 1 : 2];
    }
    EXPECT_EQ(lines[4], "summary red " + std::to_string(wins[0]) + " blue " + std::to_string(wins[1]) + " draw " +
                            std::to_string(wins[2]));

    // Game K is seeded with S+K-1: the same games again, and game 2 of
    // seed 3 is game 1 of seed 4.
    EXPECT_EQ(RunTool(args).Out, run.Out);
    const std::string second = LinesOf(RunTool({"play", "--size", "4", "--red", "2", "--blue", "1", "--seed", "4"}).Out)[0];
    EXPECT_EQ(second.substr(second.find(" red")), lines[1].substr(lines[1].find(" red")));
}

TEST(EngineTool, HelpDescribesEverything) {
    const TRun run = RunTool({"analyse", "--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    for (const char* word : {"analyse", "play", "--side", "--level", "--seed", "--entries", "--size", "--red", "--blue",
                             "--games", "move none", "entry C,I C,I gain G answer A", "summary red W blue W draw D",
                             "status 2", "knocked out"})
        EXPECT_NE(run.Out.find(word), std::string::npos) << word;
}

}  // namespace
