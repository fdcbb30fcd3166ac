#include "BoardSizes.h"
#include "Commands.h"
#include "GameFile.h"
#include "MatchOpenings.h"
#include "MatchPlayer.h"
#include "MatchScore.h"
#include "Options.h"
#include "PositionPlay.h"
#include "Zobrist.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace {

constexpr int kDefaultMoveCap = 1000;
// Random plies enough that pairs start apart, few enough that the players
// decide the games.
constexpr int kDefaultOpeningPlies = 4;
// A game ends, by its balls as they stand, once a position comes the third
// time with the same side to move.
constexpr int kCycleRepeats = 3;

enum class TGameEnd { Over, MoveCap, Cycle };

struct TGameOutcome {
    bool AIsRed = true;
    int Red = 0;
    int Blue = 0;
    int Moves = 0;  // the opening's included
    TGameEnd End = TGameEnd::Over;
    std::uint64_t Hash = 0;
    TGameRecord Record;
};

struct TMatchSettings {
    TPlayerChoice A;
    TPlayerChoice B;
    int Size = kDefaultBoardSize;
    int Games = 2;
    int MoveCap = kDefaultMoveCap;
    int Jobs = 1;
    std::uint64_t Seed = 1;
    TGtpTimes GtpTimes;
    std::optional<std::string> SaveDir;
    std::optional<std::pair<double, double>> Sprt;
};

std::uint64_t HashStep(std::uint64_t hash, std::uint64_t value) { return (hash ^ value) * 1099511628211ULL; }

std::uint64_t HashStep(std::uint64_t hash, TMove move) { return HashStep(HashStep(hash, move.From), move.To); }

int BallCount(const TPosition& position) { return position.Balls[csRed].Count() + position.Balls[csBlue].Count(); }

// Game index plays its pair's opening; a is red in the first game of each
// pair and blue in the second.
TGameOutcome PlayGame(const TMatchSettings& settings, const TOpening& opening, int index, TMatchPlayer& a,
                      TMatchPlayer& b) {
    TGameOutcome outcome;
    outcome.AIsRed = index % 2 == 0;
    TMatchPlayer* players[2] = {outcome.AIsRed ? &a : &b, outcome.AIsRed ? &b : &a};
    TGameRecord& record = outcome.Record;
    record.Layout = opening.Layout;
    record.First = opening.First;
    record.Engines = {EngineName(outcome.AIsRed ? settings.A : settings.B, settings.GtpTimes.ThinkMs),
                      EngineName(outcome.AIsRed ? settings.B : settings.A, settings.GtpTimes.ThinkMs)};
    TPosition position = opening.Layout;
    TCellState side = opening.First;
    outcome.Hash = HashStep(14695981039346656037ULL, TZobristKeys::Get().Of(position, side));
    // How often each position came since the last clone: only a jump keeps
    // the ball count and so can come back to a position.
    std::unordered_map<std::uint64_t, int> sinceClone;
    int repeats = ++sinceClone[TZobristKeys::Get().Of(position, side)];
    const auto play = [&](TMove move, const TMoveNote& note) {
        const int balls = BallCount(position);
        PlayMove(position, side, move);
        const TBoardMasks& m = *position.Masks;
        record.Moves.push_back({m.Addr(move.From), m.Addr(move.To)});
        record.Notes.push_back(note);
        outcome.Hash = HashStep(outcome.Hash, move);
        ++outcome.Moves;
        side = Opponent(side);
        if (BallCount(position) != balls) sinceClone.clear();
        repeats = ++sinceClone[TZobristKeys::Get().Of(position, side)];
    };
    for (TMove move : opening.Moves) play(move, {});
    const std::uint64_t tieSeed = settings.Seed * 1000003 + static_cast<std::uint64_t>(index);
    for (TMatchPlayer* player : players) player->NewGame(position, side, tieSeed);
    while (CanMove(position, side)) {
        if (outcome.Moves >= settings.MoveCap) {
            outcome.End = TGameEnd::MoveCap;
            break;
        }
        if (repeats >= kCycleRepeats) {
            outcome.End = TGameEnd::Cycle;
            break;
        }
        const auto started = std::chrono::steady_clock::now();
        TMatchPlayer::TChosen chosen = players[side]->Choose(position, side);
        chosen.Note.Ms = static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
        players[Opponent(side)]->Heard(side, chosen.Move);
        play(chosen.Move, chosen.Note);
    }
    if (outcome.End == TGameEnd::Over) FillEmpty(position, Opponent(side));
    outcome.Red = position.Balls[csRed].Count();
    outcome.Blue = position.Balls[csBlue].Count();
    return outcome;
}

