/*
 * Supplies the opening that both games of a pair share, either from a fixed list read once from a
 * file or drawn at random as pairs come up. A filled fixed_ list is what makes ForPair take the
 * first way; Random leaves it empty and sets only the size, plies and seed. Draws share one
 * generator and one set of started positions, so a random opening depends on the draws before it
 * and pairs must be asked for in rising order.
 */
#include "MatchOpenings.h"

#include "GameFile.h"
#include "PositionPlay.h"
#include "PositionReader.h"
#include "PositionText.h"
#include "ToolIo.h"
#include "Zobrist.h"

#include <fstream>

namespace {

// Tries at a fresh opening before one that repeats is taken: too few
// plies have only a few positions to end in.
constexpr int kDrawsForAFreshOpening = 50;

}  // namespace

TMatchOpenings TMatchOpenings::Random(int size, int plies, std::uint64_t seed) {
    TMatchOpenings openings;
    openings.size_ = size;
    openings.plies_ = plies;
    openings.random_.seed(seed);
    return openings;
}

TMatchOpenings TMatchOpenings::FromFile(const std::string& path, int size) {
    std::ifstream in(path);
    if (!in) Fail("--openings: cannot open " + Quoted(path));
    TMatchOpenings openings;
    std::vector<TOpening>& fixed = openings.fixed_;
    const TInputStart start = ReadInputStart(in, Quoted(path));
    if (start.GameFile) {
        const TGameFileResult file = ReadGameFile(in, Quoted(path), start.Taken);
        const TGameRecord& record = RecordOfFile(file, Quoted(path));
        TOpening opening{record.Layout, record.First, {}};
        const TBoardMasks& m = *record.Layout.Masks;
        // Saved moves hold cell addresses, while TMove holds the bit numbers of the board's masks.
        for (const TCellMove& move : record.Moves)
            opening.Moves.push_back(
                {static_cast<std::uint8_t>(m.Bit(move.From)), static_cast<std::uint8_t>(m.Bit(move.To))});
        fixed.push_back(opening);
    } else {
        TPositionReader reader(in, Quoted(path), start.Taken);
        TPositionText text;
        while (reader.Next(text)) {
            const TPosition p = PositionOfColumns(text.Columns);
            if (!CanMove(p, csRed) || !CanMove(p, csBlue))
                Fail("--openings: a position of " + Quoted(path) + " has a side that cannot move");
            fixed.push_back({p, csRed, {}});
        }
    }
    if (fixed.empty()) Fail("--openings: " + Quoted(path) + " holds no position");
    for (const TOpening& opening : fixed)
        if (opening.Layout.Masks->Size() != size)
            Fail("--openings: " + Quoted(path) + " holds a board of size " +
                 std::to_string(opening.Layout.Masks->Size()) + ", not " + std::to_string(size));
    return openings;
}

const TOpening& TMatchOpenings::ForPair(int pair) {
    // The list wraps round: with 3 openings, pair 4 gets number 1, the same as pair 1.
    if (!fixed_.empty()) return fixed_[static_cast<std::size_t>(pair) % fixed_.size()];
    // The second game of a pair finds currentPair_ already there and gets the same opening; the
    // next pair overwrites it, so a caller that keeps it needs a copy.
    while (currentPair_ < pair) {
        current_ = Draw();
        ++currentPair_;
    }
    return current_;
}

// Random plies from the default layout; a draw that ends the game is
// drawn again.
TOpening TMatchOpenings::Draw() {
    for (int draws = 1;; ++draws) {
        TOpening opening{StartingPosition(size_), csRed, {}};
        TPosition p = opening.Layout;
        TCellState side = csRed;
        for (int k = 0; k < plies_ && CanMove(p, side); ++k) {
            TMoveList list;
            GenerateMoves(p, side, list);
            const TMove move = list.Moves[random_() % static_cast<std::uint64_t>(list.Count)];
            PlayMove(p, side, move);
            opening.Moves.push_back(move);
            side = Opponent(side);
        }
        if (!CanMove(p, side)) continue;
        // insert comes first, so the key is recorded even when draws settles the matter; draws
        // also counts the ones that ended the game.
        if (started_.insert(TZobristKeys::Get().Of(p, side)).second || draws >= kDrawsForAFreshOpening) return opening;
    }
}
