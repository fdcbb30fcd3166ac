#include "Commands.h"
#include "Evaluation.h"
#include "GameFile.h"
#include "LabelledPositions.h"
#include "LogisticFit.h"
#include "Options.h"
#include "PositionReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

// Fits the weighted evaluation's weights to saved games: each position's
// terms against its game's result for the side to move, by the logistic
// loss of sigmoid(K * score in balls).
namespace {

// The random plies of the runner's openings and two more, alike in every
// game and far from the positions the search weighs.
constexpr int kDefaultSkip = 8;
constexpr int kTermCount = 4;

// Each folder once, however often and however it is named.
std::vector<std::string> DistinctFolders(const std::vector<std::string>& folders) {
    std::vector<std::string> distinct;
    std::vector<std::filesystem::path> seen;
    for (const std::string& folder : folders) {
        std::error_code error;
        std::filesystem::path path = std::filesystem::weakly_canonical(folder, error);
        if (error) path = folder;
        if (std::find(seen.begin(), seen.end(), path) != seen.end()) continue;
        seen.push_back(path);
        distinct.push_back(folder);
    }
    return distinct;
}

// The .zolvex files of each folder in name order, so the sums and so the
// fit come out the same on every run; two by two the pairs match --save
// wrote, games 1 and 2 from one opening, 3 and 4 from the next.
std::vector<std::vector<std::string>> GamePairs(const std::vector<std::string>& folders) {
    std::vector<std::vector<std::string>> pairs;
    for (const std::string& folder : DistinctFolders(folders)) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            Fail("tune: " + Quoted(folder) + ": expected a folder of game files, found " +
                 (std::filesystem::exists(folder, error) ? "a file" : "nothing"));
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".zolvex") found.push_back(entry.path().string());
        if (error) Fail("tune: " + Quoted(folder) + ": " + error.message());
        if (found.empty()) Fail("tune: " + Quoted(folder) + ": expected .zolvex game files, found none");
        std::sort(found.begin(), found.end());
        for (std::size_t k = 0; k < found.size(); k += 2)
            pairs.push_back({found.begin() + static_cast<std::ptrdiff_t>(k),
                             found.begin() + static_cast<std::ptrdiff_t>(std::min(k + 2, found.size()))});
    }
    return pairs;
}

// The positions of every other pair: the games of a pair share their
// opening, so a pair is never split between the halves.
struct THalf {
    TLabelledPositions Data;
    std::vector<std::size_t> PairEnds;  // the positions so far at each pair's end
    int Games = 0;
};

std::vector<double> TermValues(const TEvaluationTerms& t) {
    return {double(t.Material), double(t.Swing), double(t.OwnExposed), double(t.OtherExposed)};
}

using TWeightsOfSize = std::function<const TEvaluationWeights&(int size)>;

// Each position's score in balls under the weights of its size, for
// fitting K alone.
TLogisticSamples ScoreSamples(const TLabelledPositions& data, const TWeightsOfSize& weights) {
    TLogisticSamples samples{1, {}, data.Results};
    for (std::size_t k = 0; k < data.Terms.size(); ++k)
        samples.Values.push_back(double(WeightedScore(data.Terms[k], weights(data.Sizes[k]))) / kBallScore);
    return samples;
}

struct TMeanWithError {
    double Mean;
    double Error;
};

// The mean of one value for each position, with its standard error from
// the spread of the pairs' sums: positions of one game go together.
TMeanWithError PairClusteredMean(const std::vector<double>& values, const std::vector<std::size_t>& pairEnds) {
    const double count = static_cast<double>(values.size());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
    double spread = 0;
    std::size_t begin = 0;
    for (std::size_t end : pairEnds) {
        double sum = 0;
        for (std::size_t k = begin; k < end; ++k) sum += values[k] - mean;
        spread += sum * sum;
        begin = end;
    }
    const double pairs = static_cast<double>(pairEnds.size());
    return {mean, std::sqrt(pairs / (pairs - 1) * spread) / count};
}

// K fitted on one half for some weights, its loss there and each held-out
// position's loss at that K.
struct TScaleFit {
    double Scale;
    double Loss;
    std::vector<double> HeldOutLosses;
};
TScaleFit FitScale(const THalf& fit, const THalf& heldOut, const TWeightsOfSize& weights) {
    const TLogisticSamples samples = ScoreSamples(fit.Data, weights);
    const std::vector<double> scale = FitLogistic(samples, {1});
    return {scale[0], LogisticLoss(samples, scale), LogisticLosses(ScoreSamples(heldOut.Data, weights), scale)};
}

// The terms' coefficients fitted together from K and the weights as they
// are, as weights in hundredths of a ball.
TEvaluationWeights FitWeights(const TLabelledPositions& data, double scale, const TEvaluationWeights& start) {
    TLogisticSamples samples{kTermCount, {}, data.Results};
    for (const TEvaluationTerms& terms : data.Terms) {
        const std::vector<double> values = TermValues(terms);
        samples.Values.insert(samples.Values.end(), values.begin(), values.end());
    }
    const std::vector<double> startValues = TermValues({kBallScore, start.Swing, start.OwnExposed, start.OtherExposed});
    std::vector<double> from;
    for (double value : startValues) from.push_back(scale * value / kBallScore);
    const std::vector<double> c = FitLogistic(samples, from);
    if (c[0] <= 0) Fail("tune: these games do not show more balls winning more often; fitted no weights");
    const auto hundredths = [&](double coefficient) { return int(std::lround(kBallScore * coefficient / c[0])); };
    return {hundredths(c[1]), hundredths(c[2]), hundredths(c[3])};
}