// +1 when a won, -1 when b won, 0 for a draw.
int ResultForA(const TGameOutcome& game) {
    // Seen from a: if a is blue and the game ends red 20, blue 41, the lead is 21 and the result
    // +1.
    const int lead = game.AIsRed ? game.Red - game.Blue : game.Blue - game.Red;
    return lead > 0 ? 1 : lead < 0 ? -1 : 0;
}

std::string GameLine(int index, const TGameOutcome& game) {
    const int result = ResultForA(game);
    char text[200];
    std::snprintf(text, sizeof text, "game %d a %s red %d blue %d moves %d%s winner %s hash %016" PRIx64 "\n",
                  index + 1, game.AIsRed ? "red" : "blue", game.Red, game.Blue, game.Moves,
                  game.End == TGameEnd::MoveCap ? " capped"
                  : game.End == TGameEnd::Cycle ? " cycle"
                                                : "",
                  result > 0   ? "a"
                  : result < 0 ? "b"
                               : "none",
                  game.Hash);
    return text;
}

std::string Signed(double value) {
    if (std::isinf(value)) return value > 0 ? "+inf" : "-inf";
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", value);
    return text;
}

std::string SummaryLines(const TTally& tally) {
    const TInterval share = ScoreShare(tally);
    const TInterval elo = EloDifference(tally);
    const auto& p = tally.Pairs;
    char text[400];
    std::snprintf(text, sizeof text,
                  "score a %d b %d draw %d games %d\n"
                  "pairs %d a 2-0 %d 1.5-0.5 %d 1-1 %d 0.5-1.5 %d 0-2 %d\n"
                  "share a %.1f %% (95 %%: %.1f to %.1f)\n",
                  tally.Wins, tally.Losses, tally.Draws, tally.Games(), tally.PairCount(), p[4], p[3], p[2], p[1], p[0],
                  100 * share.Value, 100 * share.Low, 100 * share.High);
    return text + ("elo a " + Signed(elo.Value) + " (95 %: " + Signed(elo.Low) + " to " + Signed(elo.High) + ")\n");
}

// Games that end without a winner of the rules, when there are any.
std::string CutShortLine(int capped, int cycles) {
    if (capped == 0 && cycles == 0) return {};
    return "cut short " + std::to_string(capped) + " at the move cap " + std::to_string(cycles) +
           " by a repeated position\n";
}

// Games whose moves an earlier game played: the players depend on no clock
// and the openings came round again.
std::string RepeatLine(std::vector<std::uint64_t> hashes) {
    std::sort(hashes.begin(), hashes.end());
    const auto distinct = std::unique(hashes.begin(), hashes.end()) - hashes.begin();
    const auto repeats = static_cast<std::ptrdiff_t>(hashes.size()) - distinct;
    if (repeats == 0) return {};
    return "warning: " + std::to_string(repeats) + " of " + std::to_string(hashes.size()) +
           " games repeat an earlier game move for move; the interval counts them as if they were new\n";
}

// Written beside its final name and renamed over it once whole, so a full
// disk or a lost write leaves no cut-off game for tune to read.
void SaveGame(const std::string& dir, int index, const TGameRecord& record) {
    char name[32];
    std::snprintf(name, sizeof name, "game-%05d.zolvex", index + 1);
    const std::filesystem::path path = std::filesystem::path(dir) / name;
    std::string temporary = path.string() + ".partial-XXXXXX";
    const auto failed = [&](int error) {
        Fail("--save: cannot write " + Quoted(path.string()) + ": " + std::strerror(error));
    };
    const int fd = mkstemp(temporary.data());
    if (fd < 0) failed(errno);
    const std::string text = GameFileText(record);
    // mkstemp's 0600 would hide the games from others, unlike a file made afresh.
    int error = fchmod(fd, 0644) != 0 ? errno : 0;
    for (std::size_t done = 0; done < text.size() && !error;) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno != EINTR) error = errno;
        if (wrote > 0) done += static_cast<std::size_t>(wrote);
    }
    if (!error && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        unlink(temporary.c_str());
        failed(error);
    }
}

// Games are handed out in order to the jobs and reported in order, so the
// output is the same for any number of jobs when the players are. Each
// game is summed into the tally as it is reported and then let go.
class TMatch {
public:
    TMatch(const TMatchSettings& settings, TMatchOpenings openings, std::ostream& out)
        : settings_(settings), openings_(std::move(openings)), out_(out) {}

