/*
 * Lists or counts moves with bit sets: clones by target, jumps by ball. The two functions must
 * keep to the same rules, since Perft counts its last level without a list.
 */
#include "MoveGen.h"

void GenerateMoves(const TPosition& p, TCellState side, TMoveList& list) {
    const TBoardMasks& m = *p.Masks;
    const TCellSet own = p.Balls[side];
    list.Count = 0;
    for (int t : TargetsOf(m, own, p.Empty).Clones) {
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
    // A lone ball in the centre of an otherwise empty board gives 6 clones + 12 jumps = 18.
    int count = TargetsOf(m, own, p.Empty).Clones.Count();
    for (int s : own) count += (m.Jump[s] & p.Empty).Count();
    return count;
}
