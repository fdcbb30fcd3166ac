/*
 * Holds a session of the Go Text Protocol (GTP) over the input and output streams. RunGtp reads a
 * line, takes off an optional numeric id, and passes the command word and its arguments to the
 * session, which looks the word up in one static table and runs its handler. A handler returns the
 * answer's text or throws TRefused, and RunGtp writes either one with the id and a blank line
 * after it. The session keeps the board, the boards before it for undo, and the search limits,
 * while the search itself is shared by the process.
 */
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
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kDefaultThinkMs = 1000;
constexpr std::uint64_t kMaxId = 2147483647;
// A session cannot stop a count once asked, so it asks none past the depth
// that answers within seconds on any board (depth 5 can take minutes).
const TWholeRange kGtpPerftDepthRange{0, 4, "a depth from 0 to 4"};

// A command refused: answered with '?' and the message; nothing changes.
struct TRefused {
    std::string Message;
};

// The throw is caught around Answer in RunGtp, so a refusal ends one command and the session reads
// on.
[[noreturn]] void Refuse(const std::string& message) { throw TRefused{message}; }

// The side to move is stored with the position because play and genmove name their side freely: it
// cannot be worked out from the number of moves made.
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
    // Built at the first call and kept until the process ends, so the reference held by a session
    // stays valid.
    static TSharedSearch search;
    return search;
}

class TGtpSession {
public:
    // search_ is already bound here, since member initialisers run before the constructor's body.
    TGtpSession() { search_.Forget(); }

    using TArgs = std::vector<std::string>;
    // The answer's text; sets Done on quit.
    std::string Answer(const std::string& name, const TArgs& args);
    // Read by RunGtp before it asks for another line, so quit is still answered.
    bool Done = false;

private:
    struct TCommand {
        std::string Name;
        // The session comes in as an argument, which lets one static table serve any session.
        std::function<std::string(TGtpSession&, const TArgs&)> Handler;
    };
    static const std::vector<TCommand>& Commands();
    static const TCommand* Find(const std::string& name);

    void Expect(const std::vector<std::string>& args, std::size_t count, const std::string& usage) const {
        // args leaves out the command word. Handlers call this before they index args, so a wrong
        // count is refused rather than read past the end.
        if (args.size() != count) Refuse("expected " + usage);
    }
    TCellState Colour(const std::string& word) const {
        if (word == "red") return csRed;
        if (word == "blue") return csBlue;
        Refuse("expected red or blue, found " + Quoted(word));
    }
    // Dropping the earlier boards means undo cannot step back across a new game. The clock, think
    // time, threads, depth and node limit carry over.
    void Restart(const TBoard& board) {
        board_ = board;
        earlier_.clear();
        search_.Forget();
    }
    // The game has ended once the side to move has no move.
    void ExpectGameGoesOn() const {
        if (!CanMove(board_.Position, board_.ToMove)) Refuse("game over");
    }
    // Expects a legal move. The board is saved before PlayMove changes it, as undo needs the state
    // before the move. The turn passes to the opponent of side, not of the former ToMove, so two
    // red moves in a row leave blue to move.
    void Move(TCellState side, TMove move) {
        earlier_.push_back(board_);
        PlayMove(board_.Position, side, move);
        board_.ToMove = Opponent(side);
    }
    std::string Setup(const std::vector<std::string>& args);
    std::string FinalScore() const;
    std::string GenMove(TCellState side);
    std::uint64_t Value(const TArgs& args, const std::string& usage, std::uint64_t low, std::uint64_t high,
                        const std::string& expected) const;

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
    // Written as !(value >= 0) so that nan, which from_chars accepts, is refused too; inf fails
    // the upper limit, and 5s fails because end stops at the s.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= 0) || value > kMaxSeconds)
        Refuse("expected seconds from 0 to 10000000, found " + Quoted(word));
    return value;
}

int Stones(const std::string& word) {
    const std::optional<std::uint64_t> n = DecimalValue(word);
    // The limit also keeps the value well inside an int for the cast below.
    if (!n || *n > kMaxStones) Refuse("expected a number of moves from 0 to 100000, found " + Quoted(word));
    return static_cast<int>(*n);
}

