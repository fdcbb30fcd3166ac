#include "MoveGen.h"

#include <bit>

void GenerateMoves(const TPosition& p, TCellState side, TMoveList& list) {
    const TBoardMasks& m = *p.Masks;
    const TCellSet own = p.Balls[side];
    list.Count = 0;
    for (int t : m.Grow(own) & p.Empty) {
        const TCellSet sources = m.Adjacent[t] & own;
        list.Moves[list.Count++] = {static_cast<std::uint8_t>(*sources.begin()), static_cast<std::uint8_t>(t)};
    }
    for (int s : own)
        for (int t : m.Jump[s] & p.Empty)
            list.Moves[list.Count++] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(t)};
}

int CountMoves(const TPosition& p, TCellState side) {
    const TBoardMasks& m = *p.Masks;
    const TCellSet own = p.Balls[side];
    int count = (m.Grow(own) & p.Empty).Count();
    for (int s : own) count += (m.Jump[s] & p.Empty).Count();
    return count;
}

TCellSet PlayMove(TPosition& p, TCellState side, TMove move) {
    const TBoardMasks& m = *p.Masks;
    const TCellSet to = TCellSet::Of(move.To);
    if (!IsClone(m, move)) {
        const TCellSet from = TCellSet::Of(move.From);
        p.Balls[side] -= from;
        p.Empty |= from;
    }
    const TCellSet captured = m.Adjacent[move.To] & p.Balls[Opponent(side)];
    p.Balls[side] |= to | captured;
    p.Balls[Opponent(side)] -= captured;
    p.Empty -= to;
    return captured;
}
