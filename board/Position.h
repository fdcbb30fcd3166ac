#pragma once

#include "BoardSizes.h"
#include "CellState.h"

#include <array>
#include <bit>
#include <cstdint>

// A set of cells as 128 bits (the largest board has 91 cells).
struct TCellSet {
    std::uint64_t Lo = 0;
    std::uint64_t Hi = 0;

    static constexpr TCellSet Of(int bit) {
        return bit < 64 ? TCellSet{std::uint64_t{1} << bit, 0} : TCellSet{0, std::uint64_t{1} << (bit - 64)};
    }
    constexpr bool Any() const { return (Lo | Hi) != 0; }
    constexpr int Count() const { return std::popcount(Lo) + std::popcount(Hi); }
    constexpr bool Has(int bit) const { return (*this & Of(bit)).Any(); }

    friend constexpr TCellSet operator&(TCellSet a, TCellSet b) { return {a.Lo & b.Lo, a.Hi & b.Hi}; }
    friend constexpr TCellSet operator|(TCellSet a, TCellSet b) { return {a.Lo | b.Lo, a.Hi | b.Hi}; }
    friend constexpr TCellSet operator^(TCellSet a, TCellSet b) { return {a.Lo ^ b.Lo, a.Hi ^ b.Hi}; }
    friend constexpr TCellSet operator-(TCellSet a, TCellSet b) { return {a.Lo & ~b.Lo, a.Hi & ~b.Hi}; }
    TCellSet& operator&=(TCellSet b) { return *this = *this & b; }
    TCellSet& operator|=(TCellSet b) { return *this = *this | b; }
    TCellSet& operator^=(TCellSet b) { return *this = *this ^ b; }
    TCellSet& operator-=(TCellSet b) { return *this = *this - b; }
    // Shifts by 0 < k < 64 bits.
    friend constexpr TCellSet operator<<(TCellSet a, int k) { return {a.Lo << k, (a.Hi << k) | (a.Lo >> (64 - k))}; }
    friend constexpr TCellSet operator>>(TCellSet a, int k) { return {(a.Lo >> k) | (a.Hi << (64 - k)), a.Hi >> k}; }
    friend constexpr bool operator==(TCellSet, TCellSet) = default;

    // Visits the bits from the lowest up, which is the board's scan order.
    class TIterator {
    public:
        constexpr TIterator(std::uint64_t lo, std::uint64_t hi) : lo_(lo), hi_(hi) {}
        constexpr int operator*() const { return lo_ ? std::countr_zero(lo_) : 64 + std::countr_zero(hi_); }
        constexpr TIterator& operator++() {
            if (lo_)
                lo_ &= lo_ - 1;
            else
                hi_ &= hi_ - 1;
            return *this;
        }
        friend constexpr bool operator==(TIterator, TIterator) = default;

    private:
        std::uint64_t lo_;
        std::uint64_t hi_;
    };
    constexpr TIterator begin() const { return {Lo, Hi}; }
    constexpr TIterator end() const { return {0, 0}; }
};

// Per-size bit layout and neighbourhood masks. Cell (c, i) sits at bit
// c*S + i + max(0, c - m), S = 2N-1: in these skewed rows the six
// neighbours of every cell lie at the fixed offsets +-1, +-S and +-(S+1),
// so a whole set can be grown by shifts. A shift that runs past a column
// end always lands on a bit outside the board, which Valid removes.
// Bits rise column by column from the left, top to bottom: the order of
// every walk in the rules.
class TBoardMasks {
    static constexpr int kLargestColumns = 2 * kLargestBoardSize - 1;
    // Its last bit is S*S - 1.
    static_assert(kLargestColumns * kLargestColumns <= 128, "the largest board fits a cell set");

public:
    static const TBoardMasks& For(int size);  // a size of kBoardSizes

    int Size() const { return size_; }
    int Bit(TCellAddr a) const { return bitOf_[a.Col][a.Idx]; }
    TCellAddr Addr(int bit) const { return addrOf_[bit]; }

    TCellSet Valid;                      // the cells of the board
    std::array<TCellSet, 128> Adjacent;  // distance 1
    std::array<TCellSet, 128> Jump;      // distance 2
    std::array<TCellSet, 128> Reach;     // distance 1 or 2

    // The six shifted copies whose sum per cell counts its neighbours in s.
    std::array<TCellSet, 6> Shifted(TCellSet s) const {
        return {(s << 1) & Valid,
                (s >> 1) & Valid,
                (s << stride_) & Valid,
                (s >> stride_) & Valid,
                (s << (stride_ + 1)) & Valid,
                (s >> (stride_ + 1)) & Valid};
    }
    // Every cell adjacent to some cell of s.
    TCellSet Grow(TCellSet s) const {
        TCellSet grown;
        for (TCellSet copy : Shifted(s)) grown |= copy;
        return grown;
    }

private:
    explicit TBoardMasks(int size);

    int size_;
    int stride_;
    std::array<std::array<int, kLargestColumns>, kLargestColumns> bitOf_{};
    std::array<TCellAddr, 128> addrOf_{};
};

// A compact position: the balls of each side and the empty cells; what is
// in none of them is knocked out.
struct TPosition {
    explicit TPosition(int size) : Masks(&TBoardMasks::For(size)) {}
    void Put(TCellAddr a, TCellState s);
    TCellState At(TCellAddr a) const;

    const TBoardMasks* Masks;
    std::array<TCellSet, 2> Balls{};  // indexed by side
    TCellSet Empty;
};
