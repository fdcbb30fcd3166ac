/*
 * Turns a player's text into a choice and a choice into one of three players behind the
 * TMatchPlayer interface: a level's move chooser, the deep search, or an outside engine spoken to
 * in text commands. A match calls NewGame once the opening is played, then Choose for the side to
 * move and Heard for the other side's player. The level and deep players can ignore Heard because
 * Choose hands them the whole position; the engine is told only the moves, so leaving out one call
 * would put it out of step.
 */
#include "MatchPlayer.h"

#include "Arguments.h"
#include "Engine.h"
#include "GtpEngine.h"
#include "ListedText.h"
#include "MoveText.h"
#include "PositionText.h"
#include "Zobrist.h"

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>

namespace {

const char* ColourWord(TCellState side) { return side == csRed ? "red" : "blue"; }

class TLevelPlayer : public TMatchPlayer {
public:
    explicit TLevelPlayer(int level) : kind_(PlayerKindOf(level)) {}
    void NewGame(const TPosition&, TCellState, std::uint64_t seed) override { random_.seed(seed); }
    void Heard(TCellState, TMove) override {}
    TChosen Choose(const TPosition& position, TCellState side) override {
        // The lambda gives ChooseMove a coin toss from the generator seeded in NewGame, so the
        // same seed and the same calls give the same tosses.
        const TChoice choice = ChooseMove(position, side, kind_, [this] { return random_() % 2 == 0; });
        const TBoardMasks& m = *position.Masks;
        // ChooseMove answers in cell addresses, which become the bit numbers that TMove holds.
        return {{static_cast<std::uint8_t>(m.Bit(choice.From)), static_cast<std::uint8_t>(m.Bit(choice.To))}, {}};
    }

private:
    TPlayerKind kind_;
    std::mt19937_64 random_;
};

class TDeepPlayer : public TMatchPlayer {
public:
    // limits is copied first, so players made from one choice each point at their own list.
    explicit TDeepPlayer(const TDeepLimits& limits) : limits_(limits) { limits_.Earlier = &earlier_; }
    TDeepPlayer(const TDeepPlayer&) = delete;  // the limits point at its own list
    TDeepPlayer& operator=(const TDeepPlayer&) = delete;
    void NewGame(const TPosition&, TCellState, std::uint64_t) override {
        // A match reuses its players from game to game, so what the search and the list hold of
        // the last game has to go.
        search_.Clear();
        earlier_.clear();
    }
    void Heard(TCellState, TMove) override {}
    // The positions it is asked about and those after its own moves are
    // all of the game's.
    TChosen Choose(const TPosition& position, TCellState side) override {
        // The key goes in before Think, so the search finds the present position as the last entry
        // of Earlier.
        earlier_.push_back(TZobristKeys::Get().Of(position, side));
        const TDeepChoice choice = search_.Think(position, side, limits_);
        TPosition after = position;
        PlayMove(after, side, choice.Move);
        earlier_.push_back(TZobristKeys::Get().Of(after, Opponent(side)));
        return {choice.Move, {choice.Score, choice.Depth, choice.Nodes, {}}};
    }

private:
    TDeepLimits limits_;
    TDeepSearch search_;
    std::vector<std::uint64_t> earlier_;  // the keys of the game's positions so far
};

class TGtpPlayer : public TMatchPlayer {
public:
    TGtpPlayer(const std::string& command, const TGtpTimes& times)
        : engine_(command, times.TimeoutMs), thinkMs_(times.ThinkMs) {
        if (thinkMs_ > 0) engine_.Ask("zolvex-think " + std::to_string(thinkMs_));
    }
    void NewGame(const TPosition& position, TCellState toMove, std::uint64_t) override {
        std::string columns;
        for (const std::string& column : ColumnsOfPosition(position)) columns += (columns.empty() ? "" : "/") + column;
        // Heard gets no position, so it writes moves with the masks kept here; NewGame must come
        // first.
        masks_ = position.Masks;
        engine_.Ask("boardsize " + std::to_string(position.Masks->Size()));
        engine_.Ask("setup " + columns + " " + ColourWord(toMove));
    }
    void Heard(TCellState side, TMove move) override {
        engine_.Ask(std::string("play ") + ColourWord(side) + " " + MoveText(*masks_, move));
    }
    TChosen Choose(const TPosition& position, TCellState side) override {
        const std::string answer = engine_.Ask(std::string("genmove ") + ColourWord(side), thinkMs_);
        std::istringstream words(answer);
        std::string from;
        std::string to;
        // Words after the second are ignored, and a shorter answer leaves from or to empty for
        // MoveOfText to judge.
        words >> from >> to;
        try {
            return {MoveOfText(position, side, from, to), {}};
        } catch (const std::invalid_argument& bad) {
            // A move that cannot be read becomes a fault of the engine that quotes its answer;
            // Fault must not return, as no move is returned after it.
            engine_.Fault("genmove answered " + Quoted(Escaped(answer)) + ": " + Escaped(bad.what()));
        }
    }

private:
    TGtpEngine engine_;
    int thinkMs_;
    const TBoardMasks* masks_ = nullptr;
};

}  // namespace