std::string TGtpSession::Setup(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) Refuse("expected setup COLUMNS [red|blue]");
    std::vector<std::string> columns;
    std::istringstream split(args[0]);
    // a/b gives two columns and a//b gives three with an empty one in the middle, but a/b/ gives
    // two again, as getline yields nothing after a final slash.
    for (std::string column; std::getline(split, column, '/');) columns.push_back(column);
    const TCellState toMove = args.size() == 2 ? Colour(args[1]) : csRed;
    try {
        // The columns are parsed before Restart is entered, so a layout that throws leaves the
        // present game and its undo list as they were.
        Restart({PositionOfColumns(columns), toMove});
    } catch (const std::invalid_argument& bad) {
        Refuse(bad.what());
    }
    return "";
}

// R+D or B+D, red's or blue's lead in balls, or 0: counted as the game
// stands, after the fill when the side to move cannot move.
std::string TGtpSession::FinalScore() const {
    // A copy, because the fill must not touch the game's own board: the score can be asked for at
    // any time and play or undo go on from there.
    TPosition p = board_.Position;
    if (!CanMove(p, board_.ToMove)) FillEmpty(p, Opponent(board_.ToMove));
    const int lead = p.Balls[csRed].Count() - p.Balls[csBlue].Count();
    // With 30 red balls and 19 blue the lead is 11 and the answer R+11; the other way round it is
    // -11, negated to give B+11.
    return lead > 0 ? "R+" + std::to_string(lead) : lead < 0 ? "B+" + std::to_string(-lead) : "0";
}

// A depth or node limit takes the place of the time, so that a move can
// be asked again to the node.
std::string TGtpSession::GenMove(TCellState side) {
    TDeepLimits limits;
    // After zolvex-depth 8 the search gets ThinkMs 0, Depth 8 and Nodes 0; with both limits at 0
    // the clock works out the time from the side and thinkMs_.
    limits.ThinkMs = depth_ == 0 && nodes_ == 0 ? clock_.ThinkMs(side, thinkMs_) : 0;
    limits.Depth = depth_;
    limits.Nodes = nodes_;
    limits.Threads = threads_;
    std::vector<std::uint64_t> earlier;
    // The keys run from the oldest board to the present one, which is added last. Each covers the
    // side to move as well as the position. They are made afresh for each move, so boards taken
    // back by undo are not among them.
    for (const TBoard& board : earlier_) earlier.push_back(TZobristKeys::Get().Of(board.Position, board.ToMove));
    earlier.push_back(TZobristKeys::Get().Of(board_.Position, board_.ToMove));
    // Only a pointer is handed over, so the vector has to live until Think returns.
    limits.Earlier = &earlier;
    const TDeepChoice choice = search_.Think(board_.Position, side, limits);
    // Without a move the board, the turn and the undo list stay as they are.
    if (!choice.Found) return "none";
    const std::string move = MoveText(*board_.Position.Masks, choice.Move);
    Move(side, choice.Move);
    return move;
}

// A number argument within low and high.
std::uint64_t TGtpSession::Value(const TArgs& args, const std::string& usage, std::uint64_t low, std::uint64_t high,
                                 const std::string& expected) const {
    // The count comes first, since args[0] exists only once it has passed.
    Expect(args, 1, usage);
    const std::optional<std::uint64_t> n = DecimalValue(args[0]);
    if (!n || *n < low || *n > high) Refuse("expected " + expected);
    return *n;
}

