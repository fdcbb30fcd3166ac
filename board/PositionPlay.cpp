#include "PositionPlay.h"

std::array<TStartBall, 6> StartingBalls(int size) {
    const int middle = size - 1;
    const int last = 2 * size - 2;
    return {{{{0, 0}, csRed},
             {{0, size - 1}, csBlue},
             {{middle, 0}, csBlue},
             {{middle, last}, csRed},
             {{last, 0}, csRed},
             {{last, size - 1}, csBlue}}};
}

TPosition StartingPosition(int size) {
    TPosition p(size);
    p.Empty = p.Masks->Valid;
    for (const TStartBall& ball : StartingBalls(size)) p.Put(ball.Cell, ball.Side);
    return p;
}

bool HasMove(const TPosition& p, TCellState side) {
    for (int s : p.Balls[side])
        if ((p.Masks->Reach[s] & p.Empty).Any()) return true;
    return false;
}

TCellSet ApplyMove(TPosition& p, TCellState side, TCellAddr from, TCellAddr to) {
    const TBoardMasks& m = *p.Masks;
    const int t = m.Bit(to);
    if (!m.Adjacent[m.Bit(from)].Has(t)) p.Put(from, csEmpty);
    p.Put(to, side);
    const TCellSet captured = m.Adjacent[t] & p.Balls[Opponent(side)];
    p.Balls[Opponent(side)] -= captured;
    p.Balls[side] |= captured;
    return captured;
}

void FillEmpty(TPosition& p, TCellState side) {
    p.Balls[side] |= p.Empty;
    p.Empty = {};
}
