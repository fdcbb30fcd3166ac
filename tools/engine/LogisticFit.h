#pragma once

#include <vector>

// Samples of a logistic model: the chance of a result 1 is
// sigmoid(c · x) for a sample's values x, Width of them a sample.
struct TLogisticSamples {
    int Width = 0;
    std::vector<double> Values;   // Width per sample, one sample after another
    std::vector<double> Results;  // 1, 0 or 0.5 for a draw
};

// The logistic loss (cross-entropy) of coefficients c on each sample, and
// its mean.
std::vector<double> LogisticLosses(const TLogisticSamples& samples, const std::vector<double>& c);
double LogisticLoss(const TLogisticSamples& samples, const std::vector<double>& c);

// The coefficients of least loss, by Newton's method from start, with a
// slight pull toward start that keeps a fit on a few games finite.
std::vector<double> FitLogistic(const TLogisticSamples& samples, std::vector<double> start);
