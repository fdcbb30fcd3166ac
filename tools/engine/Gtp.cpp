#include "Arguments.h"
#include "BoardSizes.h"
#include "Commands.h"
#include "DeepSearch.h"
#include "GtpClock.h"
#include "GtpReader.h"
#include "MoveText.h"
#include "Options.h"
#include "Perft.h"
#include "PositionPlay.h"
#include "PositionReader.h"
#include "PositionText.h"
#include "Zobrist.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

const std::vector<std::string> kCommands = {
    "protocol_version", "name",         "version",      "known_command", "list_commands", "quit",
    "boardsize",        "clear_board",  "setup",        "play",          "genmove",       "undo",
    "showboard",        "final_score",  "perft",        "zolvex-think",  "time_settings", "time_left",
    "zolvex-threads",   "zolvex-depth", "zolvex-nodes",
};

constexpr int kDefaultThinkMs = 1000;
constexpr std::uint64_t kMaxId = 2147483647;
// A session cannot stop a count once asked, so it asks none past the depth
// that answers within seconds on any board (depth 5 can take minutes).
const TWholeRange kGtpPerftDepthRange{0, 4, "a depth from 0 to 4"};

// A command refused: answered with '?' and the message; nothing changes.
struct TRefused {
    std::string Message;
};

[[noreturn]] void Refuse(const std::string& message) { throw TRefused{message}; }

struct TBoard {
    TPosition Position;
    TCellState ToMove;
};

// The deep player's table is large: one for the process, which each
// session clears, so that no session plays on what an earlier one learnt.
class TSharedSearch {
public:
    void Forget() { search_.Clear(); }
    TDeepChoice Think(const TPosition& p, TCellState side, const TDeepLimits& limits) {
        return search_.Think(p, side, limits);
    }

private:
    TDeepSearch search_;
};

TSharedSearch& ProcessSearch() {
    static TSharedSearch search;
    return search;
}

class TGtpSession {
public:
    TGtpSession() { search_.Forget(); }

    // The answer's text; sets Done on quit.
    std::string Answer(const std::string& name, const std::vector<std::string>& args);
    bool Done = false;

private:
    void Expect(const std::vector<std::string>& args, std::size_t count, const std::string& usage) const {
        if (args.size() != count) Refuse("expected " + usage);
    }
    TCellState Colour(const std::string& word) const {
        if (word == "red") return csRed;
        if (word == "blue") return csBlue;
        Refuse("expected red or blue, found " + Quoted(word));
    }
    void Restart(const TBoard& board) {
        board_ = board;
        earlier_.clear();
        search_.Forget();
    }
    // The game has ended once the side to move has no move.
    void ExpectGameGoesOn() const {
        if (!CanMove(board_.Position, board_.ToMove)) Refuse("game over");
    }
    void Move(TCellState side, TMove move) {
        earlier_.push_back(board_);
        PlayMove(board_.Position, side, move);
        board_.ToMove = Opponent(side);
    }
    std::string Setup(const std::vector<std::string>& args);
    bool ClockCommand(const std::string& name, const std::vector<std::string>& args);
    std::string FinalScore() const;
    std::string GenMove(TCellState side);
    bool SearchCommand(const std::string& name, const std::vector<std::string>& args);

    TBoard board_{StartingPosition(kDefaultBoardSize), csRed};
    std::vector<TBoard> earlier_;  // for undo
    TSharedSearch& search_ = ProcessSearch();
    int thinkMs_ = kDefaultThinkMs;
    int threads_ = 1;
    int depth_ = 0;            // 0 for none
    std::uint64_t nodes_ = 0;  // 0 for none
    TGtpClock clock_;
};

constexpr double kMaxSeconds = 1e7;
constexpr std::uint64_t kMaxStones = 100000;

// Seconds as GTP gives them: a whole or decimal number, not negative, and
// none past what a clock in doubles keeps to the millisecond.
double Seconds(const std::string& word) {
    double value = -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !(value >= 0) || value > kMaxSeconds)
        Refuse("expected seconds from 0 to 10000000, found " + Quoted(word));
    return value;
}

int Stones(const std::string& word) {
    const std::optional<std::uint64_t> n = DecimalValue(word);
    if (!n || *n > kMaxStones) Refuse("expected a number of moves from 0 to 100000, found " + Quoted(word));
    return static_cast<int>(*n);
}

