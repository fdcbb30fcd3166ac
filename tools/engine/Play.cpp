/*
 * Plays whole games between two players from the starting layout and prints a line for each game,
 * the deep players' timings and a summary. RunPlay builds the two players once and passes them to
 * PlayGame for every game, so their move counts and times add up over the run. PlayGame alternates
 * the sides, asking LevelMove or DeepMove for each move, until the side to move has none.
 */
#include "BoardSizes.h"
#include "Commands.h"
#include "DeepSearch.h"
#include "Engine.h"
#include "Options.h"
#include "PositionPlay.h"
#include "Tie.h"
#include "Zobrist.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A side's player: a level, or the deep player with its own search.
struct TPlayer {
    int Level = 0;  // 0 for the deep player
    // Set only when Level is 0. PlayGame picks the way to move by this pointer, not by Level, so
    // the two must agree.
    std::unique_ptr<TDeepSearch> Deep;
    // This and the two times below are changed only by DeepMove, so they stay 0 for a level.
    std::int64_t Moves = 0;
    double TotalMs = 0;
    double MostMs = 0;
};

// A level, or 0 for deep.
TOption PlayerOption(std::string word, std::optional<int>& player) {
    // The lambda keeps a reference to player, which must therefore outlive the reading of the
    // options.
    return {std::move(word), [&player](TArguments& words, const std::string& option) {
                words.Once(option, player.has_value());
                const std::string expected = ListedText(kComputerLevelNumbers, ", ", ", ") + " or deep";
                const std::string value = words.ValueOf(option, expected);
                if (value == "deep") {
                    // A stored 0 differs from an empty optional, so deep still counts as given and
                    // a second use of the option is noticed.
                    player = 0;
                    return;
                }
                const std::optional<std::uint64_t> n = DecimalValue(value);
                // The range is checked on the 64-bit number before the cast below, so a huge value
                // cannot shrink into a valid level.
                if (!n || !IsComputerLevel(*n)) Fail(option + ": expected " + expected + ", found " + Quoted(value));
                player = static_cast<int>(*n);
            }};
}

// ChooseMove answers in cells while PlayMove takes bit numbers, so the masks of this board
// translate both ends.
TMove LevelMove(const TPosition& position, TCellState side, int level) {
    const TChoice choice = ChooseMove(position, side, PlayerKindOf(level), LaterTieWins);
    const TBoardMasks& m = *position.Masks;
    return {static_cast<std::uint8_t>(m.Bit(choice.From)), static_cast<std::uint8_t>(m.Bit(choice.To))};
}

// Needs a player whose Deep is set. Only the search itself is timed, on a steady clock that
// changes to the system time do not disturb.
TMove DeepMove(TPlayer& player, const TPosition& position, TCellState side, const TDeepLimits& limits) {
    const auto start = std::chrono::steady_clock::now();
    const TMove move = player.Deep->Think(position, side, limits).Move;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ++player.Moves;
    player.TotalMs += took.count();
    player.MostMs = std::max(player.MostMs, took.count());
    return move;
}

struct TGameScore {
    int Red = 0;
    int Blue = 0;
    int Moves = 0;
};

// The side to move that cannot move ends the game; the other side takes
// the empty cells, as the game flow does.
TGameScore PlayGame(int size, TPlayer players[2], TDeepLimits limits) {
    // The same search objects serve every game, so they are cleared before the first move of each.
    for (int k = 0; k < 2; ++k)
        if (players[k].Deep) players[k].Deep->Clear();
    TPosition position = StartingPosition(size);
    TGameScore result;
    TCellState side = csRed;
    std::vector<std::uint64_t> earlier;  // the game's positions, for the deep player
    // limits is this call's own copy, so the pointer to the local vector does not reach the
    // caller's limits.
    limits.Earlier = &earlier;
    while (CanMove(position, side)) {
        // Recorded before the move is chosen, so the last entry the search sees is the position it
        // is asked about, with its side to move.
        earlier.push_back(TZobristKeys::Get().Of(position, side));
        TPlayer& player = players[side];
        PlayMove(position, side,
                 player.Deep ? DeepMove(player, position, side, limits) : LevelMove(position, side, player.Level));
        ++result.Moves;
        side = Opponent(side);
    }
    // The loop ends with side as the one that cannot move, so its opponent gets the empty cells.
    // The balls are counted only after that.
    FillEmpty(position, Opponent(side));
    result.Red = position.Balls[csRed].Count();
    result.Blue = position.Balls[csBlue].Count();
    return result;
}

