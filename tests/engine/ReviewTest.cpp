/*
 * Runs the review command on the short game of kThrownGame and compares its table, its JSON and
 * its error lines with exact text. Both reports describe the same two moves, so their numbers
 * agree although depth, thread count and input route differ. Values are counted for red whoever
 * moves, which is why blue's winning move stands at -5.0.
 */
#include "GameFileCases.h"
#include "GameFileFolder.h"
#include "ReviewFixture.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

namespace {

class ReviewFile : public TGameFileFolder {
protected:
    ReviewFile() : TGameFileFolder("review") {}
};

// Red's best move keeps 5.0 and the one played gives -5.0, so the loss is 5.0 - (-5.0) = 10.0,
// which over a single move is the largest and the average too. The value after move 1 is the value
// before move 2; blue then plays its best move and loses nothing.
TEST_F(ReviewFile, TableOfTheMovesThenEachSidesSummary) {
    const TRun run = RunTool({"review", "--depth", "3", Write(kThrownGame)});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out,
              "move side played      best            before     after   loss  mark\n"
              "1    red  3,0 3,2     3,0 3,1        5.0 end  -5.0 end   10.0  ??\n"
              "2    blue 2,0 3,1     2,0 3,1       -5.0 end  -5.0 end    0.0\n"
              "summary red moves 1 mistakes 1 blunders 1 largest 10.0 average 10.0\n"
              "summary blue moves 1 mistakes 0 blunders 0 largest 0.0 average 0.0\n");
}

// A move without a mark has null here, where the table leaves the column blank.
TEST_F(ReviewFile, JsonIsOneObjectAMoveThenTheSummary) {
    const TRun run = RunTool({"review", "--json", "--depth", "2", "--threads", "2", "-"}, kThrownGame);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out,
              "{\"ply\":1,\"side\":\"red\",\"played\":\"3,0 3,2\",\"captured\":[\"2,1\"],\"best\":\"3,0 3,1\","
              "\"before\":5.0,\"before_end\":true,\"after\":-5.0,\"after_end\":true,\"loss\":10.0,\"mark\":\"??\"}\n"
              "{\"ply\":2,\"side\":\"blue\",\"played\":\"2,0 3,1\",\"captured\":[\"2,1\",\"3,2\"],"
              "\"best\":\"2,0 3,1\",\"before\":-5.0,\"before_end\":true,\"after\":-5.0,\"after_end\":true,"
              "\"loss\":0.0,\"mark\":null}\n"
              "{\"summary\":{\"red\":{\"moves\":1,\"mistakes\":1,\"blunders\":1,\"largest\":10.0,\"average\":10.0},"
              "\"blue\":{\"moves\":1,\"mistakes\":0,\"blunders\":0,\"largest\":0.0,\"average\":0.0}}}\n");
}

TEST_F(ReviewFile, BadInputIsOneLineAndStatus2) {
    // A game that can be reviewed, so in the option cases only the arguments can be the reason for
    // the refusal.
    const std::string game = Write(kThrownGame);
    const std::string layout = Write(kGameFileHead + kDefaultLayout + "moves\n");
    const std::string broken = Write(kGameFileHead + "r...q\n");
    const std::string missing = Missing();
    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{"review"}, "review: expected a FILE"},
        {{"review", missing}, "'" + missing + "': expected a readable file, found No such file or directory"},
        {{"review", broken}, "'" + broken + "', line 7: expected r, b, . or x, found 'q'"},
        {{"review", layout}, "'" + layout + "': a layout without moves, nothing to review"},
        {{"review", "--think", "0", game}, "--think: expected milliseconds from 1 to 3600000, found '0'"},
        {{"review", "--depth", "65", game}, "--depth: expected a whole number from 1 to 64, found '65'"},
        {{"review", "--threads", "x", game}, "--threads: expected a whole number from 1 to 64, found 'x'"},
        {{"review", "--side", "red", game}, "unknown option '--side' for review (see --help)"},
        {{"review", game, game}, "unexpected argument '" + game + "': review reads one FILE"},
    };
    for (const auto& c : cases) {
        const TRun run = RunTool(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_EQ(run.Out, "") << c.Message;
        EXPECT_EQ(run.Err, "zolvex-engine: " + c.Message + "\n");
    }
}

}  // namespace
