#include "Engine.h"
#include "RandomPositions.h"
#include "Reference.h"
#include "Tie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

namespace {

std::string Joined(const std::vector<std::string>& columns) {
    return std::accumulate(columns.begin(), columns.end(), std::string(),
                           [](std::string a, const std::string& b) { return a.empty() ? b : a + " " + b; });
}

// A tie-breaker that answers from a fixed stream and counts its calls, so
// two duels can be compared call by call.
struct TScriptedTies {
    explicit TScriptedTies(unsigned seed) : random(seed) {}
    bool operator()() {
        ++calls;
        return random() % 2 == 0;
    }
    std::mt19937 random;
    int calls = 0;
};

// The literal running duel over exact values; returns the chosen position.
std::size_t LiteralDuel(const std::vector<TEntry>& entries, const TTieBreak& ties) {
    std::size_t choice = 0;
    for (std::size_t k = 1; k < entries.size(); ++k) {
        if (entries[k].Value() > entries[choice].Value())
            choice = k;
        else if (entries[k].Value() == entries[choice].Value() && ties())
            choice = k;
    }
    return choice;
}

// Unoptimised builds (the sanitizer run among them) read the literal
// reference some twenty times slower; they check a quarter of the positions.
#ifdef NDEBUG
constexpr int kShare = 1;
#else
constexpr int kShare = 4;
#endif

struct TCrossCase {
    int Size;
    int Level;
    int Positions;
};

void PrintTo(const TCrossCase& c, std::ostream* os) { *os << "size " << c.Size << " level " << c.Level; }

class CrossCheck : public ::testing::TestWithParam<TCrossCase> {
protected:
    // Every level: the game's entry point and the literal turn, seeded
    // alike, choose the same move worth the same value and leave rand() in
    // the same place; at levels 2 and 3 the literal turn's choice is the
    // outer duel over its table.
    static void CheckDecision(const TRefMove& expected, int expectedNext, const TPosition& p, TCellState side,
                              int level, unsigned seed) {
        std::srand(seed);
        const TChoice choice = ChooseMove(p, side, PlayerKindOf(level), LaterTieWins);
        ASSERT_EQ(std::rand(), expectedNext);
        ASSERT_EQ(choice.Found, expected.Found);
        if (!expected.Found) return;
        ASSERT_EQ(choice.From, expected.From);
        ASSERT_EQ(choice.To, expected.To);
        ASSERT_EQ(choice.Value, expected.Value);
    }

    // Level 1: the greedy ball is worth the gain of its target, and the
    // leaf value agrees with it.
    static void CheckGreedy(const TRefMove& expected, const TPosition& p, TCellState side, unsigned seed) {
        std::srand(seed);
        TCellAddr cell;
        const int pieceGain = GreedyPiece(p, cell, side, LaterTieWins);
        ASSERT_EQ(pieceGain, expected.Value);
        ASSERT_EQ(GreedyValue(p, side), expected.Value);
        if (expected.Found) {
            ASSERT_EQ(cell, expected.From);
        }
    }

    // Levels 2 and 3: identical tables; the pruned duel reaches the same
    // best value and tied set, draws exactly where the literal duel over
    // the exact values draws and so chooses the same entry.
    static void CheckSearch(const std::vector<TEntry>& expected, int expectedBest, const TPosition& p, TCellState side,
                            int depth, unsigned seed) {
        ASSERT_EQ(SearchEntries(p, side, depth), expected);

        TScriptedTies engineTies(seed);
        const TChoice choice = SearchChoice(p, side, depth, std::ref(engineTies));
        ASSERT_EQ(choice.Found, !expected.empty());
        if (expected.empty()) return;
        TScriptedTies literalTies(seed);
        const std::size_t literal = LiteralDuel(expected, std::ref(literalTies));
        ASSERT_EQ(choice.Value, expectedBest);
        ASSERT_EQ(choice.From, expected[literal].From);
        ASSERT_EQ(choice.To, expected[literal].To);
        ASSERT_EQ(engineTies.calls, literalTies.calls);
        std::vector<int> tied;
        for (std::size_t k = 0; k < expected.size(); ++k)
            if (expected[k].Value() == expectedBest) tied.push_back(static_cast<int>(k));
        ASSERT_EQ(choice.TiedBest, tied);
    }
};

TEST_P(CrossCheck, EngineMatchesTheLiteralReading) {
    const TCrossCase c = GetParam();
    std::mt19937 random(1000u * c.Size + c.Level);
    for (int n = 0; n < c.Positions / kShare; ++n) {
        const auto columns = RandomColumns(c.Size, random);
        const TCellState side = n % 2 ? csBlue : csRed;
        const unsigned seed = random();
        SCOPED_TRACE(Joined(columns) + (side == csRed ? " red" : " blue"));
        TLiteralBoard board(columns);
        const TPosition p = PositionOf(c.Size, columns);
        std::vector<TEntry> entries;
        std::srand(seed);
        const TRefMove expected = RefDecide(board, side, c.Level, &entries);
        int expectedNext = std::rand();
        TRefMove drawn = expected;
        if (c.Level != 1 && expected.Found) {
            // The literal search also draws among tied answers, whose
            // values alone count; the game draws only in the outer duel.
            std::srand(seed);
            const TEntry& entry = entries[LiteralDuel(entries, LaterTieWins)];
            expectedNext = std::rand();
            drawn.From = entry.From;
            drawn.To = entry.To;
        }
        CheckDecision(drawn, expectedNext, p, side, c.Level, seed);
        if (HasFatalFailure()) return;
        if (c.Level == 1)
            CheckGreedy(expected, p, side, seed);
        else
            CheckSearch(entries, expected.Value, p, side, SearchDepth(PlayerKindOf(c.Level)), seed);
        if (HasFatalFailure()) return;
        ASSERT_EQ(board.Columns(), columns);
    }
}

// The literal level 3 costs up to 0.3 s a decision on size 6, so the
// counts fall with size and level.
INSTANTIATE_TEST_SUITE_P(AllSizesAndLevels, CrossCheck,
                         ::testing::Values(TCrossCase{4, 1, 4000}, TCrossCase{5, 1, 3000}, TCrossCase{6, 1, 2000},
                                           TCrossCase{4, 2, 3000}, TCrossCase{5, 2, 1500}, TCrossCase{6, 2, 800},
                                           TCrossCase{4, 3, 600}, TCrossCase{5, 3, 100}, TCrossCase{6, 3, 15}),
                         [](const auto& info) {
                             return "Size" + std::to_string(info.param.Size) + "Level" +
                                    std::to_string(info.param.Level);
                         });

}  // namespace