// A player without timed moves gets a mean of 0.0 instead of a division by zero; 4 moves taking 10
// ms in all give 2.5.
std::string TimeLine(const char* name, const TPlayer& player) {
    char text[160];
    std::snprintf(text, sizeof text, "deep %s moves %lld mean %.1f ms max %.1f ms\n", name,
                  static_cast<long long>(player.Moves), player.Moves ? player.TotalMs / player.Moves : 0.0,
                  player.MostMs);
    return text;
}

}  // namespace

int RunPlay(const std::vector<std::string>& args, std::ostream& out) {
    TArguments words(args, "play");
    std::optional<int> size, red, blue, think, depth, games, threads;
    std::optional<unsigned> seed;
    ReadOptions(words,
                {NumberOption("--size", size, kSizeRange), PlayerOption("--red", red), PlayerOption("--blue", blue),
                 NumberOption("--think", think, kThinkRange), NumberOption("--depth", depth, kSearchDepthRange),
                 NumberOption("--seed", seed, kSeedRange), NumberOption("--games", games, kGamesRange),
                 NumberOption("--threads", threads, kThreadsRange)},
                NoFile("play", "reads no file"));
    if (!size) Fail("play: expected --size " + BoardSizesText("|", "|"));
    const std::string choices = ListedText(kComputerLevelNumbers, "|", "|") + "|deep";
    if (!red) Fail("play: expected --red " + choices);
    if (!blue) Fail("play: expected --blue " + choices);
    // Level 0 stands for deep here too, so one deep side is enough to allow the search options and
    // to require a limit.
    const bool deep = *red == 0 || *blue == 0;
    if ((think || depth || threads) && !deep) Fail("play: --think, --depth and --threads are for a deep player");
    if (deep && !think && !depth) Fail("play: expected --think MS or --depth D for the deep player");

    TPlayer players[2];
    players[csRed].Level = *red;
    players[csBlue].Level = *blue;
    for (TPlayer& player : players)
        if (player.Level == 0) player.Deep = std::make_unique<TDeepSearch>();
    TDeepLimits limits;
    limits.ThinkMs = think.value_or(0);
    limits.Depth = depth.value_or(0);
    limits.Threads = threads.value_or(1);
    // The clock counts whole seconds, so two runs begun in the same second without --seed share a
    // first seed.
    const unsigned first = seed ? *seed : static_cast<unsigned>(std::time(nullptr));
    int wins[3] = {0, 0, 0};  // red, blue, draw
    for (int k = 1; k <= games.value_or(1); ++k) {
        // Each game seeds rand anew from its own number: with --seed 10 the third game starts from
        // 12, just as the first game of a run with --seed 12 does.
        std::srand(first + static_cast<unsigned>(k - 1));
        const TGameScore game = PlayGame(*size, players, limits);
        // The index serves both wins and names, so their orders must match.
        const int winner = game.Red > game.Blue ? 0 : game.Blue > game.Red ? 1 : 2;
        ++wins[winner];
        static const char* const names[] = {"red", "blue", "draw"};
        Send(out, "game " + std::to_string(k) + " red " + std::to_string(game.Red) + " blue " +
                      std::to_string(game.Blue) + " moves " + std::to_string(game.Moves) + " winner " + names[winner] +
                      "\n");
    }
    if (players[csRed].Deep) Send(out, TimeLine("red", players[csRed]));
    if (players[csBlue].Deep) Send(out, TimeLine("blue", players[csBlue]));
    Send(out, "summary red " + std::to_string(wins[0]) + " blue " + std::to_string(wins[1]) + " draw " +
                  std::to_string(wins[2]) + "\n");
    return 0;
}
