/*
 * Checks the match command from its arithmetic up to whole runs. The MatchScore tests hand made-up
 * tallies of pairs to the interval and SPRT functions and compare the results with figures worked
 * out separately. The Match tests run the tool through RunTool and judge it by exit status,
 * printed text and saved game files. Most of them rest on games coming in pairs: the game lines
 * are read in printed order, so an even index is the first game of a pair and an odd one the
 * second.
 */
#include "GameFile.h"
#include "Geometry.h"
#include "MatchScore.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace {

// Keeps the lines that start with "game ", in the order printed, and drops the summary and
// warnings; callers use the index to tell which game of a pair a line belongs to.
std::vector<std::string> GameLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream split(out);
    for (std::string line; std::getline(split, line);)
        if (line.starts_with("game ")) lines.push_back(line);
    return lines;
}

// The common match: a searches to depth 2 with no time limit, so its moves don't hang on the
// machine's speed, and each opening has four random plies. A test's own options are appended at
// the end.
std::vector<std::string> MatchArgs(std::vector<std::string> extra) {
    std::vector<std::string> args = {"match", "--a", "deep:0:2", "--b", "3", "--size", "4", "--openings", "random:4"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

}  // namespace

TEST(MatchScore, IntervalsOfPairsHaveAWidthEvenWhenEveryPairEndsAlike) {
    // Pairs by a's points, 0-2 first. All won: the share whose chance of
    // 12 such pairs is e^-1.92 and 1; all split: 0.5 e^-1.92/10 and its
    // mirror; a mixed tally from its likelihood worked out on its own.
    const struct {
        std::array<int, 5> Pairs;
        // Value is a's points over the points at stake. For {1, 2, 3, 4, 5} that is 0 + 1 + 3 + 6
        // + 10 = 20 points of 2 * 15 = 30, or 0.666667. With no pairs it is 0.5, and the interval
        // is the whole range from 0 to 1.
        double Value, Low, High;
    } cases[] = {
        {{0, 0, 0, 0, 12}, 1, 0.852092, 1},
        {{12, 0, 0, 0, 0}, 0, 0, 0.147908},
        {{0, 0, 10, 0, 0}, 0.5, 0.412623, 0.587377},
        {{1, 2, 3, 4, 5}, 0.666667, 0.493823, 0.808056},
        {{0, 0, 0, 0, 0}, 0.5, 0, 1},
    };
    for (const auto& c : cases) {
        TTally tally;
        tally.Pairs = c.Pairs;
        const TInterval share = ScoreShare(tally);
        EXPECT_NEAR(share.Value, c.Value, 1e-6) << c.Pairs[4];
        EXPECT_NEAR(share.Low, c.Low, 1e-6) << c.Pairs[4];
        EXPECT_NEAR(share.High, c.High, 1e-6) << c.Pairs[4];
    }
    TTally allWon;
    allWon.Pairs = {0, 0, 0, 0, 12};
    const TInterval elo = EloDifference(allWon);
    // A share of 1 has no finite Elo, but the lower end has: 400 log10(0.852092 / 0.147908) is
    // about 304.2.
    EXPECT_TRUE(std::isinf(elo.Value));
    EXPECT_NEAR(elo.Low, 304.2, 0.1);
}

TEST(MatchScore, SprtRatioIsThePairsExactLogLikelihoodRatio) {
    // Pairs by a's points, 0-2 first; each ratio worked out on its own from
    // the likeliest pentanomial at each Elo's share.
    const struct {
        std::array<int, 5> Pairs;
        double Elo0, Elo1, Ratio;
        // With pairs all alike the ratio grows in step with their number: 11 won pairs give
        // 0.614996 and 60 give 3.354522, which is enough to decide. 60 split pairs reach -3.553233
        // and decide the other way. An empty tally has ratio 0 and stays open.
        TSprtVerdict Verdict;
    } cases[] = {
        {{0, 0, 0, 0, 11}, 0, 20, 0.614996, TSprtVerdict::Open},  // 11 ln(0.52876 / 0.5)
        {{0, 0, 0, 0, 7}, 0, 50, 0.935143, TSprtVerdict::Open},
        {{0, 0, 10, 0, 0}, 0, 20, -0.592206, TSprtVerdict::Open},
        {{1, 2, 3, 4, 5}, 0, 20, 0.533757, TSprtVerdict::Open},
        {{3, 5, 10, 6, 2}, -10, 10, -0.097082, TSprtVerdict::Open},
        {{1, 3, 8, 5, 3}, 0, 50, 0.774118, TSprtVerdict::Open},
        {{0, 0, 0, 0, 60}, 0, 20, 3.354522, TSprtVerdict::AcceptsElo1},
        {{0, 0, 60, 0, 0}, 0, 20, -3.553233, TSprtVerdict::AcceptsElo0},
        {{0, 0, 0, 0, 0}, 0, 20, 0, TSprtVerdict::Open},
    };
    for (const auto& c : cases) {
        TTally tally;
        tally.Pairs = c.Pairs;
        EXPECT_NEAR(SprtRatio(tally, c.Elo0, c.Elo1), c.Ratio, 1e-6) << c.Ratio;
        EXPECT_EQ(SprtVerdict(tally, c.Elo0, c.Elo1), c.Verdict) << c.Ratio;
    }
    // No run of ten pairs alike decides at [0, 20].
    for (std::size_t kind = 0; kind < 5; ++kind) {
        TTally tally;
        tally.Pairs[kind] = 10;
        EXPECT_EQ(SprtVerdict(tally, 0, 20), TSprtVerdict::Open) << kind;
    }
}

TEST(Match, AFixedSeedPlaysTheSameGamesWithOneJobAndWithFour) {
    const TRun one = RunTool(MatchArgs({"--games", "8", "--seed", "7", "--jobs", "1"}));
    const TRun four = RunTool(MatchArgs({"--games", "8", "--seed", "7", "--jobs", "4"}));
    ASSERT_EQ(one.Status, 0) << one.Err;
    EXPECT_EQ(GameLines(one.Out).size(), 8U);
    // The whole output is compared, not just the game lines, so neither the order of the lines nor
    // the summary may depend on which job finishes first.
    EXPECT_EQ(one.Out, four.Out);
    const TRun other = RunTool(MatchArgs({"--games", "8", "--seed", "8", "--jobs", "4"}));
    // Another seed must change the games; otherwise the equality above would also hold for a match
    // that ignored its seed.
    EXPECT_NE(GameLines(one.Out), GameLines(other.Out));
}

TEST(Match, EachPairPlaysOneOpeningWithColoursSwapped) {
    // The process id keeps test runs going on at the same time out of each other's directory;
    // clearing it first removes what an earlier run with the same id may have left.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zolvex-match-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const TRun run = RunTool(MatchArgs({"--games", "4", "--jobs", "2", "--save", dir.string()}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = GameLines(run.Out);
    ASSERT_EQ(lines.size(), 4U);
    // Returns the first four move lines of a saved game, counted from 1 as in the file names. Four
    // is the number of random plies MatchArgs asks for, so these lines are the opening and nothing
    // the players chose.
    const auto opening = [&](int game) {
        char name[32];
        std::snprintf(name, sizeof name, "game-%05d.zolvex", game);
        std::ifstream file(dir / name);
        std::string text((std::istreambuf_iterator<char>(file)), {});
        const std::size_t moves = text.find("moves\n");
        EXPECT_NE(moves, std::string::npos) << text;
        // 6 is the length of "moves\n", so reading starts at the first move.
        std::istringstream rest(text.substr(moves + 6));
        std::string firstFour;
        for (int k = 0; k < 4; ++k) {
            std::string line;
            std::getline(rest, line);
            firstFour += line + "\n";
        }
        return firstFour;
    };
    EXPECT_EQ(opening(1), opening(2));
    EXPECT_EQ(opening(3), opening(4));
    // Two pairs must not share an opening, or the equalities above would prove little.
    EXPECT_NE(opening(1), opening(3));
    EXPECT_NE(lines[0].find(" a red "), std::string::npos);
    EXPECT_NE(lines[1].find(" a blue "), std::string::npos);

    // Each game names its engines by side and notes each of their moves;
    // the opening's four random plies have no note.
    for (const int game : {1, 2}) {
        const TGameFileResult file = LoadGameFile((dir / ("game-0000" + std::to_string(game) + ".zolvex")).string());
        ASSERT_TRUE(std::holds_alternative<TGameRecord>(file)) << GameFileMessage(std::get<TGameFileError>(file));
        const TGameRecord& record = std::get<TGameRecord>(file);
        const std::array<std::string, 2> engines = {"deep:0:2", "level 3"};
        // Game 1 has a as red: red is engines[0] and blue engines[1]. In game 2 the indices turn
        // round, to 1 and 0.
        EXPECT_EQ(record.Engines[csRed], engines[game - 1]);
        EXPECT_EQ(record.Engines[csBlue], engines[2 - game]);
        // Plies without a note still have an entry, so notes and moves share one index; the loop
        // below relies on it.
        ASSERT_EQ(record.Notes.size(), record.Moves.size());
        for (std::size_t ply = 0; ply < record.Notes.size(); ++ply) {
            const TMoveNote& note = record.Notes[ply];
            // Red moves on the even plies. The deep player is red in game 1 and so owns plies 4,
            // 6, 8 and on; in game 2 it is blue and owns 5, 7, 9 and on. Both players' moves carry
            // a time, but only the deep player's carry a depth and a positive node count.
            const bool deepMoves = ply >= 4 && (ply % 2 == 0) == (game == 1);
            EXPECT_EQ(note.Ms.has_value(), ply >= 4) << ply;
            EXPECT_EQ(note.Depth, deepMoves ? std::optional<int>(2) : std::nullopt) << ply;
            EXPECT_EQ(note.Nodes.has_value() && *note.Nodes > 0, deepMoves) << ply;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(Match, TheDefaultOpeningsGiveDistinctGamesAndRepeatsAreWarnedOf) {
    // Players that depend on no clock play one game for each opening and
    // colour. (The two games of a pair can still be alike, when the
    // players agree on every move.)
    const std::vector<std::string> args = {"match",  "--a", "deep:0:2", "--b", "deep:0:1",
                                           "--size", "4",   "--games",  "40"};
    const TRun run = RunTool(args);
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::set<std::string> hashes[2];
    const std::vector<std::string> lines = GameLines(run.Out);
    // The last word of each game line stands for the game. The words are gathered apart for each
    // colour of a, since the two games of one pair may be alike: 40 games make 20 pairs, so each
    // set must hold 20 different words.
    for (std::size_t game = 0; game < lines.size(); ++game)
        hashes[game % 2].insert(lines[game].substr(lines[game].rfind(' ')));
    EXPECT_EQ(hashes[0].size(), 20U) << run.Out;
    EXPECT_EQ(hashes[1].size(), 20U) << run.Out;

    std::vector<std::string> fixed = args;
    // With no random plies every pair starts from the same position and plays the same two games,
    // one for each colouring. Only the first pair is new, which leaves 40 - 2 = 38 repeats.
    fixed.insert(fixed.end(), {"--openings", "random:0"});
    const TRun repeated = RunTool(fixed);
    ASSERT_EQ(repeated.Status, 0) << repeated.Err;
    EXPECT_NE(repeated.Out.find("warning: 38 of 40 games repeat an earlier game"), std::string::npos) << repeated.Out;
}

TEST(Match, APositionThatComesBackAThirdTimeEndsTheGame) {
    // Each side's one ball jumps to and fro in a pocket of its own: the
    // fourth ply brings back the start, the eighth its third time.
    const TGeometry& geometry = TGeometry::For(6);
    std::vector<TCellAddr> cells;
    for (int col = 0; col < geometry.Columns(); ++col)
        for (int idx = 0; idx < geometry.ColumnLength(col); ++idx) cells.push_back({col, idx});
    std::vector<TCellAddr> pockets;
    // True for a cell at least 3 away from each pocket cell chosen so far, and for any cell while
    // there are none. A move reaches no further than 2, so a ball can neither enter the other
    // side's pocket nor capture there.
    const auto apart = [&](TCellAddr cell) {
        return std::all_of(pockets.begin(), pockets.end(),
                           [&](TCellAddr other) { return geometry.Distance(cell, other) >= 3; });
    };
    for (int pocket = 0; pocket < 2; ++pocket) {
        const auto from = std::find_if(cells.begin(), cells.end(), apart);
        ASSERT_NE(from, cells.end());
        const TCellAddr start = *from;
        // The pocket's second cell lies at distance 2, so the only move is a jump, which empties
        // the cell it leaves. At distance 1 the ball would clone itself and the position could
        // never come back.
        const auto to = std::find_if(cells.begin(), cells.end(), [&](TCellAddr cell) {
            return apart(cell) && geometry.Distance(start, cell) == 2;
        });
        ASSERT_NE(to, cells.end());
        // The start is added only now, together with its partner; added earlier, it would make
        // apart refuse every cell at distance 2 from it.
        pockets.insert(pockets.end(), {start, *to});
    }
    std::string text;
    for (int col = 0; col < geometry.Columns(); ++col) {
        for (int idx = 0; idx < geometry.ColumnLength(col); ++idx) {
            // The index in pockets decides the letter: 0 is red's ball, 2 blue's, 1 and 3 the
            // empty partners. A cell not found gives 4, the size of the list, and is knocked out.
            const auto at = std::find(pockets.begin(), pockets.end(), TCellAddr{col, idx}) - pockets.begin();
            text += at == 0 ? 'r' : at == 2 ? 'b' : at < 4 ? '.' : 'x';
        }
        text += '\n';
    }
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zolvex-cycle-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << text;
    const TRun run = RunTool({"match", "--a", "1", "--b", "2", "--size", "6", "--openings", file.string()});
    // The file goes before the first assertion on the run, so a failure doesn't leave it behind.
    std::filesystem::remove(file);
    ASSERT_EQ(run.Status, 0) << run.Err;
    for (const std::string& line : GameLines(run.Out))
        EXPECT_NE(line.find(" red 1 blue 1 moves 8 cycle winner none "), std::string::npos) << line;
    // The summary must keep the two ways of cutting a game short apart: both games count as
    // repetitions and none as a game at the move cap.
    EXPECT_NE(run.Out.find("cut short 0 at the move cap 2 by a repeated position"), std::string::npos) << run.Out;
}

TEST(Match, TheSprtStopsTheMatchOnceItDecides) {
    const TRun run = RunTool({"match", "--a", "3", "--b", "1", "--size", "4", "--openings", "random:2", "--games",
                              "400", "--jobs", "2", "--sprt", "0", "100"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_LT(GameLines(run.Out).size(), 400U);
    // The match may stop only between pairs, since the SPRT's tally counts whole pairs.
    EXPECT_EQ(GameLines(run.Out).size() % 2, 0U) << "a pair cut in two";
    EXPECT_NE(run.Out.find("accepts elo1"), std::string::npos) << run.Out;
}

TEST(Match, AGtpEngineIsPlayedAsItsOwnProcess) {
    // The tool's own gtp mode serves as the outside engine, so the test needs no other program.
    const TRun run = RunTool({"match", "--a", "1", "--b", std::string("gtp:") + ZOLVEX_ENGINE_PATH + " gtp",
                              "--gtp-think", "5", "--size", "4", "--games", "2", "--max-moves", "20", "--jobs", "1"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(GameLines(run.Out).size(), 2U);
    EXPECT_NE(run.Out.find("moves 20 capped"), std::string::npos) << run.Out;
}

TEST(Match, NoMoreEnginesStartThanThereAreGames) {
    const std::filesystem::path log =
        std::filesystem::temp_directory_path() / ("zolvex-match-engines-" + std::to_string(::getpid()));
    // The command is a shell line: each start appends one line to the log, then exec puts the
    // engine in the shell's place. Appending matters, as overwriting would hide a second start.
    const std::string engine = "gtp:echo started >> '" + log.string() + "'; exec " + ZOLVEX_ENGINE_PATH + " gtp";
    const TRun run = RunTool({"match", "--a", "1", "--b", engine, "--gtp-think", "5", "--size", "4", "--games", "2",
                              "--max-moves", "10", "--jobs", "64"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::ifstream started(log);
    int count = 0;
    for (std::string line; std::getline(started, line);) ++count;
    std::filesystem::remove(log);
    EXPECT_GE(count, 1);
    // 64 jobs are allowed but only two games are played, so at most two engines may start. The
    // lower bound shows that the log was written at all.
    EXPECT_LE(count, 2);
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
        {{"match", "--a", "1", "--b", "2", "--games", "3"}, "--games: expected an even number"},
        {{"match", "--a", "1", "--b", "gtp:/nonexistent-engine"}, "gtp engine '/nonexistent-engine'"},
    };
    // Each case must end with status 2 and have its text somewhere in the error output. The last
    // case has well-formed options but an engine that can't be run, and it must fail in the same
    // way.
    for (const auto& c : cases) {
        const TRun run = RunTool(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Message;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    }
}