// time_settings and time_left; false for any other command.
bool TGtpSession::ClockCommand(const std::string& name, const std::vector<std::string>& args) {
    if (name == "time_settings") {
        Expect(args, 3, "time_settings MAIN BYO_YOMI STONES");
        clock_.Settings(Seconds(args[0]), Seconds(args[1]), Stones(args[2]));
        return true;
    }
    if (name == "time_left") {
        Expect(args, 3, "time_left red|blue SECONDS STONES");
        const TCellState side = Colour(args[0]);
        clock_.Left(side, Seconds(args[1]), Stones(args[2]));
        return true;
    }
    return false;
}

std::string TGtpSession::Setup(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) Refuse("expected setup COLUMNS [red|blue]");
    std::vector<std::string> columns;
    std::istringstream split(args[0]);
    for (std::string column; std::getline(split, column, '/');) columns.push_back(column);
    const TCellState toMove = args.size() == 2 ? Colour(args[1]) : csRed;
    try {
        Restart({PositionOfColumns(columns), toMove});
    } catch (const std::invalid_argument& bad) {
        Refuse(bad.what());
    }
    return "";
}

// R+D or B+D, red's or blue's lead in balls, or 0: counted as the game
// stands, after the fill when the side to move cannot move.
std::string TGtpSession::FinalScore() const {
    TPosition p = board_.Position;
    if (!CanMove(p, board_.ToMove)) FillEmpty(p, Opponent(board_.ToMove));
    const int lead = p.Balls[csRed].Count() - p.Balls[csBlue].Count();
    return lead > 0 ? "R+" + std::to_string(lead) : lead < 0 ? "B+" + std::to_string(-lead) : "0";
}

// A depth or node limit takes the place of the time, so that a move can
// be asked again to the node.
std::string TGtpSession::GenMove(TCellState side) {
    TDeepLimits limits;
    limits.ThinkMs = depth_ == 0 && nodes_ == 0 ? clock_.ThinkMs(side, thinkMs_) : 0;
    limits.Depth = depth_;
    limits.Nodes = nodes_;
    limits.Threads = threads_;
    std::vector<std::uint64_t> earlier;
    for (const TBoard& board : earlier_) earlier.push_back(TZobristKeys::Get().Of(board.Position, board.ToMove));
    earlier.push_back(TZobristKeys::Get().Of(board_.Position, board_.ToMove));
    limits.Earlier = &earlier;
    const TDeepChoice choice = search_.Think(board_.Position, side, limits);
    if (!choice.Found) return "none";
    const std::string move = MoveText(*board_.Position.Masks, choice.Move);
    Move(side, choice.Move);
    return move;
}

// zolvex-threads, zolvex-depth and zolvex-nodes; false for any other command.
bool TGtpSession::SearchCommand(const std::string& name, const std::vector<std::string>& args) {
    const auto value = [&](const std::string& usage, std::uint64_t low, std::uint64_t high,
                           const std::string& expected) {
        Expect(args, 1, usage);
        const std::optional<std::uint64_t> n = DecimalValue(args[0]);
        if (!n || *n < low || *n > high) Refuse("expected " + expected);
        return *n;
    };
    if (name == "zolvex-threads") {
        threads_ =
            static_cast<int>(value("zolvex-threads N", kThreadsRange.Low, kThreadsRange.High, kThreadsRange.Expected));
        return true;
    }
    if (name == "zolvex-depth") {
        depth_ = static_cast<int>(value("zolvex-depth D", 0, kSearchDepthRange.High, "a whole number from 0 to 64"));
        return true;
    }
    if (name == "zolvex-nodes") {
        nodes_ = value("zolvex-nodes N", 0, kNodesRange.High, "a whole number from 0 to 1000000000000");
        return true;
    }
    return false;
}

