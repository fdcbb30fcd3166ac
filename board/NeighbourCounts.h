#pragma once

#include "Position.h"

// Every cell's count (0 to 6) of neighbours in some set, held bit-sliced in
// three planes so that all cells are counted at once.
struct TCounts {
    TCellSet One;
    TCellSet Two;
    TCellSet Four;
};

// Adds the six shifted copies of the set one plane-wise carry at a time.
inline TCounts NeighbourCounts(const TBoardMasks& m, TCellSet balls) {
    TCounts n;
    for (TCellSet copy : m.Shifted(balls)) {
        const TCellSet carry = n.One & copy;
        n.One ^= copy;
        n.Four |= n.Two & carry;  // never overflows: at most six neighbours
        n.Two ^= carry;
    }
    return n;
}

// The highest count among the cells of a non-empty set, bit by bit from the top.
inline int MaxCount(const TCounts& n, TCellSet among) {
    int count = 0;
    if ((among & n.Four).Any()) {
        among &= n.Four;
        count += 4;
    }
    if ((among & n.Two).Any()) {
        among &= n.Two;
        count += 2;
    }
    if ((among & n.One).Any()) count += 1;
    return count;
}

// The cells of among whose count is exactly count.
inline TCellSet WithCount(const TCounts& n, TCellSet among, int count) {
    among = count & 4 ? among & n.Four : among - n.Four;
    among = count & 2 ? among & n.Two : among - n.Two;
    return count & 1 ? among & n.One : among - n.One;
}
