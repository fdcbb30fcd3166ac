/*
 * Checks how saved games become labelled positions and what the tune command does with them. The
 * first test calls AddLabelledPositions directly and takes the winner from the replay text as an
 * independent source. The others run the whole command on folders of games: some played on the
 * spot by the match command with a fixed seed, some written out as identical draws, some the
 * fixture games. The numbers it reports are read back with ValueAfter.
 */
#include "LabelledPositions.h"
#include "Replay.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The tuner on three saved games of size 4: two won by red, one by blue.
namespace {

const std::string kGames = ZOLVEX_ENGINE_TESTS_DIR "/tune-games";

TGameRecord LoadFixture(const std::string& name) {
    const TGameFileResult result = LoadGameFile(kGames + "/" + name);
    // A failed expectation does not end the test by itself, but std::get then throws, so no caller
    // goes on with a game that was not read.
    EXPECT_TRUE(std::holds_alternative<TGameRecord>(result)) << name;
    return std::get<TGameRecord>(result);
}

// The winner replay names on its last line.
std::string ReplayWinner(const TGameRecord& game) {
    const std::string text = ReplayText(game);
    // Takes the 7 characters of the word and its space off the front and the newline off the end:
    // a text ending in "winner red" and a newline has 11 characters from there, and 11 - 8 = 3
    // gives red.
    return text.substr(text.rfind("winner ") + 7, text.size() - text.rfind("winner ") - 8);
}

// The number after word on the line that starts with label.
double ValueAfter(const std::string& text, const std::string& label, const std::string& word) {
    const std::size_t line = text.find(label + " ");
    EXPECT_NE(line, std::string::npos) << text;
    const std::size_t at = text.find(" " + word + " ", line);
    EXPECT_NE(at, std::string::npos) << text;
    // Skips word and the spaces on both sides of it; reading then stops at the first character
    // that is not part of a number.
    std::istringstream value(text.substr(at + word.size() + 2));
    double number = 0;
    value >> number;
    return number;
}

}  // namespace

TEST(Tune, LabelsEachPositionWithTheResultForItsSideToMove) {
    for (const char* name : {"game-00001.zolvex", "game-00002.zolvex", "game-00003.zolvex"}) {
        SCOPED_TRACE(name);
        const TGameRecord game = LoadFixture(name);
        const std::string winner = ReplayWinner(game);
        ASSERT_TRUE(winner == "red" || winner == "blue") << winner;
        TLabelledPositions all;
        AddLabelledPositions(game, 0, all);
        ASSERT_EQ(all.Results.size(), game.Moves.size());
        ASSERT_EQ(all.Terms.size(), game.Moves.size());
        TCellState mover = game.First;
        // The sides alternate move by move, so when the side that moves first wins, the labels run
        // 1, 0, 1, 0.
        for (double result : all.Results) {
            EXPECT_EQ(result, SideName(mover) == winner ? 1.0 : 0.0);
            mover = Opponent(mover);
        }
        TLabelledPositions late;
        // Skipping 10 must drop exactly the first ten positions and leave the labels of the rest
        // alone, so the late list equals the full one from index 10.
        AddLabelledPositions(game, 10, late);
        EXPECT_EQ(late.Results, std::vector<double>(all.Results.begin() + 10, all.Results.end()));
        EXPECT_EQ(late.Terms.front().Material, all.Terms[10].Material);
    }
}

// Saved games of a match between levels, which depend on no clock.
class TuneOnMatchGames : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Games(const std::string& a, const std::string& b, const std::string& seed) {
        const std::string folder = (dir_ / (a + "-" + b + "-" + seed)).string();
        const TRun run = RunTool({"match", "--a", a, "--b", b, "--size", "4", "--games", "40", "--jobs", "3", "--seed",
                                  seed, "--save", folder});
        EXPECT_EQ(run.Status, 0) << run.Err;
        return folder;
    }
    // The process id keeps test programs that run at the same time out of each other's folders.
    const std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("zolvex-tune-test-" + std::to_string(::getpid()));
};

TEST_F(TuneOnMatchGames, WeightsThatLowerTheHeldOutLossAreGivenTheSameOnEveryRun) {
    const std::string games = Games("3", "2", "5");
    const TRun first = RunTool({"tune", games});
    ASSERT_EQ(first.Status, 0) << first.Err;
    // Size 4 plays the first weights, and the fit is held against them.
    EXPECT_NE(first.Out.find("\nbefore size 4 swing 50 own-exposed -10 other-exposed 10 scale "), std::string::npos)
        << first.Out;
    EXPECT_NE(first.Out.find("fit on 20 games"), std::string::npos) << first.Out;
    EXPECT_LT(ValueAfter(first.Out, "after", "held-out"), ValueAfter(first.Out, "before", "held-out"));
    EXPECT_GT(ValueAfter(first.Out, "held-out", "gain"), 0);
    EXPECT_EQ(RunTool({"tune", games}).Out, first.Out);
}

TEST_F(TuneOnMatchGames, WeightsThatDoNotBeatTheOnesPlayedOnTheHeldOutGamesAreRefused) {
    const TRun run = RunTool({"tune", Games("3", "3", "6")});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("do not lower the loss on the held-out games"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out.find("after"), std::string::npos) << run.Out;
    EXPECT_LT(ValueAfter(run.Out, "held-out", "gain"), 0);
}

TEST_F(TuneOnMatchGames, DataWithNothingToFitIsRefused) {
    // Each side clones once into its own pocket: 2 balls each, a draw.
    std::filesystem::create_directories(dir_ / "drawn");
    // Eight games are enough to pass the minimum of 4 pairs, so the refusal that shows is the one
    // about draws. Each stream is a temporary that closes at the end of its statement, before the
    // tool reads the file.
    for (int game = 1; game <= 8; ++game)
        std::ofstream(dir_ / "drawn" / ("game-0000" + std::to_string(game) + ".zolvex"))
            << "zolvex-game 1\nsize 4\nfirst red\nred person\nblue person\nlayout\n"
               "xxxx\nxxxxx\nxxxxxx\nr.xxx.b\nxxxxxx\nxxxxx\nxxxx\nmoves\n3,0 3,1\n3,6 3,5\n";
    const std::string drawn = (dir_ / "drawn").string();
    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        // A folder named twice counts once.
        {{"tune", "--skip", "0", drawn, drawn + "/", drawn + "/."}, "the games are all drawn"},
        {{"tune", kGames}, "expected games of 4 pairs at the least, half fitted on and half held out, found 2"},
    };
    for (const auto& c : cases) {
        const TRun run = RunTool(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out.find("after"), std::string::npos) << run.Out;
    }
    // Eight games of two moves give 16 positions with --skip 0; a folder counted three times would
    // give 24 and 48.
    EXPECT_NE(RunTool(cases[0].Args).Out.find("games 8 positions 16 "), std::string::npos);
}
