/*
 * Tests the match scoring directly on tallies, and the match command by running the tool and
 * reading its exit status, output and saved games. The command tests mostly look at the lines that
 * start with "game ", one for each game played. They cover repeatable seeds, paired openings,
 * early stopping, an external engine and refused options.
 */
#include "MatchScore.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <fstream>

namespace {

// Keeps the per-game lines and drops the rest of the output, so that their number is the number of
// games reported.
std::vector<std::string> GameLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream split(out);
    for (std::string line; std::getline(split, line);)
        if (line.starts_with("game ")) lines.push_back(line);
    return lines;
}

// The shared options come first and the caller's are appended. The number of games is not among
// the shared ones, so each caller passes its own.
std::vector<std::string> MatchArgs(std::vector<std::string> extra) {
    std::vector<std::string> args = {"match", "--a", "deep:0:2", "--b", "3", "--size", "4", "--openings", "random:4"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

}  // namespace

TEST(MatchScore, ShareAndEloIntervalsAreTheHandComputedOnes) {
    // 60 wins, 30 losses, 10 draws: share 0.65, per-game variance 0.2025,
    // margin 1.96 * 0.045.
    const TTally tally{60, 30, 10};
    // The share is (60 + 10 / 2) / 100 = 0.65 and the margin about 0.0882, which gives 0.5618 to
    // 0.7382.
    const TInterval share = ScoreShare(tally);
    EXPECT_NEAR(share.Value, 0.65, 1e-12);
    EXPECT_NEAR(share.Low, 0.561802, 1e-6);
    EXPECT_NEAR(share.High, 0.738198, 1e-6);
    // The Elo figures are 400 * log10(s / (1 - s)) taken at the share and at both ends of its
    // interval: 0.65 / 0.35 gives 107.54. The curve is not straight, so the interval is lopsided,
    // about 64 below and 73 above.
    const TInterval elo = EloDifference(tally);
    EXPECT_NEAR(elo.Value, 107.54, 0.01);
    EXPECT_NEAR(elo.Low, 43.16, 0.01);
    EXPECT_NEAR(elo.High, 180.08, 0.01);
    // With wins alone the share is 1 and the odds are unbounded, so the difference is infinite
    // rather than some large number.
    EXPECT_TRUE(std::isinf(EloDifference({5, 0, 0}).Value));
}

TEST(MatchScore, SprtDecidesOnAOneSidedRunAndNotBefore) {
    for (const bool wins : {true, false}) {
        TTally tally;
        int decidedAt = 0;
        // The loop ends at the first verdict, so decidedAt holds the length of the shortest
        // deciding run.
        for (int n = 1; n <= 200 && !decidedAt; ++n) {
            (wins ? tally.Wins : tally.Losses) += 1;
            const TSprtVerdict verdict = SprtVerdict(tally, 0, 50);
            if (verdict != TSprtVerdict::Open) {
                EXPECT_EQ(verdict, wins ? TSprtVerdict::AcceptsElo1 : TSprtVerdict::AcceptsElo0);
                decidedAt = n;
            }
        }
        // decidedAt stays 0 when no verdict comes in 200 games, so this bound catches a test that
        // never decides as well as one that decides after a single game.
        EXPECT_GT(decidedAt, 1) << wins;
        EXPECT_LT(decidedAt, 200) << wins;
    }
    // Even results decide nothing soon.
    EXPECT_EQ(SprtVerdict({10, 10, 0}, 0, 50), TSprtVerdict::Open);
}

TEST(Match, AFixedSeedPlaysTheSameGamesWithOneJobAndWithFour) {
    const TRun one = RunTool(MatchArgs({"--games", "8", "--seed", "7", "--jobs", "1"}));
    const TRun four = RunTool(MatchArgs({"--games", "8", "--seed", "7", "--jobs", "4"}));
    ASSERT_EQ(one.Status, 0) << one.Err;
    EXPECT_EQ(GameLines(one.Out).size(), 8U);
    // The whole output is compared, not just the game lines, so neither the order in which jobs
    // finish nor the number of jobs may show in it.
    EXPECT_EQ(one.Out, four.Out);
    const TRun other = RunTool(MatchArgs({"--games", "8", "--seed", "8", "--jobs", "4"}));
    // Only the game lines are compared here, because a difference elsewhere in the output would
    // not show that the games changed.
    EXPECT_NE(GameLines(one.Out), GameLines(other.Out));
}

TEST(Match, EachPairPlaysOneOpeningWithColoursSwapped) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zolvex-match-test";
    // Clears what an earlier run may have left, so that the files read below come from this one. A
    // failed ASSERT returns before the removal at the end.
    std::filesystem::remove_all(dir);
    const TRun run = RunTool(MatchArgs({"--games", "4", "--jobs", "2", "--save", dir.string()}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = GameLines(run.Out);
    ASSERT_EQ(lines.size(), 4U);
    const auto opening = [&](int game) {
        char name[32];
        std::snprintf(name, sizeof name, "game-%05d.zolvex", game);
        std::ifstream file(dir / name);
        std::string text((std::istreambuf_iterator<char>(file)), {});
        const std::size_t moves = text.find("moves\n");
        EXPECT_NE(moves, std::string::npos) << text;
        // Skips the six characters of "moves\n" to reach the first move. Four lines are then read
        // because MatchArgs asks for openings of four random moves.
        std::istringstream rest(text.substr(moves + 6));
        std::string firstFour;
        for (int k = 0; k < 4; ++k) {
            std::string line;
            std::getline(rest, line);
            firstFour += line + "\n";
        }
        return firstFour;
    };
    // Games 1 and 2 form one pair and 3 and 4 the next: the opening is shared within a pair and
    // differs between these two. The colours are read from the first pair's output lines.
    EXPECT_EQ(opening(1), opening(2));
    EXPECT_EQ(opening(3), opening(4));
    EXPECT_NE(opening(1), opening(3));
    EXPECT_NE(lines[0].find(" a red "), std::string::npos);
    EXPECT_NE(lines[1].find(" a blue "), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(Match, TheSprtStopsTheMatchOnceItDecides) {
    const TRun run = RunTool({"match", "--a", "3", "--b", "1", "--size", "4", "--openings", "random:2", "--games",
                              "400", "--jobs", "2", "--sprt", "0", "100"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Fewer lines than the 400 games allowed show that the verdict ended the match, not the limit.
    EXPECT_LT(GameLines(run.Out).size(), 400U);
    EXPECT_NE(run.Out.find("accepts elo1"), std::string::npos) << run.Out;
}

TEST(Match, AGtpEngineIsPlayedAsItsOwnProcess) {
    const TRun run = RunTool({"match", "--a", "1", "--b", std::string("gtp:") + ZOLVEX_ENGINE_PATH + " gtp",
                              "--gtp-think", "5", "--size", "4", "--games", "2", "--max-moves", "20", "--jobs", "1"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(GameLines(run.Out).size(), 2U);
    // The limit of 20 moves keeps the test short, and at least one game must report that it was
    // cut off there.
    EXPECT_NE(run.Out.find("moves 20 capped"), std::string::npos) << run.Out;
}

TEST(Match, BadOptionsAreRefusedWithAMessage) {
    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{"match", "--a", "1"}, "expected --a PLAYER and --b PLAYER"},
        {{"match", "--a", "deep:", "--b", "1"}, "--a: expected 1, 2, 3, deep:MS"},
        {{"match", "--a", "deep:0", "--b", "1"}, "--a: expected"},
        {{"match", "--a", "1", "--b", "gtp:"}, "--b: expected"},
        {{"match", "--a", "1", "--b", "2", "--openings", "random:x"}, "--openings: expected random:K"},
        {{"match", "--a", "1", "--b", "2", "--openings", "/nonexistent"}, "--openings: cannot open"},
        {{"match", "--a", "1", "--b", "2", "--sprt", "5", "0"}, "--sprt: expected ELO1 above ELO0"},
        {{"match", "--a", "1", "--b", "gtp:/nonexistent-engine"}, "gtp engine '/nonexistent-engine'"},
    };
    for (const auto& c : cases) {
        const TRun run = RunTool(c.Args);
        // Each refusal must exit with status 2 and have its message on the error stream. The
        // messages are matched as substrings, so some cases give only the beginning.
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    }
}
