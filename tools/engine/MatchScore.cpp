/*
 * Works out from a tally how a stands against b: the share of the points with an interval, the
 * same as Elo differences, and a sequential test between two Elo values. Shares and Elo are tied
 * by the logistic curve, with ShareOfElo and EloOfShare as inverses. SprtVerdict holds the ratio
 * from SprtRatio against one bound, used with both signs.
 */
#include "MatchScore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNormal95 = 1.959963984540054;

double ShareOfElo(double elo) { return 1 / (1 + std::pow(10.0, -elo / 400)); }

// The variance of one game's result about the mean share.
double GameVariance(const TTally& tally, double share) {
    const double n = tally.Games();
    return (tally.Wins * std::pow(1 - share, 2) + tally.Draws * std::pow(0.5 - share, 2) +
            tally.Losses * std::pow(share, 2)) /
           n;
}

}  // namespace

TInterval ScoreShare(const TTally& tally) {
    if (tally.Games() == 0) return {0.5, 0, 1};
    const double share = tally.Points() / tally.Games();
    // 3 wins and 1 loss give a share of 0.75, a variance of 0.1875 and a margin of about 0.42, so
    // the upper bound is cut to 1 and the lower one is about 0.33.
    const double margin = kNormal95 * std::sqrt(GameVariance(tally, share) / tally.Games());
    return {share, std::max(0.0, share - margin), std::min(1.0, share + margin)};
}

double EloOfShare(double share) {
    if (share <= 0) return -std::numeric_limits<double>::infinity();
    if (share >= 1) return std::numeric_limits<double>::infinity();
    return 400 * std::log10(share / (1 - share));  // an even share is +0, not -0
}

TInterval EloDifference(const TTally& tally) {
    const TInterval share = ScoreShare(tally);
    return {EloOfShare(share.Value), EloOfShare(share.Low), EloOfShare(share.High)};
}

double SprtRatio(const TTally& tally, double elo0, double elo1) {
    const double n = tally.Games();
    if (n == 0) return 0;
    // Half a win and half a loss more give a run of equal results a spread.
    const double wins = tally.Wins + 0.5;
    const double losses = tally.Losses + 0.5;
    // The two added halves make one more game, hence n + 1.
    const double share = (wins + 0.5 * tally.Draws) / (n + 1);
    const double variance =
        (wins * std::pow(1 - share, 2) + tally.Draws * std::pow(0.5 - share, 2) + losses * std::pow(share, 2)) /
        (n + 1);
    const double s0 = ShareOfElo(elo0);
    const double s1 = ShareOfElo(elo1);
    // Positive when the share lies above the midpoint of s0 and s1, if elo1 is the larger.
    return n * (s1 - s0) * (2 * share - s0 - s1) / (2 * variance);
}

TSprtVerdict SprtVerdict(const TTally& tally, double elo0, double elo1) {
    const double ratio = SprtRatio(tally, elo0, elo1);
    if (ratio >= kSprtBound) return TSprtVerdict::AcceptsElo1;
    if (ratio <= -kSprtBound) return TSprtVerdict::AcceptsElo0;
    return TSprtVerdict::Open;
}