// Every command and its answer, in the order list_commands gives them.
const std::vector<TGtpSession::TCommand>& TGtpSession::Commands() {
    using S = TGtpSession;
    // Built once, on first use, and not changed afterwards. Find, known_command and list_commands
    // all read this table, so one entry here is enough to add a command. The lambdas may use the
    // session's private members because they are written inside one of its own functions.
    static const std::vector<TCommand> commands = {
        {"protocol_version",
         [](S& s, const TArgs& args) {
             s.Expect(args, 0, "protocol_version");
             return std::string("2");
         }},
        {"name",
         [](S& s, const TArgs& args) {
             s.Expect(args, 0, "name");
             return std::string("zolvex-engine");
         }},
        {"version",
         [](S& s, const TArgs& args) {
             s.Expect(args, 0, "version");
             return std::string(ZOLVEX_VERSION);
         }},
        {"known_command",
         [](S& s, const TArgs& args) {
             s.Expect(args, 1, "known_command COMMAND");
             return std::string(Find(args[0]) ? "true" : "false");
         }},
        {"list_commands",
         [](S& s, const TArgs& args) {
             s.Expect(args, 0, "list_commands");
             std::string list;
             // The line break goes before each name but the first, not after it: a break at the
             // end would join those RunGtp adds and make an extra blank line.
             for (const TCommand& command : Commands()) list += (list.empty() ? "" : "\n") + command.Name;
             return list;
         }},
        {"quit",
         [](S& s, const TArgs& args) {
             s.Expect(args, 0, "quit");
             s.Done = true;
             return std::string();
         }},
        {"boardsize",
         [](S& s, const TArgs& args) {
             s.Expect(args, 1, "boardsize " + BoardSizesText("|", "|"));
             const std::optional<std::uint64_t> size = DecimalValue(args[0]);
             // The size is checked as a 64-bit number, before the cast to int could cut a huge one
             // down to a valid size.
             if (!size || !IsBoardSize(*size)) Refuse("unacceptable size");
             s.Restart({StartingPosition(static_cast<int>(*size)), csRed});
             return std::string();
         }},
        {"clear_board",
         [](S& s, const TArgs& args) {
             s.Expect(args, 0, "clear_board");
             // The size is read from the board in play, so an earlier boardsize or setup still
             // counts.
             s.Restart({StartingPosition(s.board_.Position.Masks->Size()), csRed});
             return std::string();
         }},
        {"setup", [](S& s, const TArgs& args) { return s.Setup(args); }},
        {"play",
         [](S& s, const TArgs& args) {
             s.Expect(args, 3, "play red|blue C,I C,I");
             const TCellState side = s.Colour(args[0]);
             s.ExpectGameGoesOn();
             try {
                 // MoveOfText runs before Move is entered, so text it rejects by throwing adds
                 // nothing to the undo list.
                 s.Move(side, MoveOfText(s.board_.Position, side, args[1], args[2]));
             } catch (const std::invalid_argument& bad) {
                 Refuse(std::string("illegal move: ") + bad.what());
             }
             return std::string();
         }},
        {"genmove",
         [](S& s, const TArgs& args) {
             s.Expect(args, 1, "genmove red|blue");
             const TCellState side = s.Colour(args[0]);
             s.ExpectGameGoesOn();
             return s.GenMove(side);
         }},
        {"undo",
         [](S& s, const TArgs& args) {
             s.Expect(args, 0, "undo");
             if (s.earlier_.empty()) Refuse("cannot undo");
             // Position and turn come back together. The search table is not cleared here, unlike
             // in Restart, and the clock is left alone.
             s.board_ = s.earlier_.back();
             s.earlier_.pop_back();
             return std::string();
         }},
        {"showboard",
         [](S& s, const TArgs& args) {
             s.Expect(args, 0, "showboard");
             std::string board = std::string(s.board_.ToMove == csRed ? "red" : "blue") + " to move";
             for (const std::string& column : ColumnsOfPosition(s.board_.Position)) board += "\n" + column;
             return board;
         }},
        {"final_score",
         [](S& s, const TArgs& args) {
             s.Expect(args, 0, "final_score");
             return s.FinalScore();
         }},
        {"perft",
         [](S& s, const TArgs& args) {
             s.Expect(args, 1, "perft DEPTH");
             const std::optional<std::uint64_t> depth = DecimalValue(args[0]);
             // Only the upper end is tested, as the range starts at 0 and the value is unsigned.
             if (!depth || *depth > kGtpPerftDepthRange.High) Refuse("expected " + kGtpPerftDepthRange.Expected);
             return std::to_string(Perft(s.board_.Position, s.board_.ToMove, static_cast<int>(*depth)));
         }},
        {"zolvex-think",
         [](S& s, const TArgs& args) {
             s.Expect(args, 1, "zolvex-think MS");
             const std::optional<std::uint64_t> ms = DecimalValue(args[0]);
             if (!ms || *ms < kThinkRange.Low || *ms > kThinkRange.High) Refuse("expected " + kThinkRange.Expected);
             s.thinkMs_ = static_cast<int>(*ms);
             return std::string();
         }},
        {"time_settings",
         [](S& s, const TArgs& args) {
             s.Expect(args, 3, "time_settings MAIN BYO_YOMI STONES");
             // All three words are converted before Settings is called, so one bad word leaves the
             // clock unchanged.
             s.clock_.Settings(Seconds(args[0]), Seconds(args[1]), Stones(args[2]));
             return std::string();
         }},
        {"time_left",
         [](S& s, const TArgs& args) {
             s.Expect(args, 3, "time_left red|blue SECONDS STONES");
             const TCellState side = s.Colour(args[0]);
             s.clock_.Left(side, Seconds(args[1]), Stones(args[2]));
             return std::string();
         }},
        {"zolvex-threads",
         [](S& s, const TArgs& args) {
             s.threads_ = static_cast<int>(
                 s.Value(args, "zolvex-threads N", kThreadsRange.Low, kThreadsRange.High, kThreadsRange.Expected));
             return std::string();
         }},
        {"zolvex-depth",
         [](S& s, const TArgs& args) {
             // The lower end is 0 rather than that of kSearchDepthRange, because 0 switches the
             // limit off; the text is spelled out here for the same reason.
             s.depth_ = static_cast<int>(
                 s.Value(args, "zolvex-depth D", 0, kSearchDepthRange.High, "a whole number from 0 to 64"));
             return std::string();
         }},
        {"zolvex-nodes",
         [](S& s, const TArgs& args) {
             // Stays 64 bits wide, as the highest limit does not fit a 32-bit int.
             s.nodes_ = s.Value(args, "zolvex-nodes N", 0, kNodesRange.High, "a whole number from 0 to 1000000000000");
             return std::string();
         }},
    };
    return commands;
}