std::string TGtpSession::Answer(const std::string& name, const std::vector<std::string>& args) {
    if (name == "protocol_version") {
        Expect(args, 0, "protocol_version");
        return "2";
    }
    if (name == "name") {
        Expect(args, 0, "name");
        return "zolvex-engine";
    }
    if (name == "version") {
        Expect(args, 0, "version");
        return ZOLVEX_VERSION;
    }
    if (name == "known_command") {
        Expect(args, 1, "known_command COMMAND");
        return std::find(kCommands.begin(), kCommands.end(), args[0]) != kCommands.end() ? "true" : "false";
    }
    if (name == "list_commands") {
        Expect(args, 0, "list_commands");
        std::string list;
        for (const std::string& command : kCommands) list += (list.empty() ? "" : "\n") + command;
        return list;
    }
    if (name == "quit") {
        Expect(args, 0, "quit");
        Done = true;
        return "";
    }
    if (name == "boardsize") {
        Expect(args, 1, "boardsize " + BoardSizesText("|", "|"));
        const std::optional<std::uint64_t> size = DecimalValue(args[0]);
        if (!size || !IsBoardSize(*size)) Refuse("unacceptable size");
        Restart({StartingPosition(static_cast<int>(*size)), csRed});
        return "";
    }
    if (name == "clear_board") {
        Expect(args, 0, "clear_board");
        Restart({StartingPosition(board_.Position.Masks->Size()), csRed});
        return "";
    }
    if (name == "setup") return Setup(args);
    if (name == "play") {
        Expect(args, 3, "play red|blue C,I C,I");
        const TCellState side = Colour(args[0]);
        ExpectGameGoesOn();
        try {
            Move(side, MoveOfText(board_.Position, side, args[1], args[2]));
        } catch (const std::invalid_argument& bad) {
            Refuse(std::string("illegal move: ") + bad.what());
        }
        return "";
    }
    if (name == "genmove") {
        Expect(args, 1, "genmove red|blue");
        const TCellState side = Colour(args[0]);
        ExpectGameGoesOn();
        return GenMove(side);
    }
    if (name == "undo") {
        Expect(args, 0, "undo");
        if (earlier_.empty()) Refuse("cannot undo");
        board_ = earlier_.back();
        earlier_.pop_back();
        return "";
    }
    if (name == "showboard") {
        Expect(args, 0, "showboard");
        std::string board = std::string(board_.ToMove == csRed ? "red" : "blue") + " to move";
        for (const std::string& column : ColumnsOfPosition(board_.Position)) board += "\n" + column;
        return board;
    }
    if (name == "final_score") {
        Expect(args, 0, "final_score");
        return FinalScore();
    }
    if (name == "perft") {
        Expect(args, 1, "perft DEPTH");
        const std::optional<std::uint64_t> depth = DecimalValue(args[0]);
        if (!depth || *depth > kGtpPerftDepthRange.High) Refuse("expected " + kGtpPerftDepthRange.Expected);
        return std::to_string(Perft(board_.Position, board_.ToMove, static_cast<int>(*depth)));
    }
    if (ClockCommand(name, args) || SearchCommand(name, args)) return "";
    if (name == "zolvex-think") {
        Expect(args, 1, "zolvex-think MS");
        const std::optional<std::uint64_t> ms = DecimalValue(args[0]);
        if (!ms || *ms < kThinkRange.Low || *ms > kThinkRange.High) Refuse("expected " + kThinkRange.Expected);
        thinkMs_ = static_cast<int>(*ms);
        return "";
    }
    Refuse("unknown command");
}

}  // namespace

int RunGtp(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    TArguments words(args, "gtp");
    ReadOptions(words, {}, NoFile("gtp", "reads standard input"));
    TGtpReader reader(in);
    TGtpSession session;
    std::string line;
    for (TGtpLine kind; !session.Done && (kind = reader.Next(line)) != TGtpLine::End;) {
        if (kind == TGtpLine::TooLong) {
            Send(out, "? expected a line of at most " + std::to_string(kMaxLineLength) + " characters\n\n");
            continue;
        }
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        std::string id;
        if (words[0].find_first_not_of("0123456789") == std::string::npos) {
            // The protocol's id is an int: a longer one is refused, not
            // taken for an unknown command.
            const std::optional<std::uint64_t> value = DecimalValue(words[0]);
            if (!value || *value > kMaxId) {
                Send(out,
                     "? expected an id from 0 to " + std::to_string(kMaxId) + ", found " + Quoted(words[0]) + "\n\n");
                continue;
            }
            id = words[0];
            words.erase(words.begin());
        }
        if (words.empty()) {
            Send(out, "?" + id + " expected a command after the id\n\n");
            continue;
        }
        const std::vector<std::string> commandArgs(words.begin() + 1, words.end());
        try {
            const std::string text = session.Answer(words[0], commandArgs);
            Send(out, "=" + id + (text.empty() ? "" : " " + text) + "\n\n");
        } catch (const TRefused& refused) {
            Send(out, "?" + id + " " + refused.Message + "\n\n");
        }
    }
    return 0;
}
