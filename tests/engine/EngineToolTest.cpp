#include "CaseName.h"
#include "EngineTool.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <regex>
#include <sstream>
#include <streambuf>

namespace {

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
    {"no command", {}, "", "", "expected a command, analyse, play, perft, gtp or replay (see --help)"},
    {"unknown command",
     {"solve"},
     "",
     "",
     "unknown command 'solve', expected analyse, play, perft, gtp or replay (see --help)"},
    {"missing side", {"analyse", "--level", "2"}, kWorked, "", "analyse: expected --side red|blue"},
    {"missing level",
     {"analyse", "--side", "red"},
     kWorked,
     "",
     "analyse: expected --level 1|2|3, or --think MS or --depth D for the deep player"},
    {"unknown side",
     {"analyse", "--side", "green", "--level", "2"},
     kWorked,
     "",
     "--side: expected red or blue, found 'green'"},
    {"level out of range",
     {"analyse", "--side", "red", "--level", "4"},
     kWorked,
     "",
     "--level: expected 1, 2 or 3, found '4'"},
    {"level without value",
     {"analyse", "--side", "red", "--level"},
     kWorked,
     "",
     "--level: expected 1, 2 or 3, found nothing"},
    {"option given twice",
     {"analyse", "--side", "red", "--side", "blue", "--level", "1"},
     kWorked,
     "",
     "--side given twice"},
    {"option of the other command",
     {"analyse", "--side", "red", "--level", "2", "--games", "3"},
     kWorked,
     "",
     "unknown option '--games' for analyse (see --help)"},
    {"two files",
     {"analyse", "--side", "red", "--level", "2", "a.txt", "b.txt"},
     "",
     "",
     "unexpected argument 'b.txt': analyse reads one FILE"},
    {"missing file",
     {"analyse", "--side", "red", "--level", "2", "/nonexistent/zolvex.txt"},
     "",
     "",
     "cannot open '/nonexistent/zolvex.txt'"},
    {"negative seed",
     {"play", "--size", "5", "--red", "1", "--blue", "2", "--seed", "-1"},
     "",
     "",
     "--seed: expected a whole number from 0 to 4294967295, found '-1'"},
    {"seed too large",
     {"play", "--size", "5", "--red", "1", "--blue", "2", "--seed", "4294967296"},
     "",
     "",
     "--seed: expected a whole number from 0 to 4294967295, found '4294967296'"},
    {"no games",
     {"play", "--size", "5", "--red", "1", "--blue", "2", "--games", "0"},
     "",
     "",
     "--games: expected a whole number from 1 to 1000000, found '0'"},
    {"board size",
     {"play", "--size", "7", "--red", "1", "--blue", "2"},
     "",
     "",
     "--size: expected 4, 5 or 6, found '7'"},
    {"missing blue", {"play", "--size", "5", "--red", "1"}, "", "", "play: expected --blue 1|2|3|deep"},
    {"play reads no file",
     {"play", "--size", "5", "--red", "1", "--blue", "2", "game.txt"},
     "",
     "",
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
    {"NUL byte", kAnalyse, std::string("xxxx\nx\0xxx\n", 11), "",
     "position 1, line 2: expected r, b, . or x, found byte 0x0"},
    {"dash in a column", kAnalyse, "xx-x\n", "", "position 1, line 1: expected r, b, . or x, found '-'"},
    {"lone dash", kAnalyse, kWorked + "-\n", "", "position 1, line 8: expected r, b, . or x, found '-'"},
    {"carriage return inside a line", kAnalyse, "xx\rxx\n", "",
     "position 1, line 1: expected a line end after a carriage return, found 'x'"},
    {"line of 257 characters", kAnalyse, "xxxx" + std::string(253, ' ') + "\n", "",
     "position 1, line 1: expected a line of at most 256 characters, found a longer one"},
    {"twelfth column line", kAnalyse, kWorked + "--\n" + kWorked + "\n" + kWorked, "move 2,3 2,2 value -10\n",
     "position 2, line 21: expected 7, 9 or 11 column lines, found more than 11"},
    {"sixty-fifth line of a position", kAnalyse, std::string(58, '\n') + kWorked, "",
     "position 1, line 65: expected at most 64 lines for a position, found more"},
    {"directory as FILE", {"analyse", "--side", "red", "--level", "1", "/"}, "", "", "cannot read '/': Is a directory"},
    {"level and think",
     {"analyse", "--side", "red", "--level", "2", "--think", "100"},
     kWorked,
     "",
     "analyse: --level names a level, --think and --depth the deep player: give one"},
    {"think of zero",
     {"analyse", "--side", "red", "--think", "0"},
     kWorked,
     "",
     "--think: expected milliseconds from 1 to 3600000, found '0'"},
    {"depth past 64",
     {"analyse", "--side", "red", "--depth", "65"},
     kWorked,
     "",
     "--depth: expected a whole number from 1 to 64, found '65'"},
    {"deep player without a limit",
     {"play", "--size", "4", "--red", "deep", "--blue", "3"},
     "",
     "",
     "play: expected --think MS or --depth D for the deep player"},
    {"think without a deep player",
     {"play", "--size", "4", "--red", "1", "--blue", "3", "--think", "10"},
     "",
     "",
     "play: --think and --depth are for a deep player"},
    {"perft without depth", {"perft", "--size", "5"}, "", "", "perft: expected --depth D"},
    {"perft of size and positions",
     {"perft", "--size", "5", "--depth", "2", "--side", "red"},
     "",
     "",
     "perft: --size is for the default layout, --side for positions read"},
    {"perft of a file without a side",
     {"perft", "--depth", "2", "board.txt"},
     "",
     "",
     "perft: expected --side red|blue for the positions of FILE"},
    {"perft of a bad position",
     {"perft", "--depth", "2", "--side", "red"},
     "xxxx\nxbqxx\n",
     "",
     "position 1, line 2: expected r, b, . or x, found 'q'"},
    {"gtp with an argument", {"gtp", "--think"}, "", "", "unknown option '--think' for gtp (see --help)"},
    {"seed past 64 bits",
     {"play", "--size", "5", "--red", "1", "--blue", "2", "--seed", "18446744073709551616"},
     "",
     "",
     "--seed: expected a whole number from 0 to 4294967295, found '18446744073709551616'"},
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
    const std::vector<std::string> args = {"play", "--size", "4", "--red",   "2", "--blue",
                                           "1",    "--seed", "3", "--games", "4"};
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
    const std::string second =
        LinesOf(RunTool({"play", "--size", "4", "--red", "2", "--blue", "1", "--seed", "4"}).Out)[0];
    EXPECT_EQ(second.substr(second.find(" red")), lines[1].substr(lines[1].find(" red")));
}

TEST(EngineTool, HelpDescribesEverything) {
    const TRun run = RunTool({"analyse", "--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    for (const char* word :
         {"analyse", "play", "--side", "--level", "--seed", "--entries", "--size", "--red", "--blue", "--games",
          "move none", "entry C,I C,I gain G answer A", "summary red W blue W draw D", "status 2", "knocked out",
          "1 when the output cannot be written", "256 characters", "CR LF", "003 is 3"})
        EXPECT_NE(run.Out.find(word), std::string::npos) << word;
}

// Bad input is refused at the byte or line that shows it: nothing after it
// is read, so no input of any length is held.
TEST(EngineTool, ReadsNothingPastTheFault) {
    const std::string rest(100000, 'r');
    const struct {
        const char* Name;
        std::string Read;  // up to and including the fault
    } cases[] = {
        {"a NUL", std::string("xxxx\nx\0", 7)},
        {"the 257th character of a line", "xxxx\n" + std::string(257, 'r')},
        {"the twelfth column line", "\n" + kWorked + kWorked.substr(0, 33)},
        {"the 65th line of a position", std::string(65, '\n')},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.Read + rest);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunEngineTool(kAnalyse, in, out, err), 2) << c.Name;
        in.clear();
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), rest) << c.Name;
    }
}

