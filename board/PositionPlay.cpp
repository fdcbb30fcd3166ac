/*
 * Sets up the opening position and plays moves in place on a TPosition, leaving the mask work to
 * EffectOf and Apply.
 */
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

TCellSet ApplyMove(TPosition& p, TCellState side, TCellAddr from, TCellAddr to) {
    const TBoardMasks& m = *p.Masks;
    // Worked out before Apply changes p, so it reads the opposing balls as they stood before the
    // move.
    const TMoveEffect effect = EffectOf(m, p.Balls[Opponent(side)], m.Bit(from), m.Bit(to));
    Apply(p, side, effect);
    return effect.Captured;
}