namespace {

// The parts after deep:, split at the colons: MS and then DEPTH by place,
// or NAME=VALUE for ms, depth, nodes and threads. MS and DEPTH 0 are no
// limit; one limit at least is needed.
TDeepLimits DeepLimitsOf(const std::string& rest, const std::function<void()>& bad) {
    TDeepLimits limits;
    std::vector<std::string> given;
    // The added colon keeps an empty last part: getline would read 500: as one part, but 500:: as
    // 500 and an empty one.
    std::istringstream parts(rest + ":");
    for (std::string part; std::getline(parts, part, ':');) {
        const std::size_t equals = part.find('=');
        const bool named = equals != std::string::npos;
        // 500:6 gives ms 500 and depth 6; a third bare part would be depth again and is refused as
        // a repeat.
        const std::string name = named ? part.substr(0, equals) : given.size() == 0 ? "ms" : "depth";
        const std::optional<std::uint64_t> value = DecimalValue(named ? part.substr(equals + 1) : part);
        // bad must not return, since value is read right after it.
        if (!value || std::find(given.begin(), given.end(), name) != given.end()) bad();
        given.push_back(name);
        const auto within = [&](const TWholeRange& range, std::uint64_t low) {
            if (*value < low || *value > range.High) bad();
            return *value;
        };
        if (name == "ms")
            limits.ThinkMs = static_cast<int>(within(kThinkRange, 0));
        else if (name == "depth")
            limits.Depth = static_cast<int>(within(kSearchDepthRange, 0));
        else if (name == "nodes")
            limits.Nodes = within(kNodesRange, kNodesRange.Low);
        else if (name == "threads")
            limits.Threads = static_cast<int>(within(kThreadsRange, kThreadsRange.Low));
        else
            bad();
    }
    // threads alone is refused here, as it bounds nothing.
    if (limits.ThinkMs == 0 && limits.Depth == 0 && limits.Nodes == 0) bad();
    return limits;
}

}  // namespace

TPlayerChoice ParsePlayerChoice(const std::string& option, const std::string& text) {
    const std::string expected =
        ListedText(kComputerLevelNumbers, ", ", ", ") +
        ", deep:MS, deep:MS:DEPTH (each part may also be ms=, depth=, nodes= or threads=N) or gtp:COMMAND";
    const auto bad = [&] { Fail(option + ": expected " + expected + ", found " + Quoted(text)); };
    TPlayerChoice choice;
    choice.Text = text;
    if (text.starts_with("gtp:")) {
        choice.Kind = TPlayerChoice::TKind::Gtp;
        choice.Command = text.substr(4);
        if (choice.Command.empty()) bad();
        return choice;
    }
    if (text.starts_with("deep:")) {
        choice.Kind = TPlayerChoice::TKind::Deep;
        choice.Limits = DeepLimitsOf(text.substr(5), bad);
        return choice;
    }
    const auto level = DecimalValue(text);
    if (!level || !IsComputerLevel(*level)) bad();
    choice.Level = static_cast<int>(*level);
    return choice;
}

std::unique_ptr<TMatchPlayer> MakePlayer(const TPlayerChoice& choice, const TGtpTimes& gtpTimes) {
    switch (choice.Kind) {
    case TPlayerChoice::TKind::Level: return std::make_unique<TLevelPlayer>(choice.Level);
    case TPlayerChoice::TKind::Deep: return std::make_unique<TDeepPlayer>(choice.Limits);
    case TPlayerChoice::TKind::Gtp: return std::make_unique<TGtpPlayer>(choice.Command, gtpTimes);
    }
    return nullptr;
}

// A deep player keeps the text it was given, so deep:500 and deep:ms=500 are named apart though
// they play by the same limits.
std::string EngineName(const TPlayerChoice& choice, int gtpThinkMs) {
    switch (choice.Kind) {
    case TPlayerChoice::TKind::Level: return "level " + std::to_string(choice.Level);
    case TPlayerChoice::TKind::Deep: return choice.Text;
    case TPlayerChoice::TKind::Gtp:
        return gtpThinkMs > 0 ? choice.Text + " zolvex-think " + std::to_string(gtpThinkMs) : choice.Text;
    }
    return {};
}
