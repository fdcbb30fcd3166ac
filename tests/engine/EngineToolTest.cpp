/*
 * Checks what the engine tool prints when a run succeeds, how it reads its input and what it does
 * when output is lost. Most tests go through RunTool and compare whole texts, or match regular
 * expressions where times and node counts vary. Those that need to see the streams call
 * RunEngineTool directly, with two stream buffers made for the purpose: TDeviceOutput holds back
 * what has not been flushed, and TPiecewiseInput records what was flushed before it hands over
 * more input. Expected moves and values are tied to kWorked and kRedBlocked, so a change in how
 * the engine plays can change them.
 */
#include "DeepText.h"
#include "EngineTool.h"
#include "Evaluation.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace {

// Newlines are dropped and a final one adds no empty entry: "a\nb\n" gives two lines, and so does
// "a\nb". The tests that count lines rely on this.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Red's one ball at 0,0 has no move: a move goes at most two steps, and the only empty cells, 3,4
// and 3,5, are three columns away or more. It is red that is stuck; blue still has balls on the
// board.
const std::string kRedBlocked = "rbbb\nbbxxx\nxxxxxx\nxxxx..x\nxxxxxx\nxxxxx\nxxxb\n";

TEST(EngineTool, AnalyseListsEntriesThenTheMove) {
    const TRun run = RunTool({"analyse", "--side", "red", "--level", "2", "--entries"}, kWorked);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    // The value of the move is its gain less the answer: 35 - 45 = -10 for 2,3 2,2, against 30 -
    // 45 = -15 and 0 - 15 = -15 for the others.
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
    // Level 1 gives the bare gain of 35 as the value, where level 2 takes off the answer and gives
    // -10 for the same move.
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
    // Wins of red and blue, then draws, counted from the game lines to check the summary against.
    // The balls add up to 37 (4+5+6+7+6+5+4 cells), an odd number, so the last count stays 0.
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
    // The text is compared from " red" on, because the game's number in front differs: 2 in one
    // run and 1 in the other.
    EXPECT_EQ(second.substr(second.find(" red")), lines[1].substr(lines[1].find(" red")));
}

TEST(EngineTool, HelpDescribesEverything) {
    const TRun run = RunTool({"analyse", "--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    // Each phrase is searched for as it stands, so a line break placed inside one of them in the
    // help text makes this fail.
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
        // The literal with a NUL needs its length, 7. In the third row the blank line is followed
        // by seven columns and then 33 characters, which are five more lines with their newlines
        // (5+6+7+8+7), so the twelfth column ends exactly where Read does.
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
        // What is left in the stream must be the filler to the last character. Reading a single
        // character too many, or stopping one short, changes this string.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), rest) << c.Name;
    }
}

// CR LF line ends, lines of up to 256 characters and positions of up to 64
// lines are read like any other.
TEST(EngineTool, AcceptsCrLfAndTheLongestLinesAndPositions) {
    std::string crlf;
    for (const std::string& line : LinesOf(kWorked)) crlf += line + "\r\n";
    // Four cells and 252 spaces make a line of exactly 256 characters; substr(4) goes on with the
    // newline that ended kWorked's first line.
    const std::string padded = "xxxx" + std::string(252, ' ') + kWorked.substr(4);
    const std::string answer = "move 2,3 2,2 value -10\n";
    EXPECT_EQ(RunTool(kAnalyse, crlf + "--\r\n" + padded).Out, answer + answer);
    // Both positions sit exactly at the limit: 57 blank lines and 7 columns make 64, then 56
    // blanks, 7 columns and one blank after them make 64 again. The separator between them is not
    // counted.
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
    // Called when the current piece is used up, so FlushedBefore gets one entry for each piece
    // handed out. The get area points into the stored string, which must therefore stay unchanged
    // while it is read, and a piece must not be empty, since its first character is returned.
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
    // A reference, so that each look sees the text as it is at that moment; the string must
    // outlive this object.
    const std::string& flushed_;
};

// Output that reaches the other end only when flushed, and takes only so
// many bytes before it fails as a full disk does.
class TDeviceOutput : public std::streambuf {
public:
    explicit TDeviceOutput(std::size_t room = std::string::npos) : room_(room) {}

    std::string Flushed;

protected:
    // No put area is set up, so each character written arrives here and waits in pending_ until a
    // flush.
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
        pending_ += traits_type::to_char_type(ch);
        return ch;
    }
    // All or nothing: if the waiting text does not fit, none of it gets through and it stays
    // pending, so later flushes fail too. Returning -1 is what makes the stream report the
    // failure, and errno supplies the reason that the tool's message ends with.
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
    // Nothing is flushed before the first piece, one answer before the second and two before the
    // third. An answer held back until the end of input would leave empty strings here.
    EXPECT_EQ(pieces.FlushedBefore, (std::vector<std::string>{"", first, first + "move none\n"}));
    EXPECT_EQ(device.Flushed, first + "move none\n" + first);
}

TEST(EngineTool, LostOutputIsStatus1WithOneLine) {
    const std::vector<std::string> play = {"play", "--size", "4", "--red",   "1", "--blue",
                                           "1",    "--seed", "1", "--games", "3"};
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        // 41 is the exact length of the first game's line with its newline, so that line fits and
        // the next flush fails. With 0 the first flush already fails. If level 1 came to play
        // differently, this number and the text would both have to change.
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
        // One line even for three games, so the tool must stop at the first failed write. The
        // reason is the C library's text for ENOSPC.
        EXPECT_EQ(err.str(), "zolvex-engine: cannot write the output: No space left on device\n") << c.Name;
        EXPECT_EQ(device.Flushed, c.Flushed) << c.Name;
    }
}

