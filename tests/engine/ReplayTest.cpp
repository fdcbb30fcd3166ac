/*
 * Runs the replay and analyse commands of the engine tool inside the test process, through
 * RunTool, and compares the exit status and both output streams with exact text. A game goes in
 * either as a file that the fixture's Write puts on disk or as standard input. Where two forms of
 * input must mean the same, the plain form is run first and its output becomes the expectation for
 * the other.
 */
#include "CaseName.h"
#include "EngineTool.h"
#include "GameFile.h"
#include "GameFileCases.h"
#include "GameFileFolder.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class ReplayFile : public TGameFileFolder {
protected:
    ReplayFile() : TGameFileFolder("replay") {}
};

// Red's clone captures blue's one ball, and blue cannot move.
const std::string kWon = kTinyGame + "3,0 3,1\n";

// The first game has ended, so its last line says why and who won; the second is still open and
// ends with the side to move instead. A jump leaves the ball count alone and a clone adds one
// ball, which is why red stays at 3 while blue goes from 3 to 4.
TEST_F(ReplayFile, PrintsEachMoveThePositionAndTheResult) {
    const TRun run = RunTool({"replay", Write(kWon)});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out,
              "move 1 red 3,0 3,1 clone gain 25 captured 3,2\n"
              "position\nxxxx\nxxxxx\nxxxxxx\nrrrxxxx\nxxxxxx\nxxxxx\nxxxx\n"
              "balls red 3 blue 0\n"
              "over blue cannot move, red 3 blue 0 winner red\n");

    const std::string game = kGameFileHead + kDefaultLayout + "moves\n0,0 0,2\n0,4 1,4\n";
    const TRun open = RunTool({"replay", "-"}, game);
    EXPECT_EQ(open.Out,
              "move 1 red 0,0 0,2 jump gain 0 captured none\n"
              "move 2 blue 0,4 1,4 clone gain 15 captured none\n"
              "position\n..r.b\n....b.\n.......\n........\nb.......r\n........\n.......\n......\nr...b\n"
              "balls red 3 blue 4\nnext red\n");
}

class ReplayBadFile : public ReplayFile, public ::testing::WithParamInterface<TBadGameFile> {};

TEST_P(ReplayBadFile, OneLineNamingTheFileAndStatus2) {
    const std::string path = Write(GetParam().Text);
    const TRun run = RunTool({"replay", path});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    const bool wholeFile = !GetParam().Message.starts_with("line ");
    EXPECT_EQ(run.Err, "zolvex-engine: '" + path + "'" + (wholeFile ? ": " : ", ") + GetParam().Message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayBadFile, ::testing::ValuesIn(BadGameFiles()),
                         [](const auto& info) { return CaseName(info.param.Name); });

// Refused unread, so a FIFO with no writer does not block.
TEST_F(ReplayFile, RefusesWhatIsNotARegularFile) {
    const std::string fifo = Write("");
    // mkfifo fails on a path that exists, so the file that gave the name has to go first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = std::filesystem::temp_directory_path().string();
    const struct {
        std::string Path;
        std::string Found;
    } cases[] = {{"/dev/zero", "a device"}, {folder, "a directory"}, {fifo, "a FIFO"}};
    for (const auto& c : cases)
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"replay", c.Path}, {"analyse", "--level", "1", c.Path}}) {
            const TRun run = RunTool(args);
            EXPECT_EQ(run.Status, 2);
            EXPECT_EQ(run.Err, "zolvex-engine: '" + c.Path + "': expected a regular file, found " + c.Found + "\n");
        }
}

