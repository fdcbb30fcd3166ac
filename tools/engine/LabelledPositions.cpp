/*
 * Replays a saved game from its layout, storing the terms, board size and mover before each move
 * past the skip, then labels those positions once the final result is known.
 */
#include "LabelledPositions.h"

#include "MoveEffect.h"
#include "PositionPlay.h"

#include <cstddef>

namespace {

double RedResult(TPosition end, TCellState toMove) {
    if (!CanMove(end, toMove)) FillEmpty(end, Opponent(toMove));
    const int difference = end.Balls[csRed].Count() - end.Balls[csBlue].Count();
    return difference > 0 ? 1 : difference < 0 ? 0 : 0.5;
}

}  // namespace

void AddLabelledPositions(const TGameRecord& game, int skip, TLabelledPositions& into) {
    TPosition position = game.Layout;
    TCellState side = game.First;
    std::vector<TCellState> movers;
    for (std::size_t ply = 0; ply < game.Moves.size(); ++ply) {
        if (ply >= static_cast<std::size_t>(skip)) {
            into.Terms.push_back(EvaluationTerms(position, side));
            into.Sizes.push_back(position.Masks->Size());
            movers.push_back(side);
        }
        ApplyMove(position, side, game.Moves[ply].From, game.Moves[ply].To);
        side = Opponent(side);
    }
    const double red = RedResult(position, side);
    // red is the result from red's side, so a red win labels blue's positions 0 and a draw gives
    // 0.5 to both.
    for (TCellState mover : movers) into.Results.push_back(mover == csRed ? red : 1 - red);
}