// perft from the default layout and from positions read, with --divide.
TEST(EngineTool, PerftCountsMoveSequences) {
    EXPECT_EQ(RunTool({"perft", "--size", "5", "--depth", "4"}).Out, "count 492714\n");
    // A blocked side has no sequences of three moves, so the second count is 0; being unable to
    // move is not counted as a move.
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
    // Three depths and a move for the first position, then "move none" alone: a blocked side gets
    // no info lines.
    ASSERT_EQ(lines.size(), 5u) << run.Out;
    const std::regex info(
        "info depth ([0-9]+) score -?[0-9]+ balls -?[0-9]+\\.[0-9]( won| lost)? nodes [0-9]+ nps [0-9]+ time [0-9]+ pv "
        "2,3 2,[0-9]( .*)?");
    for (int k = 0; k < 3; ++k) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[k], m, info)) << lines[k];
        EXPECT_EQ(std::stoi(m[1]), k + 1);
    }
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("move 2,3 2,[0-9] value -?[0-9]+ balls -?[0-9.]+( won| lost)?")))
        << lines[3];
    EXPECT_EQ(lines[4], "move none");
}

// Each depth gives its N best moves, each a different first move, best first.
TEST(EngineTool, AnalyseMultiPvRanksDifferentMoves) {
    const std::string position = "b...\nr...r\nb.....\nbb...b.\n.r....\n...r.\n....\n";
    const TRun run = RunTool({"analyse", "--side", "red", "--depth", "4", "--multipv", "3"}, position);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::regex info(
        "info depth 4 multipv ([0-9]) score (-?[0-9]+) balls \\S+ nodes .* pv ([0-9]+,[0-9]+ [0-9]+,[0-9]+).*");
    std::vector<std::string> firsts;
    std::vector<int> scores;
    for (const std::string& line : LinesOf(run.Out)) {
        std::smatch m;
        // Lines of depths 1 to 3 and the final move line do not match and are skipped, leaving the
        // three ranked lines of depth 4.
        if (!std::regex_match(line, m, info)) continue;
        EXPECT_EQ(std::stoi(m[1]), static_cast<int>(firsts.size()) + 1);
        scores.push_back(std::stoi(m[2]));
        firsts.push_back(m[3]);
    }
    ASSERT_EQ(firsts.size(), 3u) << run.Out;
    EXPECT_NE(firsts[0], firsts[1]);
    EXPECT_NE(firsts[1], firsts[2]);
    EXPECT_NE(firsts[0], firsts[2]);
    EXPECT_GE(scores[0], scores[1]);
    EXPECT_GE(scores[1], scores[2]);
    // The move played must be the one ranked first at the last depth, with the same score.
    EXPECT_NE(run.Out.find("move " + firsts[0] + " value " + std::to_string(scores[0])), std::string::npos) << run.Out;
}

TEST(EngineTool, AnalyseJsonGivesOneObjectALine) {
    const TRun run = RunTool({"analyse", "--side", "red", "--depth", "2", "--json"}, kWorked + "--\n" + kRedBlocked);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = LinesOf(run.Out);
    // Two depths and a move for the first position, and a null move for the blocked one.
    ASSERT_EQ(lines.size(), 4u) << run.Out;
    const std::regex info(
        R"re(\{"depth":[12],"score":-?[0-9]+,"balls":-?[0-9]+\.[0-9](,"end":"(won|lost)")?,"nodes":[0-9]+,)re"
        R"re("nps":[0-9]+,"time":[0-9]+,"pv":\["2,3 2,[0-9]"(,"[0-9],[0-9] [0-9],[0-9]")*\]\})re");
    EXPECT_TRUE(std::regex_match(lines[0], info)) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], info)) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"re(\{"move":"2,3 2,[0-9]","score":-?[0-9]+,"balls":.*\})re")))
        << lines[2];
    EXPECT_EQ(lines[3], R"re({"move":null})re");
}

TEST(DeepText, BallsHaveOneDecimalAndAnEndSaysWonOrLost) {
    // Scores are in hundredths of a ball. -35 keeps its minus sign although the whole part is 0,
    // and gives -0.3, not -0.4. Past kDecidedScore the excess is the final margin, so 700 more
    // reads as 7.0 won, and the same holds below zero for lost.
    EXPECT_EQ(BallsText(160), "1.6");
    EXPECT_EQ(BallsText(-35), "-0.3");
    EXPECT_EQ(BallsText(0), "0.0");
    EXPECT_EQ(BallsText(kDecidedScore + 700), "7.0 won");
    EXPECT_EQ(BallsText(-kDecidedScore - 300), "-3.0 lost");
}

TEST(EngineTool, PlayDeepAgainstALevel) {
    const TRun run = RunTool({"play", "--size", "4", "--red", "3", "--blue", "deep", "--depth", "2", "--seed", "1"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = LinesOf(run.Out);
    // A game with a deep player adds a line with its thinking times between the game and the
    // summary. Times are matched loosely, but blue's win is fixed.
    ASSERT_EQ(lines.size(), 3u) << run.Out;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("game 1 red [0-9]+ blue [0-9]+ moves [0-9]+ winner blue")))
        << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("deep blue moves [0-9]+ mean [0-9.]+ ms max [0-9.]+ ms")))
        << lines[1];
    EXPECT_EQ(lines[2], "summary red 0 blue 1 draw 0");
}

}  // namespace