    int Run() {
        std::vector<std::thread> jobs;
        for (int k = 0; k < std::min(settings_.Jobs, settings_.Games); ++k) jobs.emplace_back([this] { Job(); });
        for (std::thread& job : jobs) job.join();
        // The games finished before a fault still count.
        Send(out_, SummaryLines(tally_) + CutShortLine(capped_, cycles_) + RepeatLine(std::move(hashes_)));
        if (failure_) std::rethrow_exception(failure_);
        if (settings_.Sprt) {
            const double ratio = SprtRatio(tally_, settings_.Sprt->first, settings_.Sprt->second);
            const TSprtVerdict verdict = SprtVerdict(tally_, settings_.Sprt->first, settings_.Sprt->second);
            char text[160];
            std::snprintf(text, sizeof text, "sprt llr %.2f bounds %.2f %.2f %s\n", ratio, -kSprtBound, kSprtBound,
                          verdict == TSprtVerdict::AcceptsElo1   ? "accepts elo1"
                          : verdict == TSprtVerdict::AcceptsElo0 ? "accepts elo0"
                                                                 : "open");
            Send(out_, text);
        }
        return 0;
    }

private:
    struct TTakenGame {
        int Index;
        TOpening Opening;
    };

    // The next game and its opening, made as the game starts.
    std::optional<TTakenGame> Take() {
        std::lock_guard lock(takeMutex_);
        if (stop_ || next_ >= settings_.Games) return std::nullopt;
        const int index = next_++;
        return TTakenGame{index, openings_.ForPair(index / 2)};
    }

    // The players come with the job's first game: a job that gets none
    // starts no engine.
    void Job() {
        try {
            std::unique_ptr<TMatchPlayer> a;
            std::unique_ptr<TMatchPlayer> b;
            while (std::optional<TTakenGame> game = Take()) {
                if (!a) a = MakePlayer(settings_.A, settings_.GtpTimes);
                if (!b) b = MakePlayer(settings_.B, settings_.GtpTimes);
                Report(game->Index, PlayGame(settings_, game->Opening, game->Index, *a, *b));
            }
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
            stop_ = true;
        }
    }

    // Reports every game that follows the last one reported, and stops
    // the match once the test decides, which it asks only at the end of a
    // pair.
    void Report(int index, TGameOutcome game) {
        std::lock_guard lock(mutex_);
        waiting_.emplace(index, std::move(game));
        while (!decided_ && !waiting_.empty() && waiting_.begin()->first == reported_) {
            const TGameOutcome next = std::move(waiting_.begin()->second);
            waiting_.erase(waiting_.begin());
            // A game that cannot be saved is not counted.
            if (settings_.SaveDir) SaveGame(*settings_.SaveDir, reported_, next.Record);
            Send(out_, GameLine(reported_, next));
            const int result = ResultForA(next);
            tally_.AddGame(result);
            if (reported_ % 2 == 0)
                pairOpened_ = result;
            else
                tally_.AddPair(pairOpened_, result);
            capped_ += next.End == TGameEnd::MoveCap;
            cycles_ += next.End == TGameEnd::Cycle;
            hashes_.push_back(next.Hash);
            ++reported_;
            if (settings_.Sprt && reported_ % 2 == 0 &&
                SprtVerdict(tally_, settings_.Sprt->first, settings_.Sprt->second) != TSprtVerdict::Open) {
                decided_ = true;
                stop_ = true;
            }
        }
    }

    const TMatchSettings& settings_;
    std::mutex takeMutex_;
    TMatchOpenings openings_;
    int next_ = 0;
    std::atomic<bool> stop_ = false;
    std::ostream& out_;
    std::mutex mutex_;
    std::map<int, TGameOutcome> waiting_;  // finished before an earlier one
    int reported_ = 0;
    bool decided_ = false;
    TTally tally_;
    int pairOpened_ = 0;  // a's result in the first game of the pair being reported
    int capped_ = 0;
    int cycles_ = 0;
    std::vector<std::uint64_t> hashes_;  // of the games reported, for the repeats
    std::exception_ptr failure_;
};

// The returned option refers to choice, which must outlive the parsing; its having a value shows
// that the option was already given.
TOption PlayerChoiceOption(std::string word, std::optional<TPlayerChoice>& choice) {
    return {std::move(word), [&choice](TArguments& words, const std::string& option) {
                words.Once(option, choice.has_value());
                choice = ParsePlayerChoice(option, words.ValueOf(option, "a player"));
            }};
}