const TGtpSession::TCommand* TGtpSession::Find(const std::string& name) {
    const auto& commands = Commands();
    const auto found =
        std::find_if(commands.begin(), commands.end(), [&name](const TCommand& c) { return c.Name == name; });
    // The pointer leads into the static table, which does not change, so it stays good after the
    // return.
    return found == commands.end() ? nullptr : &*found;
}

std::string TGtpSession::Answer(const std::string& name, const TArgs& args) {
    const TCommand* command = Find(name);
    if (!command) Refuse("unknown command");
    return command->Handler(*this, args);
}

}  // namespace

int RunGtp(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    TArguments words(args, "gtp");
    ReadOptions(words, {}, NoFile("gtp", "reads standard input"));
    TGtpReader reader(in);
    TGtpSession session;
    std::string line;
    // Done is tested before Next, so after quit the loop ends without waiting for more input.
    for (TGtpLine kind; !session.Done && (kind = reader.Next(line)) != TGtpLine::End;) {
        // The line is not split in this case, so the answer carries no id.
        if (kind == TGtpLine::TooLong) {
            Send(out, "? expected a line of at most " + std::to_string(kMaxLineLength) + " characters\n\n");
            continue;
        }
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        std::string id;
        // A first word made only of digits is the id; 1a or -5 is looked up as a command instead.
        // Indexing words[0] relies on the reader handing over a line with at least one word.
        if (words[0].find_first_not_of("0123456789") == std::string::npos) {
            // The protocol's id is an int: a longer one is refused, not
            // taken for an unknown command.
            const std::optional<std::uint64_t> value = DecimalValue(words[0]);
            if (!value || *value > kMaxId) {
                Send(out,
                     "? expected an id from 0 to " + std::to_string(kMaxId) + ", found " + Quoted(words[0]) + "\n\n");
                continue;
            }
            // Kept as written, not as a number, so the id 007 is answered with =007.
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
            // With id 7, the text 2 gives =7 2 and an empty text gives =7 with no space after it.
            // The blank line marks the end of the answer.
            Send(out, "=" + id + (text.empty() ? "" : " " + text) + "\n\n");
        } catch (const TRefused& refused) {
            // Only refusals are answered here; other exceptions leave the loop and end the
            // session.
            Send(out, "?" + id + " " + refused.Message + "\n\n");
        }
    }
    return 0;
}
