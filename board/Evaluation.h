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

// The weighted evaluation's terms, in balls, from the view of side, which
// is to move; the tuner fits their weights to games with this same count.
struct TEvaluationTerms {
    int Material;      // own balls less the other's
    int Swing;         // the most balls the side's one move can swing
    int OwnExposed;    // own balls next to an empty cell that the other side reaches
    int OtherExposed;  // the other side's balls next to an empty cell that side reaches
};
TEvaluationTerms EvaluationTerms(const TPosition& p, TCellState side);

// Weights of the terms other than Material, in hundredths of a ball, each
// added times its term (a penalty has a negative weight).
struct TEvaluationWeights {
    int Swing;
    int OwnExposed;
    int OtherExposed;
};
// The weights the search scores with on a board of size; the fitted ones
// are the tuner's start.
extern const TEvaluationWeights kTunedWeights;
const TEvaluationWeights& EvaluationWeights(int size);
int WeightedScore(const TEvaluationTerms& terms, const TEvaluationWeights& weights);

// An estimate of a position where side can move; always below kDecidedScore.
int Evaluate(const TPosition& p, TCellState side, TEvaluation evaluation);