// CR LF line ends, lines of up to 256 characters and positions of up to 64
// lines are read like any other.
TEST(EngineTool, AcceptsCrLfAndTheLongestLinesAndPositions) {
    std::string crlf;
    for (const std::string& line : LinesOf(kWorked)) crlf += line + "\r\n";
    const std::string padded = "xxxx" + std::string(252, ' ') + kWorked.substr(4);
    const std::string answer = "move 2,3 2,2 value -10\n";
    EXPECT_EQ(RunTool(kAnalyse, crlf + "--\r\n" + padded).Out, answer + answer);
    EXPECT_EQ(RunTool(kAnalyse, std::string(57, '\n') + kWorked + "--\n" + std::string(56, '\n') + kWorked + "\n").Out,
              answer + answer);
}

// Input that arrives piece by piece, as through a pipe: before handing out
// each piece it notes what the tool has flushed so far.
class TPiecewiseInput : public std::streambuf {
public:
    TPiecewiseInput(std::vector<std::string> pieces, const std::string& flushed)
        : pieces_(std::move(pieces)), flushed_(flushed) {}

    std::vector<std::string> FlushedBefore;

protected:
    int_type underflow() override {
        if (next_ == pieces_.size()) return traits_type::eof();
        FlushedBefore.push_back(flushed_);
        std::string& piece = pieces_[next_++];
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        return traits_type::to_int_type(piece[0]);
    }

private:
    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
    const std::string& flushed_;
};

