/*
 * Fills the key table once, on the first Get, and hashes a whole position by XOR over its cell
 * sets.
 */
#include "Zobrist.h"

namespace {

// A fixed seed keeps the keys, and so the search, the same in every run.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

TZobristKeys MakeKeys() {
    TZobristKeys keys{};
    // The keys depend on the order of the draws as well as on the seed: reordering these loops
    // changes them.
    std::uint64_t state = 18;
    for (auto& byState : keys.Cell)
        for (std::uint64_t& key : byState) key = SplitMix(state);
    keys.BlueToMove = SplitMix(state);
    return keys;
}

}  // namespace

const TZobristKeys& TZobristKeys::Get() {
    static const TZobristKeys keys = MakeKeys();
    return keys;
}

std::uint64_t TZobristKeys::Of(const TPosition& p, TCellState toMove) const {
    // Red to move adds nothing, so passing the turn is one XOR with BlueToMove.
    std::uint64_t key = toMove == csBlue ? BlueToMove : 0;
    for (int b : p.Balls[csRed]) key ^= Cell[csRed][b];
    for (int b : p.Balls[csBlue]) key ^= Cell[csBlue][b];
    for (int b : p.Empty) key ^= Cell[csEmpty][b];
    return key;
}
