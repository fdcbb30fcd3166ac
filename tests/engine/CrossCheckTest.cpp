#include "Engine.h"
#include "FakeWindow.h"
#include "RandomPositions.h"
#include "Reference.h"
#include "TestBoards.h"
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
    // Level 1: the board's greedy turn and the literal one pick the same
    // ball and target from the same rand() stream and leave it in the same
    // place; the leaf value agrees with the literal BestPiece.
    static void CheckGreedy(TFakeWindow& window, const TPosition& p, TCellState side, unsigned seed) {
        TDoska& d = *window.Doska;
        std::srand(seed);
        const TRefMove expected = RefDecide(window, side, 1);
        const int expectedNext = std::rand();

        std::srand(seed);
        int c = 0;
        int i = 0;
        const int pieceGain = d.BestPiece(c, i, side);
        ASSERT_EQ(expected.Found, d.CanMove(side));
        if (!expected.Found) {
            ASSERT_EQ(pieceGain, 0);
            ASSERT_EQ(GreedyValue(p, side), 0);
            return;
        }
        ASSERT_EQ((TCellAddr{c, i}), expected.From);
        ASSERT_EQ(d.BestTarget(c, i, side), expected.Value);
        ASSERT_EQ((TCellAddr{c, i}), expected.To);
        ASSERT_EQ(pieceGain, expected.Value);
        ASSERT_EQ(std::rand(), expectedNext);
        ASSERT_EQ(GreedyValue(p, side), expected.Value);
    }

    // Levels 2 and 3: identical tables; the pruned duel reaches the same
    // best value and tied set, draws exactly where the literal duel over
    // the exact values draws and so chooses the same entry.
    static void CheckSearch(TFakeWindow& window, const TPosition& p, TCellState side, int depth, unsigned seed) {
        TDoska& d = *window.Doska;
        window.LiveDraw = false;
        window.SoundEnabled = false;
        std::vector<TEntry> expected;
        const int expectedBest = RefSearch(d, side, depth, &expected);
        window.LiveDraw = true;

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

        // The board's own Search draws from rand() just as that duel does.
        std::srand(seed);
        ASSERT_EQ(d.Search(side, depth), expectedBest);
        const int next = std::rand();
        std::srand(seed);
        const std::size_t drawn = LiteralDuel(expected, LaterTieWins);
        ASSERT_EQ(std::rand(), next);
        ASSERT_EQ((TCellAddr{d.AiFromCol, d.AiFromIdx}), expected[drawn].From);
        ASSERT_EQ((TCellAddr{d.AiToCol, d.AiToIdx}), expected[drawn].To);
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
        TFakeWindow window(c.Size);
        PutColumns(*window.Doska, columns);
        const TPosition p = PositionOf(c.Size, columns);
        if (c.Level == 1)
            CheckGreedy(window, p, side, seed);
        else
            CheckSearch(window, p, side, SearchDepth(PlayerKindOf(c.Level)), seed);
        if (HasFatalFailure()) return;
        ASSERT_EQ(ColumnsOf(*window.Doska), columns);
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
