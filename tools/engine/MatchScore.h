#pragma once

// The statistics of a match between players a and b, from a's side.

struct TTally {
    int Wins = 0;
    int Losses = 0;
    int Draws = 0;
    int Games() const { return Wins + Losses + Draws; }
    double Points() const { return Wins + 0.5 * Draws; }
};

struct TInterval {
    double Value = 0;
    double Low = 0;
    double High = 0;
};

// a's share of the points with its 95 % interval, by the normal
// approximation from the spread of the game results.
TInterval ScoreShare(const TTally& tally);
// The Elo difference the share and its bounds stand for; a share of 0 or 1
// is an infinite difference.
TInterval EloDifference(const TTally& tally);
double EloOfShare(double share);

// The sequential probability ratio test of elo0 against elo1, with 5 %
// error of either kind: the log-likelihood ratio by the normal
// approximation, and its bounds.
inline constexpr double kSprtBound = 2.9444389791664403;  // ln(0.95 / 0.05)
double SprtRatio(const TTally& tally, double elo0, double elo1);
enum class TSprtVerdict { Open, AcceptsElo0, AcceptsElo1 };
TSprtVerdict SprtVerdict(const TTally& tally, double elo0, double elo1);
