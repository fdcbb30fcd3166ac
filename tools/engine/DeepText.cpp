/*
 * Writes the deep player's progress and final choice as text or JSON, one line a call with its
 * newline. Scores come in hundredths of a ball, and a game seen to its end has kDecidedScore added
 * on the winning side or taken off on the losing one, which is undone here before printing.
 */
#include "DeepText.h"

#include "Evaluation.h"
#include "MoveText.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Decimal(int hundredths) {
    char text[32];
    // A score of 250 prints as 2.5 and -130 as -1.3.
    std::snprintf(text, sizeof text, "%.1f", hundredths / 100.0);
    return text;
}

// The balls as a JSON number, with the game's end as its own member.
std::string JsonBalls(int score) {
    if (!IsDecided(score)) return "\"balls\":" + Decimal(score);
    const bool won = score > 0;
    // A won score of kDecidedScore + 300 gives 3.0, and a lost one of -kDecidedScore - 300 gives
    // -3.0.
    return "\"balls\":" + Decimal(score - (won ? kDecidedScore : -kDecidedScore)) + ",\"end\":\"" +
           (won ? "won" : "lost") + "\"";
}

std::string JsonLine(const TBoardMasks& m, const std::vector<TMove>& line) {
    std::string text = "[";
    // The text holds just the bracket before the first move, so that move gets no comma; an empty
    // line gives [].
    for (TMove move : line) text += (text.size() > 1 ? ",\"" : "\"") + MoveText(m, move) + "\"";
    return text + "]";
}

}  // namespace

std::string BallsText(int score) {
    if (!IsDecided(score)) return Decimal(score);
    const bool won = score > 0;
    return Decimal(score - (won ? kDecidedScore : -kDecidedScore)) + (won ? " won" : " lost");
}

std::string InfoLine(const TBoardMasks& m, const TDepthInfo& info, TDeepTextStyle style) {
    // At least 1, or a search too quick to measure would divide by zero below.
    const std::int64_t micros = std::max<std::int64_t>(info.Microseconds, 1);
    // Multiplying comes first to keep the fraction: 5000 nodes in 20000 microseconds give 250000 a
    // second, where 5000 / 20000 would already be 0.
    const std::uint64_t nps = info.Nodes * 1000000 / static_cast<std::uint64_t>(micros);
    const std::string depth = std::to_string(info.Depth);
    const std::string rank = std::to_string(info.Rank);
    if (style.Json)
        return "{\"depth\":" + depth + (style.Ranked ? ",\"multipv\":" + rank : "") +
               ",\"score\":" + std::to_string(info.Score) + "," + JsonBalls(info.Score) +
               ",\"nodes\":" + std::to_string(info.Nodes) + ",\"nps\":" + std::to_string(nps) +
               ",\"time\":" + std::to_string(micros / 1000) + ",\"pv\":" + JsonLine(m, info.Line) + "}\n";
    return "info depth " + depth + (style.Ranked ? " multipv " + rank : "") + " score " + std::to_string(info.Score) +
           " balls " + BallsText(info.Score) + " nodes " + std::to_string(info.Nodes) + " nps " + std::to_string(nps) +
           " time " + std::to_string(micros / 1000) + " pv " + LineText(m, info.Line) + "\n";
}

std::string ChoiceLine(const TBoardMasks& m, const TDeepChoice& choice, TDeepTextStyle style) {
    if (style.Json)
        return choice.Found ? "{\"move\":\"" + MoveText(m, choice.Move) +
                                  "\",\"score\":" + std::to_string(choice.Score) + "," + JsonBalls(choice.Score) + "}\n"
                            : "{\"move\":null}\n";
    return choice.Found ? "move " + MoveText(m, choice.Move) + " value " + std::to_string(choice.Score) + " balls " +
                              BallsText(choice.Score) + "\n"
                        : "move none\n";
}
