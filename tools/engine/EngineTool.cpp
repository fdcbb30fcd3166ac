#include "EngineTool.h"

#include "Engine.h"
#include "Geometry.h"
#include "HeadlessWindow.h"

#include <cstdlib>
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

Ties between equal moves are drawn with the C runtime's rand(). --seed S
seeds it once before the first position; game K of play is seeded with
S+K-1. Without --seed the current time is the seed.

Position format: one line per column of the board from left to right, each
holding that column's cells from top to bottom:
  r red   b blue   . empty   x knocked out
Spaces and empty lines are ignored. 7, 9 or 11 lines give boards of 4, 5
or 6 cells per edge; the columns hold N, N+1, ..., 2N-1, ..., N+1, N cells.
Several positions are separated by a line holding only --.

Bad input (an unknown option or value, a missing file, a wrong number of
lines, a column of the wrong length, an unknown character) prints one line
on standard error naming the position and line and what was expected, and
exits with status 2; positions before it have been answered, nothing is
printed for it.
)";

struct TBadInput {
    std::string Message;
};

[[noreturn]] void Fail(const std::string& message) { throw TBadInput{message}; }

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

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

unsigned long ParseWhole(const std::string& option, const std::string& value, unsigned long low, unsigned long high) {
    const std::string expected = "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    if (value.empty() || value.size() > 10 || value.find_first_not_of("0123456789") != std::string::npos)
        Fail(option + ": expected " + expected + ", found " + Quoted(value));
    const unsigned long n = std::stoul(value);
    if (n < low || n > high) Fail(option + ": expected " + expected + ", found " + Quoted(value));
    return n;
}

unsigned ParseSeed(const std::string& value) {
    return static_cast<unsigned>(ParseWhole("--seed", value, 0, 4294967295UL));
}

int ParseLevel(const std::string& option, const std::string& value) {
    return 1 + ParseChoice(option, value, {"1", "2", "3"}, "1, 2 or 3");
}

// Positions

struct TPositionText {
    int Size = 0;
    std::vector<std::string> Columns;
};

// Reads positions one at a time, so each is answered before the next is read.
class TPositionReader {
public:
    TPositionReader(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}

    // False once the input is used up.
    bool Next(TPositionText& position) {
        if (done_) return false;
        ++number_;
        std::vector<std::string> columns;
        std::vector<int> lines;
        int endLine = 0;
        std::string text;
        for (;;) {
            if (!std::getline(in_, text)) {
                if (in_.bad()) Fail("cannot read " + name_);
                done_ = true;
                endLine = std::max(line_, 1);
                break;
            }
            ++line_;
            std::string cells;
            for (char ch : text)
                if (ch != ' ' && ch != '\t' && ch != '\r') cells += ch;
            if (cells == "--") {
                endLine = line_;
                break;
            }
            if (cells.empty()) continue;
            for (char ch : cells)
                if (ch != 'r' && ch != 'b' && ch != '.' && ch != 'x')
                    Fail(Where(line_) + "expected r, b, . or x, found " + Shown(ch));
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
        position = {size, columns};
        return true;
    }

private:
    std::string Where(int line) const {
        return "position " + std::to_string(number_) + ", line " + std::to_string(line) + ": ";
    }
    static std::string Shown(char ch) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x21 && byte < 0x7f) return Quoted(std::string(1, ch));
        std::ostringstream code;
        code << "byte 0x" << std::hex << static_cast<int>(byte);
        return code.str();
    }

    std::istream& in_;
    std::string name_;
    int line_ = 0;
    int number_ = 0;
    bool done_ = false;
};

// Moves

std::string Cell(TCellAddr a) { return std::to_string(a.Col) + "," + std::to_string(a.Idx); }

struct TMove {
    TCellAddr From;
    TCellAddr To;
    int Value = 0;
};

// The choice of a computer turn of this level, for a side that can move:
// level 1 takes the ball from BestPiece and its target from a second
// BestTarget; levels 2 and 3 search with drawing off.
TMove ComputerMove(THeadlessWindow& window, TCellState side, int level) {
    TDoska& d = *window.Doska;
    if (level == 1) {
        int c = 0;
        int i = 0;
        d.BestPiece(c, i, side);
        const TCellAddr from{c, i};
        const int gain = d.BestTarget(c, i, side);
        return {from, {c, i}, gain};
    }
    window.LiveDraw = false;
    const int value = d.Search(side, level - 1);
    window.LiveDraw = true;
    return {{d.AiFromCol, d.AiFromIdx}, {d.AiToCol, d.AiToIdx}, value};
}

