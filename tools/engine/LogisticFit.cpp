/*
 * Fits the coefficients of a logistic model by Newton's method with step halving. FitLogistic
 * builds the gradient and curvature of the mean loss plus the pull, has Solve turn them into a
 * step, and accepts it only if PulledLoss drops. The loss it compares comes through LogisticLoss,
 * so the sums in FitLogistic must stay the derivatives of what LogisticLosses computes. start
 * needs samples.Width entries, since samples are indexed by its length in one place and by Width
 * in the other.
 */
#include "LogisticFit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

namespace {

// Per squared unit of a coefficient's distance from the start; the data's
// own curvature is some 10^4 times larger on a few thousand positions.
constexpr double kPull = 1e-4;
constexpr int kMaxSteps = 100;

// log(1 + e^z), without overflow for large z.
double SoftPlus(double z) { return std::max(z, 0.0) + std::log1p(std::exp(-std::abs(z))); }

double Dot(const double* x, const std::vector<double>& c) {
    double sum = 0;
    for (std::size_t i = 0; i < c.size(); ++i) sum += x[i] * c[i];
    return sum;
}

// Halving kPull here makes its derivative kPull * (c - start) and its second derivative kPull, the
// terms FitLogistic starts from.
double PulledLoss(const TLogisticSamples& samples, const std::vector<double>& c, const std::vector<double>& start) {
    double pull = 0;
    for (std::size_t i = 0; i < c.size(); ++i) pull += (c[i] - start[i]) * (c[i] - start[i]);
    return LogisticLoss(samples, c) + kPull / 2 * pull;
}

// Solves a x = b for a small symmetric positive definite a (row-major),
// by elimination with partial pivoting.
std::vector<double> Solve(std::vector<double> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row)
            if (std::abs(a[row * n + col]) > std::abs(a[pivot * n + col])) pivot = row;
        for (std::size_t k = 0; k < n; ++k) std::swap(a[col * n + k], a[pivot * n + k]);
        std::swap(b[col], b[pivot]);
        for (std::size_t row = col + 1; row < n; ++row) {
            const double factor = a[row * n + col] / a[col * n + col];
            for (std::size_t k = col; k < n; ++k) a[row * n + k] -= factor * a[col * n + k];
            b[row] -= factor * b[col];
        }
    }
    std::vector<double> x(n);
    // Back substitution runs from the last row up, since each x needs those after it; the test
    // compares before decrementing, so the unsigned index still reaches 0.
    for (std::size_t row = n; row-- > 0;) {
        double sum = b[row];
        for (std::size_t k = row + 1; k < n; ++k) sum -= a[row * n + k] * x[k];
        x[row] = sum / a[row * n + row];
    }
    return x;
}

}  // namespace

std::vector<double> LogisticLosses(const TLogisticSamples& samples, const std::vector<double>& c) {
    std::vector<double> losses;
    losses.reserve(samples.Results.size());
    for (std::size_t s = 0; s < samples.Results.size(); ++s) {
        const double z = Dot(&samples.Values[s * samples.Width], c);
        // This is -log p for result 1 and -log(1 - p) for 0, without forming p: at z = 0 each
        // costs log 2, about 0.693.
        losses.push_back(SoftPlus(z) - samples.Results[s] * z);
    }
    return losses;
}

double LogisticLoss(const TLogisticSamples& samples, const std::vector<double>& c) {
    const std::vector<double> losses = LogisticLosses(samples, c);
    return std::accumulate(losses.begin(), losses.end(), 0.0) / static_cast<double>(losses.size());
}

std::vector<double> FitLogistic(const TLogisticSamples& samples, std::vector<double> start) {
    const std::size_t n = start.size();
    const double count = static_cast<double>(samples.Results.size());
    std::vector<double> c = start;
    double loss = PulledLoss(samples, c, start);
    for (int step = 0; step < kMaxSteps; ++step) {
        std::vector<double> gradient(n);
        std::vector<double> curvature(n * n);
        for (std::size_t i = 0; i < n; ++i) {
            gradient[i] = kPull * (c[i] - start[i]);
            // A column of zeros in the samples would make the matrix singular; the pull on the
            // diagonal keeps it positive definite, as Solve requires.
            curvature[i * n + i] = kPull;
        }
        for (std::size_t s = 0; s < samples.Results.size(); ++s) {
            const double* x = &samples.Values[s * n];
            const double p = 1 / (1 + std::exp(-Dot(x, c)));
            for (std::size_t i = 0; i < n; ++i) {
                gradient[i] += (p - samples.Results[s]) * x[i] / count;
                for (std::size_t k = 0; k < n; ++k) curvature[i * n + k] += p * (1 - p) * x[i] * x[k] / count;
            }
        }
        const std::vector<double> newton = Solve(curvature, gradient);
        // Halved until the loss falls: far from the least a full step can overshoot.
        std::vector<double> next;
        double nextLoss = loss;
        // The lengths run 1, 0.5, 0.25 and so on for at most 20 tries, each measured from c and
        // not from the last try.
        for (double length = 1; length > 1e-6 && nextLoss >= loss; length /= 2) {
            next = c;
            for (std::size_t i = 0; i < n; ++i) next[i] -= length * newton[i];
            nextLoss = PulledLoss(samples, next, start);
        }
        // No tried length lowered the loss, so c is kept.
        if (nextLoss >= loss) return c;
        const bool settled = loss - nextLoss < 1e-12;
        c = std::move(next);
        loss = nextLoss;
        if (settled) return c;
    }
    return c;
}
