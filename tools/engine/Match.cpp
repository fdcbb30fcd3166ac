#include "Commands.h"
#include "GameFile.h"
#include "MatchPlayer.h"
#include "MatchScore.h"
#include "Options.h"
#include "PositionPlay.h"
#include "PositionReader.h"
#include "PositionText.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

namespace {

constexpr int kDefaultMoveCap = 1000;

// Where a pair of games starts: the layout, the side to move first and the
// opening moves both games play before the players take over.
struct TOpening {
    TPosition Layout{5};
    TCellState First = csRed;
    std::vector<TMove> Moves;
};

struct TGameOutcome {
    bool AIsRed = true;
    int Red = 0;
    int Blue = 0;
    int Moves = 0;  // the opening's included
    bool Capped = false;
    std::uint64_t Hash = 0;
    TGameRecord Record;
};

struct TMatchSettings {
    TPlayerChoice A;
    TPlayerChoice B;
    int Size = 5;
    int Games = 2;
    int MoveCap = kDefaultMoveCap;
    int Jobs = 1;
    std::uint64_t Seed = 1;
    TGtpTimes GtpTimes;
    std::optional<std::string> SaveDir;
    std::optional<std::pair<double, double>> Sprt;
};

// Random plies from the default layout, drawn from the pair's own stream;
// a draw that ends the game is drawn again.
TOpening RandomOpening(int size, int plies, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    for (;;) {
        TOpening opening{StartingPosition(size), csRed, {}};
        TPosition p = opening.Layout;
        TCellState side = csRed;
        for (int k = 0; k < plies && CanMove(p, side); ++k) {
            TMoveList list;
            GenerateMoves(p, side, list);
            const TMove move = list.Moves[random() % static_cast<std::uint64_t>(list.Count)];
            PlayMove(p, side, move);
            opening.Moves.push_back(move);
            side = Opponent(side);
        }
        if (CanMove(p, side)) return opening;
    }
}

std::vector<TOpening> FileOpenings(const std::string& path, int size) {
    std::ifstream in(path);
    if (!in) Fail("--openings: cannot open " + Quoted(path));
    std::vector<TOpening> openings;
    const TInputStart start = ReadInputStart(in, Quoted(path));
    if (start.GameFile) {
        const TGameFileResult file = ReadGameFile(in, Quoted(path), start.Taken);
        const TGameRecord& record = RecordOfFile(file, Quoted(path));
        TOpening opening{record.Layout, record.First, {}};
        const TBoardMasks& m = *record.Layout.Masks;
        for (const TCellMove& move : record.Moves)
            opening.Moves.push_back(
                {static_cast<std::uint8_t>(m.Bit(move.From)), static_cast<std::uint8_t>(m.Bit(move.To))});
        openings.push_back(opening);
    } else {
        TPositionReader reader(in, Quoted(path), start.Taken);
        TPositionText text;
        while (reader.Next(text)) {
            const TPosition p = PositionOfColumns(text.Columns);
            if (!CanMove(p, csRed) || !CanMove(p, csBlue))
                Fail("--openings: a position of " + Quoted(path) + " has a side that cannot move");
            openings.push_back({p, csRed, {}});
        }
    }
    if (openings.empty()) Fail("--openings: " + Quoted(path) + " holds no position");
    for (const TOpening& opening : openings)
        if (opening.Layout.Masks->Size() != size)
            Fail("--openings: " + Quoted(path) + " holds a board of size " +
                 std::to_string(opening.Layout.Masks->Size()) + ", not " + std::to_string(size));
    return openings;
}

std::uint64_t HashStep(std::uint64_t hash, TMove move) {
    for (std::uint8_t byte : {move.From, move.To}) hash = (hash ^ byte) * 1099511628211ULL;
    return hash;
}

// Game index plays its pair's opening; a is red in the first game of each
// pair and blue in the second.
TGameOutcome PlayGame(const TMatchSettings& settings, const TOpening& opening, int index, TMatchPlayer& a,
                      TMatchPlayer& b) {
    TGameOutcome outcome;
    outcome.AIsRed = index % 2 == 0;
    TMatchPlayer* players[2] = {outcome.AIsRed ? &a : &b, outcome.AIsRed ? &b : &a};
    outcome.Record = {opening.Layout, opening.First, {TPlayerKind::Person, TPlayerKind::Person}, {}};
    outcome.Hash = 14695981039346656037ULL;
    TPosition position = opening.Layout;
    TCellState side = opening.First;
    const auto play = [&](TMove move) {
        PlayMove(position, side, move);
        const TBoardMasks& m = *position.Masks;
        outcome.Record.Moves.push_back({m.Addr(move.From), m.Addr(move.To)});
        outcome.Hash = HashStep(outcome.Hash, move);
        ++outcome.Moves;
        side = Opponent(side);
    };
    for (TMove move : opening.Moves) play(move);
    const std::uint64_t tieSeed = settings.Seed * 1000003 + static_cast<std::uint64_t>(index);
    for (TMatchPlayer* player : players) player->NewGame(position, side, tieSeed);
    while (CanMove(position, side)) {
        if (outcome.Moves >= settings.MoveCap) {
            outcome.Capped = true;
            break;
        }
        const TMove move = players[side]->Choose(position, side);
        players[Opponent(side)]->Heard(side, move);
        play(move);
    }
    if (!outcome.Capped) FillEmpty(position, Opponent(side));
    outcome.Red = position.Balls[csRed].Count();
    outcome.Blue = position.Balls[csBlue].Count();
    return outcome;
}

// +1 when a won, -1 when b won, 0 for a draw.
int ResultForA(const TGameOutcome& game) {
    const int lead = game.AIsRed ? game.Red - game.Blue : game.Blue - game.Red;
    return lead > 0 ? 1 : lead < 0 ? -1 : 0;
}

std::string GameLine(int index, const TGameOutcome& game) {
    const int result = ResultForA(game);
    char text[200];
    std::snprintf(text, sizeof text, "game %d a %s red %d blue %d moves %d%s winner %s hash %016" PRIx64 "\n",
                  index + 1, game.AIsRed ? "red" : "blue", game.Red, game.Blue, game.Moves,
                  game.Capped ? " capped" : "",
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
    char text[300];
    std::snprintf(text, sizeof text, "score a %d b %d draw %d games %d\nshare a %.1f %% (95 %%: %.1f to %.1f)\n",
                  tally.Wins, tally.Losses, tally.Draws, tally.Games(), 100 * share.Value, 100 * share.Low,
                  100 * share.High);
    return text + ("elo a " + Signed(elo.Value) + " (95 %: " + Signed(elo.Low) + " to " + Signed(elo.High) + ")\n");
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
// output is the same for any number of jobs when the players are.
class TMatch {
public:
    TMatch(const TMatchSettings& settings, std::vector<TOpening> openings, std::ostream& out)
        : settings_(settings), openings_(std::move(openings)), out_(out), done_(settings.Games) {}

    int Run() {
        std::vector<std::thread> jobs;
        for (int k = 0; k < settings_.Jobs; ++k) jobs.emplace_back([this] { Job(); });
        for (std::thread& job : jobs) job.join();
        // The games finished before a fault still count.
        Send(out_, SummaryLines(tally_));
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
    void Job() {
        try {
            std::unique_ptr<TMatchPlayer> a = MakePlayer(settings_.A, settings_.GtpTimes);
            std::unique_ptr<TMatchPlayer> b = MakePlayer(settings_.B, settings_.GtpTimes);
            for (int index; (index = next_++) < settings_.Games && !stop_;) {
                const TOpening& opening = openings_[static_cast<std::size_t>(index / 2) % openings_.size()];
                Report(index, PlayGame(settings_, opening, index, *a, *b));
            }
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!failure_) failure_ = std::current_exception();
            stop_ = true;
        }
    }

    // Reports every game that follows the last one reported, and stops
    // the match once the test decides.
    void Report(int index, TGameOutcome game) {
        std::lock_guard lock(mutex_);
        done_[static_cast<std::size_t>(index)] = std::move(game);
        while (reported_ < settings_.Games && done_[static_cast<std::size_t>(reported_)] && !decided_) {
            const TGameOutcome& next = *done_[static_cast<std::size_t>(reported_)];
            // A game that cannot be saved is not counted.
            if (settings_.SaveDir) SaveGame(*settings_.SaveDir, reported_, next.Record);
            Send(out_, GameLine(reported_, next));
            const int result = ResultForA(next);
            (result > 0 ? tally_.Wins : result < 0 ? tally_.Losses : tally_.Draws) += 1;
            ++reported_;
            if (settings_.Sprt &&
                SprtVerdict(tally_, settings_.Sprt->first, settings_.Sprt->second) != TSprtVerdict::Open) {
                decided_ = true;
                stop_ = true;
            }
        }
    }

    const TMatchSettings& settings_;
    std::vector<TOpening> openings_;
    std::ostream& out_;
    std::atomic<int> next_ = 0;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<std::optional<TGameOutcome>> done_;
    int reported_ = 0;
    bool decided_ = false;
    TTally tally_;
    std::exception_ptr failure_;
};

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
    settings.Size = size.value_or(5);
    settings.Games = games.value_or(2);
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

    std::vector<TOpening> openings;
    const std::string text = openingsText.value_or("random:0");
    if (text.starts_with("random:")) {
        const auto plies = DecimalValue(text.substr(7));
        if (!plies || *plies > kPliesRange.High)
            Fail("--openings: expected random:K with K " + kPliesRange.Expected + ", found " + Quoted(text));
        for (int pair = 0; pair < (settings.Games + 1) / 2; ++pair)
            openings.push_back(RandomOpening(settings.Size, static_cast<int>(*plies),
                                             settings.Seed * 7919 + static_cast<std::uint64_t>(pair)));
    } else {
        openings = FileOpenings(text, settings.Size);
    }
    return TMatch(settings, std::move(openings), out).Run();
}