// Output that reaches the other end only when flushed, and takes only so
// many bytes before it fails as a full disk does.
class TDeviceOutput : public std::streambuf {
public:
    explicit TDeviceOutput(std::size_t room = std::string::npos) : room_(room) {}

    std::string Flushed;

protected:
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
        pending_ += traits_type::to_char_type(ch);
        return ch;
    }
    int sync() override {
        if (Flushed.size() + pending_.size() > room_) {
            errno = ENOSPC;
            return -1;
        }
        Flushed += pending_;
        pending_.clear();
        return 0;
    }

private:
    std::size_t room_;
    std::string pending_;
};

TEST(EngineTool, AnswersEachPositionBeforeReadingTheNext) {
    TDeviceOutput device;
    TPiecewiseInput pieces({kWorked + "--\n", kRedBlocked + "--\n", kWorked}, device.Flushed);
    std::istream in(&pieces);
    std::ostream out(&device);
    std::ostringstream err;
    EXPECT_EQ(RunEngineTool(kAnalyse, in, out, err), 0) << err.str();
    const std::string first = "move 2,3 2,2 value -10\n";
    EXPECT_EQ(pieces.FlushedBefore, (std::vector<std::string>{"", first, first + "move none\n"}));
    EXPECT_EQ(device.Flushed, first + "move none\n" + first);
}

TEST(EngineTool, LostOutputIsStatus1WithOneLine) {
    const std::vector<std::string> play = {"play", "--size", "4", "--red",   "1", "--blue",
                                           "1",    "--seed", "1", "--games", "3"};
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        std::size_t Room;
        std::string Flushed;
    } cases[] = {
        {"analyse", kAnalyse, 0, ""},
        {"play", play, 0, ""},
        {"play after its first game", play, 41, "game 1 red 0 blue 37 moves 6 winner blue\n"},
        {"help", {"--help"}, 0, ""},
    };
    for (const auto& c : cases) {
        std::istringstream in(kWorked);
        TDeviceOutput device(c.Room);
        std::ostream out(&device);
        std::ostringstream err;
        EXPECT_EQ(RunEngineTool(c.Args, in, out, err), 1) << c.Name;
        EXPECT_EQ(err.str(), "zolvex-engine: cannot write the output: No space left on device\n") << c.Name;
        EXPECT_EQ(device.Flushed, c.Flushed) << c.Name;
    }
}

// Every number option is read by its value; anything but decimal digits,
// or a value out of range, is refused with the range.
struct TNumberCase {
    const char* Name;
    std::vector<std::string> Args;
    std::vector<std::string> SameAs;  // the plain spelling, for accepted values
    std::string Err;                  // for refused values
};

void PrintTo(const TNumberCase& c, std::ostream* os) { *os << c.Name; }

std::vector<std::string> Play(const std::string& option, const std::string& value) {
    std::vector<std::string> args = {"play", "--size", "4", "--red", "1", "--blue", "2", "--seed", "1", "--games", "2"};
    const auto at = std::find(args.begin(), args.end(), option);
    if (at != args.end())
        *(at + 1) = value;
    else
        args.insert(args.end(), {option, value});
    return args;
}

std::vector<std::string> AnalyseAt(const std::string& level) { return {"analyse", "--side", "red", "--level", level}; }

const std::string kSeedRange = "expected a whole number from 0 to 4294967295, found ";