const TWholeRange kJobsRange{1, 256, "a whole number from 1 to 256"};
const TWholeRange kMoveCapRange{1, 100000, "a whole number from 1 to 100000"};
const TWholeRange kEloRange{0, 2000, "a whole number from 0 to 2000"};

// ELO0 ELO1, each a whole number with an optional minus sign.
TOption SprtOption(std::optional<std::pair<double, double>>& sprt) {
    return {"--sprt", [&sprt](TArguments& words, const std::string& option) {
                words.Once(option, sprt.has_value());
                // Called once for each bound, taking the next word each time. The minus sign is
                // split off before DecimalValue and put back after the range check, so -50 is
                // checked as 50.
                const auto elo = [&] {
                    const std::string word = words.ValueOf(option, "ELO0 ELO1");
                    const bool negative = word.starts_with("-");
                    const auto n = DecimalValue(negative ? word.substr(1) : word);
                    if (!n || *n > kEloRange.High)
                        Fail(option + ": expected Elo from -2000 to 2000, found " + Quoted(word));
                    return negative ? -static_cast<double>(*n) : static_cast<double>(*n);
                };
                const double elo0 = elo();
                const double elo1 = elo();
                // The test compares two different hypotheses, so equal bounds are refused as well
                // as swapped ones.
                if (elo1 <= elo0) Fail(option + ": expected ELO1 above ELO0");
                sprt = std::pair{elo0, elo1};
            }};
}

}  // namespace

int RunMatch(const std::vector<std::string>& args, std::ostream& out) {
    TArguments words(args, "match");
    std::optional<TPlayerChoice> a, b;
    std::optional<int> size, games, moveCap, jobs, gtpThink, gtpTimeout;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> openingsText, saveDir;
    TMatchSettings settings;
    ReadOptions(
        words,
        {PlayerChoiceOption("--a", a), PlayerChoiceOption("--b", b), NumberOption("--size", size, kSizeRange),
         NumberOption("--games", games, kGamesRange), NumberOption("--max-moves", moveCap, kMoveCapRange),
         NumberOption("--jobs", jobs, kJobsRange), NumberOption("--seed", seed, kSeedRange),
         NumberOption("--gtp-think", gtpThink, kThinkRange), NumberOption("--gtp-timeout", gtpTimeout, kThinkRange),
         TextOption("--openings", openingsText, "random:K or FILE"), TextOption("--save", saveDir, "DIR"),
         SprtOption(settings.Sprt)},
        NoFile("match", "reads no file"));
    if (!a || !b) Fail("match: expected --a PLAYER and --b PLAYER");
    settings.A = *a;
    settings.B = *b;
    settings.Size = size.value_or(kDefaultBoardSize);
    settings.Games = games.value_or(2);
    if (settings.Games % 2 != 0)
        Fail("--games: expected an even number, the games being played in pairs, found " +
             std::to_string(settings.Games));
    settings.MoveCap = moveCap.value_or(kDefaultMoveCap);
    settings.Jobs = jobs.value_or(static_cast<int>(std::max(1U, std::thread::hardware_concurrency())));
    settings.Seed = seed.value_or(1);
    settings.GtpTimes.ThinkMs = gtpThink.value_or(0);
    settings.GtpTimes.TimeoutMs = gtpTimeout.value_or(settings.GtpTimes.TimeoutMs);
    settings.SaveDir = saveDir;
    if (saveDir) {
        std::error_code error;
        std::filesystem::create_directories(*saveDir, error);
        if (error) Fail("--save: cannot make " + Quoted(*saveDir) + ": " + error.message());
    }

    const std::string text = openingsText.value_or("random:" + std::to_string(kDefaultOpeningPlies));
    std::optional<TMatchOpenings> openings;
    if (text.starts_with("random:")) {
        const auto plies = DecimalValue(text.substr(7));
        if (!plies || *plies > kPliesRange.High)
            Fail("--openings: expected random:K with K " + kPliesRange.Expected + ", found " + Quoted(text));
        openings = TMatchOpenings::Random(settings.Size, static_cast<int>(*plies), settings.Seed * 7919);
    } else {
        openings = TMatchOpenings::FromFile(text, settings.Size);
    }
    return TMatch(settings, std::move(*openings), out).Run();
}
