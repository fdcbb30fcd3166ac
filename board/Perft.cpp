/*
 * Counts move sequences recursively, playing each move on a fresh copy of the position, so nothing
 * has to be taken back. PerftDivide plays the first level itself, and its shares add up to Perft's
 * count.
 */
#include "Perft.h"

std::uint64_t Perft(const TPosition& p, TCellState side, int depth) {
    if (depth == 0) return 1;
    // The last level is counted, not played.
    if (depth == 1) return static_cast<std::uint64_t>(CountMoves(p, side));
    TMoveList list;
    GenerateMoves(p, side, list);
    std::uint64_t count = 0;
    for (int k = 0; k < list.Count; ++k) {
        TPosition next = p;
        PlayMove(next, side, list.Moves[k]);
        count += Perft(next, Opponent(side), depth - 1);
    }
    return count;
}

std::vector<TPerftShare> PerftDivide(const TPosition& p, TCellState side, int depth) {
    std::vector<TPerftShare> shares;
    // Without a first move there is nothing to divide; at depth 1 each share is 1.
    if (depth < 1) return shares;
    TMoveList list;
    GenerateMoves(p, side, list);
    for (int k = 0; k < list.Count; ++k) {
        TPosition next = p;
        PlayMove(next, side, list.Moves[k]);
        shares.push_back({list.Moves[k], Perft(next, Opponent(side), depth - 1)});
    }
    return shares;
}
