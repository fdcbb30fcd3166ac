#include "EngineTool.h"

#include "Engine.h"
#include "Game.h"
#include "GameFile.h"
#include "Geometry.h"
#include "PositionPlay.h"
#include "PositionText.h"
#include "Replay.h"
#include "Tie.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

namespace {

const char* const kHelp = R"(zolvex-engine: the computer players of Zolvex on the command line.

  zolvex-engine analyse --side red|blue --level 1|2|3 [--seed S] [--entries] [FILE]
  zolvex-engine play --size 4|5|6 --red 1|2|3 --blue 1|2|3 [--seed S] [--games G]
  zolvex-engine replay FILE
  zolvex-engine --help

analyse reads positions from FILE, or from standard input without it or
when FILE is -, and prints for each, in order, the move that the level
would make for the side:
  move C,I C,I value V   source column,index then target column,index;
                         level 1 chooses the ball with the best gain, then
                         its target again, and V is the gain; levels 2 and 3
                         search one or two answers deep, and V is the value
                         (the gain less the value of the best answer)
  move none              the side has no legal move
FILE may also be a game file (it starts with its header, zolvex-game, or a
comment): then the position after its last move is analysed, for the side
given or, without --side, for the side to move there.
With --entries, levels 2 and 3 first print every candidate move in table
order (balls column by column from the left, top to bottom, each with its
empty cells within reach in the same order):
  entry C,I C,I gain G answer A

play plays whole games from the default layout, red first, each side at its
level, until the side to move has no legal move; the other side then takes
the empty cells. It prints one line per game, then the totals:
  game K red R blue B moves M winner red|blue|draw
  summary red W blue W draw D
--games G plays G games (default 1).

replay reads a game file, checks every move against the rules and prints
each move, then the position after the last one and its balls:
  move K red|blue C,I C,I clone|jump gain G captured C,I ...|none
  position                  followed by the position, one line per column
  balls red R blue B
  next red|blue             the side to move, or, when it cannot move:
  over SIDE cannot move, red R blue B winner red|blue|draw
                            the count once the other side took the empty cells

Game file format (UTF-8 text, LF or CR LF line ends; blank lines and lines
starting with # are ignored; the keys in this order):
  zolvex-game 1
  size 4|5|6
  first red|blue            the side that moved first
  red person|computer 1|2|3
  blue person|computer 1|2|3
  layout                    then the layout in the position format
  moves                     then one move a line, source then target: C,I C,I
A file without moves is a layout. A file of more than 1048576 bytes, or
that is not a regular file, is refused unread.

Ties between equal moves are drawn with the C runtime's rand(). --seed S
seeds it once before the first position; game K of play is seeded with
S+K-1. Without --seed the current time is the seed.

Position format: one line per column of the board from left to right, each
holding that column's cells from top to bottom:
  r red   b blue   . empty   x knocked out
Spaces, tabs and empty lines are ignored, and a line may end in CR LF. A
line holds at most 256 characters. 7, 9 or 11 lines give boards of 4, 5 or
6 cells per edge; the columns hold N, N+1, ..., 2N-1, ..., N+1, N cells.
Several positions are separated by a line holding only --; each is answered
as soon as its separator or the end of the input is read.

Numbers are read by their value, so 003 is 3; they are written in decimal
digits alone, with no sign or spaces.

Bad input (an unknown option or value, a missing file, a wrong number of
lines, a column of the wrong length, an unknown character, a line that is
too long) prints one line on standard error naming the position and line
and what was expected, and exits with status 2; it is found at the first
byte, line or column line that cannot belong to a position. Positions
before it have been answered, nothing is printed for it.

Exit status: 0 when done, 1 when the output cannot be written (one line on
standard error says why), 2 for bad input, a bad game file among it: its
one line names the file, the line and what was expected there.
)";

struct TBadInput {
    std::string Message;
};

[[noreturn]] void Fail(const std::string& message) { throw TBadInput{message}; }

struct TLostOutput {
    int Error = 0;  // errno of the failed write, 0 if unknown
};

// Each answer is flushed as soon as it is known, so a reader at the other
// end of a pipe gets it at once and a lost write is caught at the answer.
void Send(std::ostream& out, const std::string& text) {
    errno = 0;
    out << text;
    out.flush();
    if (!out) throw TLostOutput{errno};
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The value of a word of decimal digits, leading zeros and all; nothing for
// a sign, a space, any other character or a value past 64 bits.
std::optional<std::uint64_t> DecimalValue(const std::string& word) {
    std::uint64_t value = 0;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

struct TWholeRange {
    std::uint64_t Low;
    std::uint64_t High;
    std::string Expected;
};

const TWholeRange kSeedRange{0, 4294967295U, "a whole number from 0 to 4294967295"};
const TWholeRange kLevelRange{1, 3, "1, 2 or 3"};
const TWholeRange kSizeRange{4, 6, "4, 5 or 6"};
const TWholeRange kGamesRange{1, 1000000, "a whole number from 1 to 1000000"};

// The option words after the command, read left to right.
class TArguments {
public:
    TArguments(const std::vector<std::string>& args, std::string command) : args_(args), command_(std::move(command)) {}

    bool Done() const { return next_ >= args_.size(); }
    const std::string& Take() { return args_[next_++]; }
    std::string ValueOf(const std::string& option, const std::string& expected) {
        if (Done()) Fail(option + ": expected " + expected + ", found nothing");
        return Take();
    }
    void Once(const std::string& option, bool seen) const {
        if (seen) Fail(option + " given twice");
    }
    [[noreturn]] void Unknown(const std::string& word) const {
        Fail("unknown option " + Quoted(word) + " for " + command_ + " (see --help)");
    }
    // A number option: decimal digits, leading zeros allowed, within range.
    std::uint64_t Whole(const std::string& option, const TWholeRange& range) {
        const std::string value = ValueOf(option, range.Expected);
        const std::optional<std::uint64_t> n = DecimalValue(value);
        if (!n || *n < range.Low || *n > range.High)
            Fail(option + ": expected " + range.Expected + ", found " + Quoted(value));
        return *n;
    }
    // A number option given at most once.
    template <typename T> void Set(const std::string& option, std::optional<T>& value, const TWholeRange& range) {
        Once(option, value.has_value());
        value = static_cast<T>(Whole(option, range));
    }

private:
    const std::vector<std::string>& args_;
    std::string command_;
    std::size_t next_ = 1;
};

int ParseChoice(const std::string& option, const std::string& value, const std::vector<std::string>& choices,
                const std::string& expected) {
    for (std::size_t k = 0; k < choices.size(); ++k)
        if (value == choices[k]) return static_cast<int>(k);
    Fail(option + ": expected " + expected + ", found " + Quoted(value));
}

// Positions

// The longest line read, not counting its line end: the 11 cells of the
// longest column with ample room for spaces between them. Together with
// the bound on column lines it keeps the memory of a position small
// whatever the input.
constexpr std::size_t kMaxLineLength = 256;
constexpr std::size_t kMaxColumns = 11;

struct TPositionText {
    std::vector<std::string> Columns;
};

// Reads positions one at a time, so each is answered before the next is
// read, and a byte at a time, so bad input is refused at the first byte,
// line or column line that cannot belong to a position.
class TPositionReader {
public:
    TPositionReader(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}

    // False once the input is used up.
    bool Next(TPositionText& position) {
        if (done_) return false;
        ++number_;
        std::vector<std::string> columns;
        std::vector<std::int64_t> lines;
        std::int64_t endLine = 0;
        std::string cells;
        for (;;) {
            if (!ReadLine(cells)) {
                done_ = true;
                endLine = std::max<std::int64_t>(line_, 1);
                break;
            }
            if (cells == "--") {
                endLine = line_;
                break;
            }
            if (cells.empty()) continue;
            if (columns.size() == kMaxColumns)
                Fail(Where(line_) + "expected 7, 9 or 11 column lines, found more than " + std::to_string(kMaxColumns));
            columns.push_back(cells);
            lines.push_back(line_);
        }
        const int count = static_cast<int>(columns.size());
        if (count != 7 && count != 9 && count != 11)
            Fail(Where(endLine) + "expected 7, 9 or 11 column lines, found " + std::to_string(count));
        const int size = (count + 1) / 2;
        for (int c = 0; c < count; ++c) {
            const int length = TGeometry::For(size).ColumnLength(c);
            if (static_cast<int>(columns[c].size()) != length)
                Fail(Where(lines[c]) + "expected " + std::to_string(length) + " cells for column " + std::to_string(c) +
                     ", found " + std::to_string(columns[c].size()));
        }
        position = {columns};
        return true;
    }

private:
    // The next line's cells without spaces and tabs, "--" for a separator;
    // false at the end of the input. A CR is taken only as part of a CR LF
    // line end.
    bool ReadLine(std::string& cells) {
        cells.clear();
        char ch = 0;
        if (!Get(ch)) return false;
        ++line_;
        std::size_t length = 0;
        bool carriageReturn = false;
        do {
            if (ch == '\n') break;
            if (carriageReturn)
                Fail(Where(line_) + "expected a line end after a carriage return, found " + ShownCharacter(ch));
            if (ch == '\r') {
                carriageReturn = true;
                continue;
            }
            if (++length > kMaxLineLength)
                Fail(Where(line_) + "expected a line of at most " + std::to_string(kMaxLineLength) +
                     " characters, found a longer one");
            if (ch != ' ' && ch != '\t') cells += ch;
            CheckCells(cells, false);
        } while (Get(ch));
        CheckCells(cells, true);
        return true;
    }

    // Once a line can no longer be a separator, all of it must be cells;
    // the first character that is not one is named.
    void CheckCells(const std::string& cells, bool lineEnded) const {
        const bool separator =
            lineEnded ? cells == "--" : cells.size() <= 2 && cells.find_first_not_of('-') == std::string::npos;
        if (separator) return;
        const std::size_t bad = FirstNonCell(cells);
        if (bad != std::string::npos) Fail(Where(line_) + NotACellMessage(cells[bad]));
    }

    bool Get(char& ch) {
        if (in_.get(ch)) return true;
        if (in_.bad()) Fail("cannot read " + name_);
        return false;
    }

    std::string Where(std::int64_t line) const {
        return "position " + std::to_string(number_) + ", line " + std::to_string(line) + ": ";
    }

    std::istream& in_;
    std::string name_;
    std::int64_t line_ = 0;
    std::int64_t number_ = 0;
    bool done_ = false;
};

// Game files

// A position never starts with these; a game file starts with its header
// or a comment.
bool StartsGameFile(int first) { return first == 'z' || first == '#'; }

std::string GameFileFault(const std::string& name, const TGameFileError& error) {
    return name + (error.Line > 0 ? ", " : ": ") + GameFileMessage(error);
}

// A stream holding a game file, read to one byte past the bound the reader
// refuses.
TGameFileResult ReadGameFile(std::istream& in, const std::string& name) {
    std::string text(kMaxGameFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) Fail("cannot read " + name);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParseGameFile(text);
}

// The game after the file's last move.
TGame GameOfFile(const TGameFileResult& result, const std::string& name) {
    if (const auto* error = std::get_if<TGameFileError>(&result)) Fail(GameFileFault(name, *error));
    TGame game;
    game.Load(std::get<TGameRecord>(result));
    return game;
}

int RunReplay(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    TArguments words(args, "replay");
    std::optional<std::string> file;
    while (!words.Done()) {
        const std::string word = words.Take();
        if (word.starts_with("-") && word != "-") words.Unknown(word);
        if (file) Fail("unexpected argument " + Quoted(word) + ": replay reads one FILE");
        file = word;
    }
    if (!file) Fail("replay: expected a FILE");
    const std::string name = *file == "-" ? "standard input" : Quoted(*file);
    const TGameFileResult result = *file == "-" ? ReadGameFile(in, name) : LoadGameFile(*file);
    if (const auto* error = std::get_if<TGameFileError>(&result)) Fail(GameFileFault(name, *error));
    Send(out, ReplayText(std::get<TGameRecord>(result)));
    return 0;
}

// Moves

std::string Cell(TCellAddr a) { return std::to_string(a.Col) + "," + std::to_string(a.Idx); }

// The lines printed for one position.
std::string Analyse(const std::vector<std::string>& columns, TCellState side, int level, bool entries) {
    const TPosition position = PositionOfColumns(columns);
    const TPlayerKind kind = PlayerKindOf(level);
    std::ostringstream out;
    if (entries && kind != TPlayerKind::Greedy)
        for (const TEntry& e : SearchEntries(position, side, SearchDepth(kind)))
            out << "entry " << Cell(e.From) << ' ' << Cell(e.To) << " gain " << e.Gain << " answer " << e.Answer
                << '\n';
    const TChoice choice = ChooseMove(position, side, kind, LaterTieWins);
    if (!choice.Found) {
        out << "move none\n";
        return out.str();
    }
    out << "move " << Cell(choice.From) << ' ' << Cell(choice.To) << " value " << choice.Value << '\n';
    return out.str();
}

int RunAnalyse(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    TArguments words(args, "analyse");
    std::optional<TCellState> side;
    std::optional<int> level;
    std::optional<unsigned> seed;
    bool entries = false;
    std::optional<std::string> file;
    while (!words.Done()) {
        const std::string word = words.Take();
        if (word == "--side") {
            words.Once(word, side.has_value());
            side = ParseChoice(word, words.ValueOf(word, "red or blue"), {"red", "blue"}, "red or blue") == 0 ? csRed
                                                                                                              : csBlue;
        } else if (word == "--level") {
            words.Set(word, level, kLevelRange);
        } else if (word == "--seed") {
            words.Set(word, seed, kSeedRange);
        } else if (word == "--entries") {
            words.Once(word, entries);
            entries = true;
        } else if (word.starts_with("-") && word != "-") {
            words.Unknown(word);
        } else {
            if (file) Fail("unexpected argument " + Quoted(word) + ": analyse reads one FILE");
            file = word;
        }
    }
    if (!level) Fail("analyse: expected --level 1|2|3");

    std::ifstream stream;
    if (file && *file != "-") {
        stream.open(*file);
        if (!stream) Fail("cannot open " + Quoted(*file));
    }
    std::istream& input = stream.is_open() ? stream : in;
    const std::string name = stream.is_open() ? Quoted(*file) : "standard input";
    std::srand(seed ? *seed : static_cast<unsigned>(std::time(nullptr)));
    if (StartsGameFile(input.peek())) {
        const TGame game = GameOfFile(ReadGameFile(input, name), name);
        const TCellState analysed = side.value_or(game.Turn());
        Send(out, Analyse(ColumnsOfPosition(game.Position()), analysed, *level, entries));
        return 0;
    }
    if (!side) Fail("analyse: expected --side red|blue");
    TPositionReader reader(input, name);
    TPositionText position;
    while (reader.Next(position)) Send(out, Analyse(position.Columns, *side, *level, entries));
    return 0;
}

struct TGameScore {
    int Red = 0;
    int Blue = 0;
    int Moves = 0;
};

// The side to move that cannot move ends the game; the other side takes
// the empty cells, as the game flow does.
TGameScore PlayGame(int size, const int levels[2]) {
    TPosition position = StartingPosition(size);
    TGameScore result;
    TCellState side = csRed;
    while (HasMove(position, side)) {
        const TChoice move = ChooseMove(position, side, PlayerKindOf(levels[side]), LaterTieWins);
        ApplyMove(position, side, move.From, move.To);
        ++result.Moves;
        side = Opponent(side);
    }
    FillEmpty(position, Opponent(side));
    result.Red = position.Balls[csRed].Count();
    result.Blue = position.Balls[csBlue].Count();
    return result;
}

int RunPlay(const std::vector<std::string>& args, std::ostream& out) {
    TArguments words(args, "play");
    std::optional<int> size;
    std::optional<int> red;
    std::optional<int> blue;
    std::optional<unsigned> seed;
    std::optional<int> games;
    while (!words.Done()) {
        const std::string word = words.Take();
        if (word == "--size") {
            words.Set(word, size, kSizeRange);
        } else if (word == "--red") {
            words.Set(word, red, kLevelRange);
        } else if (word == "--blue") {
            words.Set(word, blue, kLevelRange);
        } else if (word == "--seed") {
            words.Set(word, seed, kSeedRange);
        } else if (word == "--games") {
            words.Set(word, games, kGamesRange);
        } else if (word.starts_with("-")) {
            words.Unknown(word);
        } else {
            Fail("unexpected argument " + Quoted(word) + ": play reads no file");
        }
    }
    if (!size) Fail("play: expected --size 4|5|6");
    if (!red) Fail("play: expected --red 1|2|3");
    if (!blue) Fail("play: expected --blue 1|2|3");

    const unsigned first = seed ? *seed : static_cast<unsigned>(std::time(nullptr));
    const int levels[2] = {*red, *blue};
    int wins[3] = {0, 0, 0};  // red, blue, draw
    for (int k = 1; k <= games.value_or(1); ++k) {
        std::srand(first + static_cast<unsigned>(k - 1));
        const TGameScore game = PlayGame(*size, levels);
        const int winner = game.Red > game.Blue ? 0 : game.Blue > game.Red ? 1 : 2;
        ++wins[winner];
        static const char* const names[] = {"red", "blue", "draw"};
        Send(out, "game " + std::to_string(k) + " red " + std::to_string(game.Red) + " blue " +
                      std::to_string(game.Blue) + " moves " + std::to_string(game.Moves) + " winner " + names[winner] +
                      "\n");
    }
    Send(out, "summary red " + std::to_string(wins[0]) + " blue " + std::to_string(wins[1]) + " draw " +
                  std::to_string(wins[2]) + "\n");
    return 0;
}

}  // namespace

int RunEngineTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        for (const std::string& word : args)
            if (word == "--help" || word == "-h") {
                Send(out, kHelp);
                return 0;
            }
        if (args.empty()) Fail("expected a command, analyse, play or replay (see --help)");
        if (args[0] == "analyse") return RunAnalyse(args, in, out);
        if (args[0] == "play") return RunPlay(args, out);
        if (args[0] == "replay") return RunReplay(args, in, out);
        Fail("unknown command " + Quoted(args[0]) + ", expected analyse, play or replay (see --help)");
    } catch (const TBadInput& bad) {
        out.flush();
        err << "zolvex-engine: " << bad.Message << '\n';
        return 2;
    } catch (const TLostOutput& lost) {
        err << "zolvex-engine: cannot write the output"
            << (lost.Error ? std::string(": ") + std::strerror(lost.Error) : "") << '\n';
        return 1;
    }
}