std::string WeightsText(const TEvaluationWeights& w) {
    return "swing " + std::to_string(w.Swing) + " own-exposed " + std::to_string(w.OwnExposed) + " other-exposed " +
           std::to_string(w.OtherExposed);
}

std::string FitLine(const std::string& label, const std::string& weights, const TScaleFit& fit,
                    const TMeanWithError& heldOut) {
    char numbers[120];
    std::snprintf(numbers, sizeof numbers, " scale %.4f loss %.6f held-out %.6f (%.6f)\n", fit.Scale, fit.Loss,
                  heldOut.Mean, heldOut.Error);
    return label + " " + weights + numbers;
}

THalf& HalfOfPair(std::size_t pair, THalf& fit, THalf& heldOut) { return pair % 2 == 0 ? fit : heldOut; }

}  // namespace

int RunTune(const std::vector<std::string>& args, std::ostream& out) {
    TArguments words(args, "tune");
    std::optional<int> skip;
    std::vector<std::string> folders;
    ReadOptions(words, {NumberOption("--skip", skip, kPliesRange)},
                [&](const std::string& word) { folders.push_back(word); });
    if (folders.empty()) Fail("tune: expected a DIR of game files");
    const int skipped = skip.value_or(kDefaultSkip);
    const std::vector<std::vector<std::string>> pairs = GamePairs(folders);
    THalf fit;
    THalf heldOut;
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
        THalf& half = HalfOfPair(pair, fit, heldOut);
        for (const std::string& file : pairs[pair])
            AddLabelledPositions(RecordOfFile(LoadGameFile(file), Quoted(file)), skipped, half.Data);
        half.Games += static_cast<int>(pairs[pair].size());
        half.PairEnds.push_back(half.Data.Results.size());
    }
    const std::size_t positions = fit.Data.Results.size() + heldOut.Data.Results.size();
    if (positions == 0) Fail("tune: the games have no positions past the plies skipped");
    Send(out, "games " + std::to_string(fit.Games + heldOut.Games) + " positions " + std::to_string(positions) +
                  " skipped plies " + std::to_string(skipped) + "\n");
    const auto allDrawn = [](const THalf& half) {
        return std::all_of(half.Data.Results.begin(), half.Data.Results.end(), [](double r) { return r == 0.5; });
    };
    if (allDrawn(fit) && allDrawn(heldOut)) Fail("tune: the games are all drawn; a fit needs games won and lost");
    // Two pairs held out at the least, for a spread.
    if (pairs.size() < 4)
        Fail("tune: expected games of 4 pairs at the least, half fitted on and half held out, found " +
             std::to_string(pairs.size()));
    if (allDrawn(fit))
        Fail("tune: the games fitted on, every other pair, are all drawn; a fit needs games won and lost");
    if (heldOut.Data.Results.empty()) Fail("tune: the games held out have no positions past the plies skipped");
    Send(out, "fit on " + std::to_string(fit.Games) + " games " + std::to_string(fit.Data.Results.size()) +
                  " positions, held out " + std::to_string(heldOut.Games) + " games " +
                  std::to_string(heldOut.Data.Results.size()) + " positions\n");

    std::string played;
    for (int size : std::set<int>(fit.Data.Sizes.begin(), fit.Data.Sizes.end()))
        played +=
            (played.empty() ? "size " : " size ") + std::to_string(size) + " " + WeightsText(EvaluationWeights(size));
    const TScaleFit before = FitScale(fit, heldOut, EvaluationWeights);
    const TMeanWithError beforeHeldOut = PairClusteredMean(before.HeldOutLosses, heldOut.PairEnds);
    Send(out, FitLine("before", played, before, beforeHeldOut));

    const TEvaluationWeights tuned = FitWeights(fit.Data, before.Scale, kTunedWeights);
    const TScaleFit after = FitScale(fit, heldOut, [&](int) -> const TEvaluationWeights& { return tuned; });
    const TMeanWithError afterHeldOut = PairClusteredMean(after.HeldOutLosses, heldOut.PairEnds);
    std::vector<double> gains;
    for (std::size_t k = 0; k < after.HeldOutLosses.size(); ++k)
        gains.push_back(before.HeldOutLosses[k] - after.HeldOutLosses[k]);
    const TMeanWithError gain = PairClusteredMean(gains, heldOut.PairEnds);
    char gainText[120];
    std::snprintf(gainText, sizeof gainText, "held-out gain %.6f (%.6f)\n", gain.Mean, gain.Error);
    if (gain.Mean <= 0) {
        Send(out, gainText);
        Fail("tune: the fitted weights (" + WeightsText(tuned) +
             ") do not lower the loss on the held-out games below the weights played; gave no weights");
    }
    Send(out, FitLine("after", WeightsText(tuned), after, afterHeldOut) + gainText);
    return 0;
}