const TNumberCase kNumberCases[] = {
    {"seed with leading zeros", Play("--seed", "00000000001"), Play("--seed", "1"), ""},
    {"largest seed", Play("--seed", "4294967295"), Play("--seed", "4294967295"), ""},
    {"largest seed after 30 zeros", Play("--seed", std::string(30, '0') + "4294967295"), Play("--seed", "4294967295"),
     ""},
    {"seed zero", Play("--seed", "0000"), Play("--seed", "0"), ""},
    {"games with leading zeros", Play("--games", "003"), Play("--games", "3"), ""},
    {"size with a leading zero", Play("--size", "05"), Play("--size", "5"), ""},
    {"levels with leading zeros", Play("--red", "002"), Play("--red", "2"), ""},
    {"analyse level with leading zeros", AnalyseAt("003"), AnalyseAt("3"), ""},
    {"seed one past the largest", Play("--seed", "4294967296"), {}, "--seed: " + kSeedRange + "'4294967296'"},
    {"seed minus one", Play("--seed", "-1"), {}, "--seed: " + kSeedRange + "'-1'"},
    {"seed with a plus", Play("--seed", "+1"), {}, "--seed: " + kSeedRange + "'+1'"},
    {"empty seed", Play("--seed", ""), {}, "--seed: " + kSeedRange + "''"},
    {"seed after a space", Play("--seed", " 1"), {}, "--seed: " + kSeedRange + "' 1'"},
    {"seed before a space", Play("--seed", "1 "), {}, "--seed: " + kSeedRange + "'1 '"},
    {"seed with a letter", Play("--seed", "1x"), {}, "--seed: " + kSeedRange + "'1x'"},
    {"hexadecimal seed", Play("--seed", "0x10"), {}, "--seed: " + kSeedRange + "'0x10'"},
    {"games of zeros", Play("--games", "000"), {}, "--games: expected a whole number from 1 to 1000000, found '000'"},
    {"games past the most",
     Play("--games", "1000001"),
     {},
     "--games: expected a whole number from 1 to 1000000, found '1000001'"},
    {"size three", Play("--size", "03"), {}, "--size: expected 4, 5 or 6, found '03'"},
    {"size with a plus", Play("--size", "+5"), {}, "--size: expected 4, 5 or 6, found '+5'"},
    {"blue level zero", Play("--blue", "0"), {}, "--blue: expected 1, 2, 3 or deep, found '0'"},
    {"red level four", Play("--red", "004"), {}, "--red: expected 1, 2, 3 or deep, found '004'"},
    {"analyse level minus three", AnalyseAt("-3"), {}, "--level: expected 1, 2 or 3, found '-3'"},
    {"analyse level with a decimal point", AnalyseAt("3.0"), {}, "--level: expected 1, 2 or 3, found '3.0'"},
};

class NumberOption : public ::testing::TestWithParam<TNumberCase> {};

TEST_P(NumberOption, ReadByValue) {
    const TNumberCase& c = GetParam();
    const TRun run = RunTool(c.Args, kWorked);
    if (c.Err.empty()) {
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out, RunTool(c.SameAs, kWorked).Out);
    } else {
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err, "zolvex-engine: " + c.Err + "\n");
        EXPECT_EQ(run.Out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(EngineTool, NumberOption, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) { return CaseName(info.param.Name); });

// perft from the default layout and from positions read, with --divide.
TEST(EngineTool, PerftCountsMoveSequences) {
    EXPECT_EQ(RunTool({"perft", "--size", "5", "--depth", "4"}).Out, "count 492714\n");
    EXPECT_EQ(RunTool({"perft", "--depth", "3", "--side", "red"}, kWorked + "--\n" + kRedBlocked).Out,
              "count 64\ncount 0\n");
    EXPECT_EQ(RunTool({"perft", "--depth", "1", "--side", "red", "--divide", "-"}, kWorked).Out,
              "divide 2,3 2,2 1\ndivide 2,3 2,1 1\ndivide 2,3 4,3 1\ncount 3\n");
}

// One info line per finished depth, then the move; a depth limit stops it.
TEST(EngineTool, AnalyseDeepPrintsEachDepth) {
    const TRun run = RunTool({"analyse", "--side", "red", "--depth", "3"}, kWorked + "--\n" + kRedBlocked);
    EXPECT_EQ(run.Status, 0);
    const std::vector<std::string> lines = LinesOf(run.Out);
    ASSERT_EQ(lines.size(), 5u) << run.Out;
    const std::regex info(
        "info depth ([0-9]+) score -?[0-9]+ nodes [0-9]+ nps [0-9]+ time [0-9]+ pv 2,3 2,[0-9]( .*)?");
    for (int k = 0; k < 3; ++k) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[k], m, info)) << lines[k];
        EXPECT_EQ(std::stoi(m[1]), k + 1);
    }
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("move 2,3 2,[0-9] value -?[0-9]+"))) << lines[3];
    EXPECT_EQ(lines[4], "move none");
}

TEST(EngineTool, PlayDeepAgainstALevel) {
    const TRun run = RunTool({"play", "--size", "4", "--red", "3", "--blue", "deep", "--depth", "2", "--seed", "1"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = LinesOf(run.Out);
    ASSERT_EQ(lines.size(), 3u) << run.Out;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("game 1 red [0-9]+ blue [0-9]+ moves [0-9]+ winner blue")))
        << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("deep blue moves [0-9]+ mean [0-9.]+ ms max [0-9.]+ ms")))
        << lines[1];
    EXPECT_EQ(lines[2], "summary red 0 blue 1 draw 0");
}

}  // namespace