TPosition PositionOf(const TDoska& d) {
    TPosition p(d.Size);
    for (int c = 0; c < static_cast<int>(d.Cells.size()); ++c)
        for (int i = 0; i < static_cast<int>(d.Cells[c].size()); ++i) p.Put({c, i}, d.Cells[c][i].State);
    return p;
}

TCellState StateOf(char ch) {
    switch (ch) {
    case 'r': return csRed;
    case 'b': return csBlue;
    case '.': return csEmpty;
    default: return csBlocked;
    }
}

void Analyse(const TPositionText& position, TCellState side, int level, bool entries, std::ostream& out) {
    THeadlessWindow window(position.Size);
    TDoska& d = *window.Doska;
    for (int c = 0; c < static_cast<int>(position.Columns.size()); ++c)
        for (int i = 0; i < static_cast<int>(position.Columns[c].size()); ++i)
            d.SetCellState(d.Cells[c][i], StateOf(position.Columns[c][i]));
    if (entries && level > 1)
        for (const TEntry& e : SearchEntries(PositionOf(d), side, level - 1))
            out << "entry " << Cell(e.From) << ' ' << Cell(e.To) << " gain " << e.Gain << " answer " << e.Answer
                << '\n';
    if (!d.CanMove(side)) {
        out << "move none\n";
        return;
    }
    const TMove move = ComputerMove(window, side, level);
    out << "move " << Cell(move.From) << ' ' << Cell(move.To) << " value " << move.Value << '\n';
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
            words.Once(word, level.has_value());
            level = ParseLevel(word, words.ValueOf(word, "1, 2 or 3"));
        } else if (word == "--seed") {
            words.Once(word, seed.has_value());
            seed = ParseSeed(words.ValueOf(word, "a whole number from 0 to 4294967295"));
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
    if (!side) Fail("analyse: expected --side red|blue");
    if (!level) Fail("analyse: expected --level 1|2|3");

    std::ifstream stream;
    if (file && *file != "-") {
        stream.open(*file);
        if (!stream) Fail("cannot open " + Quoted(*file));
    }
    std::srand(seed ? *seed : static_cast<unsigned>(std::time(nullptr)));
    TPositionReader reader(stream.is_open() ? stream : in, stream.is_open() ? Quoted(*file) : "standard input");
    TPositionText position;
    while (reader.Next(position)) {
        Analyse(position, *side, *level, entries, out);
        out.flush();
    }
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
    THeadlessWindow window(size);
    TDoska& d = *window.Doska;
    d.ResetToLayout();
    TGameScore result;
    TCellState side = csRed;
    while (d.CanMove(side)) {
        const TMove move = ComputerMove(window, side, levels[side]);
        d.DoMove(move.To.Col, move.To.Idx, move.From.Col, move.From.Idx, side, true);
        ++result.Moves;
        side = Opponent(side);
    }
    d.FillEmpty(Opponent(side));
    result.Red = d.RedCount;
    result.Blue = d.BlueCount;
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
            words.Once(word, size.has_value());
            size = 4 + ParseChoice(word, words.ValueOf(word, "4, 5 or 6"), {"4", "5", "6"}, "4, 5 or 6");
        } else if (word == "--red") {
            words.Once(word, red.has_value());
            red = ParseLevel(word, words.ValueOf(word, "1, 2 or 3"));
        } else if (word == "--blue") {
            words.Once(word, blue.has_value());
            blue = ParseLevel(word, words.ValueOf(word, "1, 2 or 3"));
        } else if (word == "--seed") {
            words.Once(word, seed.has_value());
            seed = ParseSeed(words.ValueOf(word, "a whole number from 0 to 4294967295"));
        } else if (word == "--games") {
            words.Once(word, games.has_value());
            games = static_cast<int>(
                ParseWhole(word, words.ValueOf(word, "a whole number from 1 to 1000000"), 1, 1000000));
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
        out << "game " << k << " red " << game.Red << " blue " << game.Blue << " moves " << game.Moves << " winner "
            << names[winner] << '\n';
        out.flush();
    }
    out << "summary red " << wins[0] << " blue " << wins[1] << " draw " << wins[2] << '\n';
    return 0;
}

}  // namespace

int RunEngineTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        for (const std::string& word : args)
            if (word == "--help" || word == "-h") {
                out << kHelp;
                return 0;
            }
        if (args.empty()) Fail("expected a command, analyse or play (see --help)");
        if (args[0] == "analyse") return RunAnalyse(args, in, out);
        if (args[0] == "play") return RunPlay(args, out);
        Fail("unknown command " + Quoted(args[0]) + ", expected analyse or play (see --help)");
    } catch (const TBadInput& bad) {
        out.flush();
        err << "zolvex-engine: " << bad.Message << '\n';
        return 2;
    }
}
