#pragma once

#include "CellState.h"
#include "Position.h"

// Scores of the deep search, from the side to move's view, in hundredths
// of a ball. A game seen to its end scores kDecidedScore plus the ball
// difference after the fill (less for a loss; a draw is 0), above every
// estimate, so a sure win beats any guess.
inline constexpr int kBallScore = 100;
inline constexpr int kDecidedScore = 100000;

// The exact score of a finished game for side, which cannot move: the
// other side takes every empty cell.
int EndScore(const TPosition& p, TCellState side);
bool IsDecided(int score);

enum class TEvaluation {
    BallCount,  // the plain difference in balls
    Weighted,   // also what the side to move can take at once, and each side's balls open to capture
};

// An estimate of a position where side can move; always below kDecidedScore.
int Evaluate(const TPosition& p, TCellState side, TEvaluation evaluation);
