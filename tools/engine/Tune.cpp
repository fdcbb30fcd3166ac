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
#include <optional>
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

// The .zolvex files of each folder, in name order, so the sums and so the
// fit come out the same on every run.
std::vector<std::string> GameFiles(const std::vector<std::string>& folders) {
    std::vector<std::string> files;
    for (const std::string& folder : folders) {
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
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

std::vector<double> TermValues(const TEvaluationTerms& t) {
    return {double(t.Material), double(t.Swing), double(t.OwnExposed), double(t.OtherExposed)};
}

// Each position's score in balls under weights, for fitting K alone.
TLogisticSamples ScoreSamples(const TLabelledPositions& data, const TEvaluationWeights& weights) {
    TLogisticSamples samples{1, {}, data.Results};
    for (const TEvaluationTerms& terms : data.Terms)
        samples.Values.push_back(double(WeightedScore(terms, weights)) / kBallScore);
    return samples;
}

struct TScaleFit {
    double Scale;
    double Loss;
};
TScaleFit FitScale(const TLabelledPositions& data, const TEvaluationWeights& weights) {
    const TLogisticSamples samples = ScoreSamples(data, weights);
    const std::vector<double> scale = FitLogistic(samples, {1});
    return {scale[0], LogisticLoss(samples, scale)};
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

std::string FitLine(const char* label, const TEvaluationWeights& w, const TScaleFit& fit) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, " scale %.4f loss %.6f\n", fit.Scale, fit.Loss);
    return std::string(label) + " swing " + std::to_string(w.Swing) + " own-exposed " + std::to_string(w.OwnExposed) +
           " other-exposed " + std::to_string(w.OtherExposed) + numbers;
}

}  // namespace

int RunTune(const std::vector<std::string>& args, std::ostream& out) {
    TArguments words(args, "tune");
    std::optional<int> skip;
    std::vector<std::string> folders;
    ReadOptions(words, {NumberOption("--skip", skip, kPliesRange)},
                [&](const std::string& word) { folders.push_back(word); });
    if (folders.empty()) Fail("tune: expected a DIR of game files");
    const int skipped = skip.value_or(kDefaultSkip);
    const std::vector<std::string> files = GameFiles(folders);
    TLabelledPositions data;
    for (const std::string& file : files)
        AddLabelledPositions(RecordOfFile(LoadGameFile(file), Quoted(file)), skipped, data);
    if (data.Results.empty()) Fail("tune: the games have no positions past the plies skipped");
    Send(out, "games " + std::to_string(files.size()) + " positions " + std::to_string(data.Results.size()) +
                  " skipped plies " + std::to_string(skipped) + "\n");
    const TScaleFit before = FitScale(data, kTunedWeights);
    Send(out, FitLine("before", kTunedWeights, before));
    const TEvaluationWeights tuned = FitWeights(data, before.Scale, kTunedWeights);
    Send(out, FitLine("after", tuned, FitScale(data, tuned)));
    return 0;
}
