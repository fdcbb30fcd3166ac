#include "MatchScore.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// Half the 95 % point of the chi-square distribution with one degree of
// freedom: the likelihood interval's bound on the log-likelihood drop.
constexpr double kHalfChiSquare95 = 1.9207294103470710;
constexpr int kBisections = 200;
constexpr double kInfinite = std::numeric_limits<double>::infinity();

double ShareOfElo(double elo) { return 1 / (1 + std::pow(10.0, -elo / 400)); }

// a's share of the points in a pair scored k half points.
double PairShare(int k) { return k / 4.0; }

double MeanShare(const std::array<int, 5>& pairs, int count) {
    double sum = 0;
    for (int k = 0; k < 5; ++k) sum += pairs[k] * PairShare(k);
    return sum / count;
}

}  // namespace

int TTally::PairCount() const {
    int count = 0;
    for (int n : Pairs) count += n;
    return count;
}

void TTally::AddGame(int resultForA) { (resultForA > 0 ? Wins : resultForA < 0 ? Losses : Draws) += 1; }

void TTally::AddPair(int firstForA, int secondForA) { ++Pairs[static_cast<std::size_t>(firstForA + secondForA + 2)]; }

// The largest likelihood of a pentanomial with mean share comes, by its
// dual, from the one-dimensional concave maximum over t of
// sum n_k log(1 + t (a_k - share)), t kept where every outcome, seen or
// not, keeps a weight of at least 0; at the edge an unseen outcome takes
// the weight the seen ones cannot.
double PairLogLikelihoodDrop(const std::array<int, 5>& pairs, double share) {
    int count = 0;
    for (int n : pairs) count += n;
    if (count == 0) return 0;
    const double mean = MeanShare(pairs, count);
    if (share <= 0 || share >= 1) {
        // Only pairs all lost (or all won) have such a share at all.
        const int edge = share <= 0 ? 0 : 4;
        return pairs[edge] == count ? 0 : kInfinite;
    }
    if (mean == share) return 0;
    const bool above = mean > share;
    double low = above ? 0 : -1 / (1 - share);
    double high = above ? 1 / share : 0;
    const auto slope = [&](double t) {
        double sum = 0;
        for (int k = 0; k < 5; ++k) {
            if (pairs[k] == 0) continue;
            const double d = PairShare(k) - share;
            const double weight = 1 + t * d;
            if (weight <= 0) return d > 0 ? kInfinite : -kInfinite;
            sum += pairs[k] * d / weight;
        }
        return sum;
    };
    // The slope falls from its start; the maximum is where it crosses 0,
    // or at the far edge if it never does.
    const double edge = above ? high : low;
    double t = edge;
    if ((above && slope(edge) < 0) || (!above && slope(edge) > 0)) {
        for (int step = 0; step < kBisections; ++step) {
            const double middle = (low + high) / 2;
            (slope(middle) > 0 ? low : high) = middle;
        }
        t = (low + high) / 2;
    }
    double drop = 0;
    for (int k = 0; k < 5; ++k)
        if (pairs[k] > 0) drop += pairs[k] * std::log(1 + t * (PairShare(k) - share));
    return drop;
}

TInterval ScoreShare(const TTally& tally) {
    const int count = tally.PairCount();
    if (count == 0) return {0.5, 0, 1};
    const double mean = MeanShare(tally.Pairs, count);
    // The drop grows away from the mean on either side, so each bound is
    // where it reaches the chi-square's.
    const auto bound = [&](double inside, double outside) {
        if (PairLogLikelihoodDrop(tally.Pairs, outside) <= kHalfChiSquare95) return outside;
        for (int step = 0; step < kBisections; ++step) {
            const double middle = (inside + outside) / 2;
            (PairLogLikelihoodDrop(tally.Pairs, middle) <= kHalfChiSquare95 ? inside : outside) = middle;
        }
        return (inside + outside) / 2;
    };
    return {mean, bound(mean, 0), bound(mean, 1)};
}

double EloOfShare(double share) {
    if (share <= 0) return -kInfinite;
    if (share >= 1) return kInfinite;
    return 400 * std::log10(share / (1 - share));  // an even share is +0, not -0
}

TInterval EloDifference(const TTally& tally) {
    const TInterval share = ScoreShare(tally);
    return {EloOfShare(share.Value), EloOfShare(share.Low), EloOfShare(share.High)};
}

double SprtRatio(const TTally& tally, double elo0, double elo1) {
    return PairLogLikelihoodDrop(tally.Pairs, ShareOfElo(elo0)) - PairLogLikelihoodDrop(tally.Pairs, ShareOfElo(elo1));
}

TSprtVerdict SprtVerdict(const TTally& tally, double elo0, double elo1) {
    const double ratio = SprtRatio(tally, elo0, elo1);
    if (ratio >= kSprtBound) return TSprtVerdict::AcceptsElo1;
    if (ratio <= -kSprtBound) return TSprtVerdict::AcceptsElo0;
    return TSprtVerdict::Open;
}
