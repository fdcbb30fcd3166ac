#pragma once

#include <array>

// The statistics of a match between players a and b, from a's side. The
// two games of a pair share an opening, so a's points in a pair (0, 0.5,
// 1, 1.5 or 2) are one sample: the pentanomial model, which counts what
// the opening gives both players and so is not too narrow.

struct TTally {
    int Wins = 0;
    int Losses = 0;
    int Draws = 0;
    // Pairs by a's points in them, in half points: 0 for 0-2 up to 4 for 2-0.
    std::array<int, 5> Pairs{};
    int Games() const { return Wins + Losses + Draws; }
    int PairCount() const;
    // Each result +1 when a won, -1 when b won, 0 for a draw.
    void AddGame(int resultForA);
    void AddPair(int firstForA, int secondForA);
};

struct TInterval {
    double Value = 0;
    double Low = 0;
    double High = 0;
};

// a's share of the points over the finished pairs with its 95 % interval:
// the shares whose pentanomial likelihood is within the chi-square bound
// of the best one, so a run of equal results still has a width.
TInterval ScoreShare(const TTally& tally);
// The Elo difference the share and its bounds stand for; a share of 0 or 1
// is an infinite difference.
TInterval EloDifference(const TTally& tally);
double EloOfShare(double share);

// How much less likely the pairs are if a's true share is share than at
// their own mean: the log of the likelihood ratio, each likelihood the
// largest of a pentanomial with that mean. 0 at the mean, growing away.
double PairLogLikelihoodDrop(const std::array<int, 5>& pairs, double share);

// The sequential probability ratio test of elo0 against elo1, with 5 %
// error of either kind: the exact log-likelihood ratio of the pairs under
// the two Elo values, and its bounds.
inline constexpr double kSprtBound = 2.9444389791664403;  // ln(0.95 / 0.05)
double SprtRatio(const TTally& tally, double elo0, double elo1);
enum class TSprtVerdict { Open, AcceptsElo0, AcceptsElo1 };
TSprtVerdict SprtVerdict(const TTally& tally, double elo0, double elo1);