// What the format allows around a game file is read as the plain file,
// by the reader, by replay and by analyse (from a file or standard input,
// which must tell a game file from positions).
TEST_F(ReplayFile, ReadsAGameFileWhateverStandsBeforeItsHeader) {
    const std::string layout = kGameFileHead + kDefaultLayout;
    const std::string game = layout + "moves\n0,0 0,2\n";
    const struct {
        const char* Name;
        std::string Text;
        std::string Plain;
    } cases[] = {
        {"a blank line first", "\n" + game, game},
        {"spaces and tabs first", "  \t\r\n  " + game, game},
        {"a byte order mark", "\xef\xbb\xbf" + game, game},
        {"a byte order mark, then a blank line", "\xef\xbb\xbf\n# made by hand\n" + game, game},
        {"a layout without its moves line", layout, layout + "moves\n"},
        {"a layout without moves, then a blank line", layout + "\n\n", layout + "moves\n"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(std::holds_alternative<TGameRecord>(ParseGameFile(c.Text))) << c.Name;
        const TRun plain = RunTool({"replay", "-"}, c.Plain);
        // Has to stop the test here: if both runs failed, two empty outputs would compare equal
        // and the case would pass.
        ASSERT_EQ(plain.Status, 0) << c.Name << ": " << plain.Err;
        EXPECT_EQ(RunTool({"replay", Write(c.Text)}).Out, plain.Out) << c.Name;
        const std::vector<std::string> analyse = {"analyse", "--level", "2", "--seed", "1"};
        const TRun expected = RunTool(analyse, c.Plain);
        ASSERT_EQ(expected.Status, 0) << c.Name << ": " << expected.Err;
        // The error stream is joined to the output, so a run that prints the right answer along
        // with a complaint fails too.
        for (const TRun& run :
             {RunTool(analyse, c.Text), RunTool({"analyse", "--level", "2", "--seed", "1", Write(c.Text)})})
            EXPECT_EQ(run.Out + run.Err, expected.Out) << c.Name;
    }
    // Blank lines alone must not be taken for the start of a game file: kWorked has no header and
    // is read as positions.
    const TRun positions = RunTool({"analyse", "--side", "red", "--level", "1"}, "\n\n  \n" + kWorked);
    EXPECT_EQ(positions.Status, 0) << "positions after blank lines: " << positions.Err;
    const TRun marked = RunTool({"analyse", "--side", "red", "--level", "1"}, "\xef\xbb\xbf" + kWorked);
    EXPECT_EQ(marked.Err, "zolvex-engine: position 1, line 1: expected r, b, . or x, found byte 0xef\n")
        << "a position file has no byte order mark";
}

// The last position of a game, for the side to move unless --side says
// otherwise: the same answer as for that position in the position format.
TEST_F(ReplayFile, AnalyseTakesAGameFile) {
    const std::string game = "# a comment first\n" + kGameFileHead + kDefaultLayout + "moves\n0,0 0,2\n";
    const std::string position = "..r.b\n......\n.......\n........\nb.......r\n........\n.......\n......\nr...b\n";
    const std::vector<std::string> level = {"--level", "2", "--seed", "3", "--entries"};
    for (const char* side : {"red", "blue"}) {
        std::vector<std::string> args = {"analyse", "--side", side};
        args.insert(args.end(), level.begin(), level.end());
        const TRun direct = RunTool(args, position);
        ASSERT_EQ(direct.Status, 0) << direct.Err;
        // Added after the direct run, which had no file argument and so read the position from
        // standard input. Level, seed and --entries stay the same, so any difference comes from
        // how the position was read.
        args.push_back(Write(game));
        EXPECT_EQ(RunTool(args).Out, direct.Out) << side;
        // Red moves first and has made one move, so leaving out --side must give the answer for
        // blue.
        if (std::string(side) == "blue") {
            std::vector<std::string> toMove = {"analyse"};
            toMove.insert(toMove.end(), level.begin(), level.end());
            toMove.push_back(args.back());
            EXPECT_EQ(RunTool(toMove).Out, direct.Out) << "blue is to move";
        }
    }
    const TRun over = RunTool({"analyse", "--level", "1", Write(kWon)});
    EXPECT_EQ(over.Out, "move none\n") << "blue, to move, has no ball";
    const TRun bad = RunTool({"analyse", "--level", "1", "-"}, kTinyGame + "3,0 3,3\n");
    EXPECT_EQ(bad.Status, 2);
    EXPECT_EQ(bad.Err, "zolvex-engine: standard input, line 15: expected a legal move for red, found '3,0 3,3'\n")
        << "a knocked-out target";
}

}  // namespace
