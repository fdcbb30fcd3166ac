/*
 * Tests the tuner's two halves on saved games. One test labels positions directly and checks them
 * against the winner that replay prints; the other runs the whole tune command on the folder twice
 * and reads the losses from its text.
 */
#include "LabelledPositions.h"
#include "Replay.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// The tuner on three saved games of size 4: two won by red, one by blue.
namespace {

const std::string kGames = ZOLVEX_ENGINE_TESTS_DIR "/tune-games";

TGameRecord LoadFixture(const std::string& name) {
    const TGameFileResult result = LoadGameFile(kGames + "/" + name);
    EXPECT_TRUE(std::holds_alternative<TGameRecord>(result)) << name;
    // If loading failed, std::get throws, which ends the test after the name has been reported.
    return std::get<TGameRecord>(result);
}

// The winner replay names on its last line.
std::string ReplayWinner(const TGameRecord& game) {
    const std::string text = ReplayText(game);
    // "winner " has 7 characters and the closing newline is the eighth left out: "winner red\n"
    // gives "red".
    return text.substr(text.rfind("winner ") + 7, text.size() - text.rfind("winner ") - 8);
}

double LossOnLine(const std::string& text, const std::string& label) {
    const std::size_t line = text.find(label + " ");
    EXPECT_NE(line, std::string::npos) << text;
    std::istringstream loss(text.substr(text.find(" loss ", line) + 6));
    double value = 0;
    loss >> value;
    return value;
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
        // Sides alternate every ply, so if red starts and wins, the labels run 1, 0, 1, 0.
        TCellState mover = game.First;
        for (double result : all.Results) {
            EXPECT_EQ(result, SideName(mover) == winner ? 1.0 : 0.0);
            mover = Opponent(mover);
        }
        TLabelledPositions late;
        AddLabelledPositions(game, 10, late);
        EXPECT_EQ(late.Results, std::vector<double>(all.Results.begin() + 10, all.Results.end()));
        EXPECT_EQ(late.Terms.front().Material, all.Terms[10].Material);
    }
}

TEST(Tune, FitLowersTheLossTheSameOnEveryRun) {
    const TRun first = RunTool({"tune", "--skip", "2", kGames});
    ASSERT_EQ(first.Status, 0) << first.Err;
    // Positions are counted after the skip: 135 is the three games' 141 moves less 2 for each
    // game.
    EXPECT_EQ(first.Out.substr(0, first.Out.find('\n')), "games 3 positions 135 skipped plies 2");
    EXPECT_LT(LossOnLine(first.Out, "after"), LossOnLine(first.Out, "before"));
    EXPECT_EQ(RunTool({"tune", "--skip", "2", kGames}).Out, first.Out);
}
