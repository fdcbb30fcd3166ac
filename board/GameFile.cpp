/*
 * Reads and writes saved games as line-based text. ParseGameFile bounds the size, checks the
 * bytes, then lets a TLines cursor feed one reader function after another in the fixed order
 * header, size, first side, players, engines, layout, moves; the moves are replayed on the layout
 * as they are read. A reader that meets something wrong throws a TFault, which ParseGameFile turns
 * into a returned error, while the functions that open files return their errors directly.
 * GameFileText writes the same order, and both directions share ResultLine so that the closing
 * line agrees.
 */
#include "GameFile.h"

#include "BoardSizes.h"
#include "Geometry.h"
#include "PositionPlay.h"
#include "PositionText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>
#include <type_traits>
#include <utility>

namespace {

constexpr std::string_view kHeader = "zolvex-game";
constexpr std::string_view kVersion = "1";
// Counted in bytes, not characters.
constexpr std::size_t kShownLength = 40;  // of the file's words in a message
// Some editors start UTF-8 text with it; it says nothing here.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// Carries an error out of nested readers. ParseGameFile holds the one catch for it, so Fail and
// whatever calls it may run only beneath that function.
struct TFault {
    TGameFileError Error;
};

[[noreturn]] void Fail(TGameFileError error) { throw TFault{std::move(error)}; }

// Line numbers start at 1; a line of 0 stands for an error about the file as a whole, and
// GameFileMessage then leaves the line out.
TGameFileError ErrorAt(int line, TFileExpected expected, TFileFound found, std::string word = {}) {
    TGameFileError error;
    error.Line = line;
    error.Expected = expected;
    error.Found = found;
    error.Word = std::move(word);
    return error;
}

// The file's words as a message shows them, cut at a character's start.
std::string Shown(std::string_view text) {
    if (text.size() <= kShownLength) return std::string(text);
    // text[cut] is the first byte left out. While it is a continuation byte the cut moves back, so
    // a two-byte character at bytes 39 and 40 is dropped whole and 39 bytes remain.
    std::size_t cut = kShownLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

[[noreturn]] void FailFound(int line, TFileExpected expected, std::string_view found, std::string word = {}) {
    TGameFileError error = ErrorAt(line, expected, TFileFound::Text, std::move(word));
    error.FoundText = Shown(found);
    Fail(std::move(error));
}

// The length of the UTF-8 sequence starting at text[at], 0 if it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    // Bytes 0x80 to 0xbf only continue a sequence, 0xc0 and 0xc1 could start nothing but overlong
    // forms, and 0xf5 upwards would pass U+10FFFF, so none of them may lead.
    const std::size_t length = lead >= 0xc2 && lead < 0xe0   ? 2
                               : lead >= 0xe0 && lead < 0xf0 ? 3
                               : lead >= 0xf0 && lead < 0xf5 ? 4
                                                             : 0;
    // Tested before the following bytes are read: a three-byte lead with one byte after it at the
    // end of the text gives 0 rather than a read past the end.
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(at + k) & 0xc0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xe0 && byte(at + 1) < 0xa0) || (lead == 0xed && byte(at + 1) >= 0xa0) ||
        (lead == 0xf0 && byte(at + 1) < 0x90) || (lead == 0xf4 && byte(at + 1) >= 0x90))
        return 0;
    return length;
}

// UTF-8 text: no control characters but tabs and line ends, and a
// carriage return only before a line feed.
void CheckText(std::string_view text) {
    int line = 1;
    for (std::size_t at = 0; at < text.size();) {
        const auto ch = static_cast<unsigned char>(text[at]);
        const bool lineEnd = ch == '\n' || (ch == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
        const bool control = (ch < 0x20 && ch != '\t' && !lineEnd) || ch == 0x7f;
        // A control character gets length 0, so it takes the same error path as a broken sequence;
        // the error names the byte at which the sequence starts.
        const std::size_t length = control ? 0 : Utf8Length(text, at);
        if (length == 0) {
            TGameFileError error = ErrorAt(line, TFileExpected::Text, TFileFound::Byte);
            error.FoundNumber = ch;
            Fail(std::move(error));
        }
        // Only the line feed counts, so a CRLF pair is one line and the numbers agree with those
        // of TLines.
        if (ch == '\n') ++line;
        at += length;
    }
}

// The words are views into the line, not copies, so the text must outlive them. Engines also
// relies on this to find where a word starts.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
        // The last word has no blank after it; the search then gives npos, which min turns into
        // the line's end.
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The lines that say something: neither blank nor a comment.
class TLines {
public:
    explicit TLines(std::string_view text) : text_(text) {}

    // False at the end of the text.
    bool Next() {
        // The line, its words and its number are still those of the last call, so repeating it
        // only means reporting them again. At the end of the text the words are empty and the
        // answer stays false.
        if (again_) {
            again_ = false;
            return !AtEnd();
        }
        while (at_ < text_.size()) {
            const std::size_t end = std::min(text_.find('\n', at_), text_.size());
            std::string_view line = text_.substr(at_, end - at_);
            // Steps over the line feed. For a last line without one this lands one past the size,
            // which the loop's test takes as the end.
            at_ = end + 1;
            ++number_;
            if (line.ends_with('\r')) line.remove_suffix(1);
            words_ = SplitWords(line);
            // A '#' makes a comment only at the start of the first word; later in a line, as in an
            // engine's text, it is ordinary content.
            if (words_.empty() || words_[0].starts_with('#')) continue;
            const std::size_t first = line.find_first_not_of(" \t");
            line_ = line.substr(first, line.find_last_not_of(" \t") + 1 - first);
            return true;
        }
        // A trailing comment leaves its words behind, and AtEnd looks at nothing else, so they
        // have to be cleared here.
        line_ = {};
        words_.clear();
        return false;
    }
    // The line's number; at the end of the text, the last line's.
    int Number() const { return std::max(number_, 1); }
    // The next Next() gives this line once more.
    void Again() { again_ = true; }
    std::string_view Line() const { return line_; }
    const std::vector<std::string_view>& Words() const { return words_; }
    bool AtEnd() const { return words_.empty(); }

    [[noreturn]] void Expected(TFileExpected expected, std::string word = {}) const {
        // Separates a wrong line from a missing one, so the message either quotes the line or says
        // that the file ended.
        if (!AtEnd()) FailFound(Number(), expected, line_, std::move(word));
        Fail(ErrorAt(Number(), expected, TFileFound::EndOfFile, std::move(word)));
    }
    // The line that starts with the key; the words after it.
    std::vector<std::string_view> Key(std::string_view key) {
        // When Next() fails there are no words, so the short circuit keeps words_[0] from being
        // read.
        if (!Next() || words_[0] != key) {
            if (AtEnd()) Expected(TFileExpected::Key, std::string(key));
            FailFound(Number(), TFileExpected::Key, words_[0], std::string(key));
        }
        // A new vector, unlike the reference from Words(), so it keeps its contents when the
        // cursor moves on.
        return {words_.begin() + 1, words_.end()};
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    int number_ = 0;
    std::string_view line_;
    std::vector<std::string_view> words_;
    bool again_ = false;
};

std::string Joined(const std::vector<std::string_view>& words) {
    std::string joined;
    for (std::string_view word : words) joined += (joined.empty() ? "" : " ") + std::string(word);
    return joined;
}

void ReadHeader(TLines& lines) {
    if (!lines.Next()) lines.Expected(TFileExpected::Header);
    const auto& words = lines.Words();
    // A line with the right name but another version goes on to the next test, so \"zolvex-game
    // 2\" is reported as a wrong version and not as a wrong header.
    if (words[0] != kHeader || words.size() != 2) FailFound(lines.Number(), TFileExpected::Header, lines.Line());
    if (words[1] != kVersion) FailFound(lines.Number(), TFileExpected::Version, words[1]);
}

// The value after a key: one word among the choices, its index.
int Choice(TLines& lines, std::string_view key, const std::vector<std::string_view>& choices, TFileExpected expected) {
    // The word count is part of the loop's condition, so a key with no value or with two falls
    // straight through to the failure. The index returned follows the order the caller listed the
    // choices in.
    const auto words = lines.Key(key);
    for (std::size_t k = 0; words.size() == 1 && k < choices.size(); ++k)
        if (words[0] == choices[k]) return static_cast<int>(k);
    FailFound(lines.Number(), expected, Joined(words));
}

int Size(TLines& lines) {
    const auto words = lines.Key("size");
    // Compared as text, so a size written with a sign or a leading zero is refused.
    for (int size : kBoardSizes)
        if (words.size() == 1 && words[0] == std::to_string(size)) return size;
    FailFound(lines.Number(), TFileExpected::Size, Joined(words));
}

TPlayerKind Player(TLines& lines, std::string_view key) {
    const auto words = lines.Key(key);
    if (words.size() == 1 && words[0] == "person") return TPlayerKind::Person;
    // \"computer\" with no level, or with one that is not listed, matches no return and reaches
    // the failure below.
    if (words.size() == 2 && words[0] == "computer")
        for (int level : kComputerLevelNumbers)
            if (words[1] == std::to_string(level)) return PlayerKindOf(level);
    FailFound(lines.Number(), TFileExpected::Player, Joined(words));
}

// "engine red|blue TEXT" lines, each side at most once, up to the next line.
std::array<std::string, 2> Engines(TLines& lines) {
    std::array<std::string, 2> engines;
    while (lines.Next() && lines.Words()[0] == "engine") {
        const auto& words = lines.Words();
        // A side of -1 covers both an unknown colour and a line with fewer than three words.
        // Testing it first keeps engines[side] within the array.
        const int side = words.size() < 3 ? -1 : words[1] == "red" ? csRed : words[1] == "blue" ? csBlue : -1;
        // A stored text holds at least the third word, so a non-empty entry means that the side
        // has already been given.
        if (side < 0 || !engines[side].empty()) FailFound(lines.Number(), TFileExpected::Side, lines.Line());
        const std::string_view line = lines.Line();
        // The word and the line view the same characters, so the difference of their pointers is
        // the offset of the text: 11 in \"engine red my  bot\". Taking the rest of the line keeps
        // the two spaces, which joining the words would lose.
        engines[side] = std::string(line.substr(words[2].data() - line.data()));
    }
    // The loop has read one line too many, the \"layout\" line in a well-formed file; Layout must
    // see it again.
    lines.Again();
    return engines;
}

// The column lines after "layout", up to the "moves" line.
TPosition Layout(TLines& lines, int size) {
    const auto extra = lines.Key("layout");
    if (!extra.empty()) FailFound(lines.Number(), TFileExpected::Key, lines.Line(), "layout");
    const TGeometry& geometry = TGeometry::For(size);
    TPosition layout(size);
    int column = 0;
    // Used for too few columns, with the number read, and for too many, with the number reached at
    // the first extra line.
    const auto columnCount = [&](TFileFound found, std::uint64_t count) {
        TGameFileError error = ErrorAt(lines.Number(), TFileExpected::ColumnCount, found);
        error.Count = geometry.Columns();
        error.Of = size;
        error.FoundNumber = count;
        Fail(std::move(error));
    };
    for (;;) {
        // A file that ends after its layout is a layout, as one with no moves.
        if (!lines.Next()) {
            if (column < geometry.Columns()) columnCount(TFileFound::Lines, column);
            return layout;
        }
        // Has to come before the cells are checked, or the key would be reported as a bad cell.
        if (lines.Words()[0] == "moves") break;
        std::string cells;
        // The words are joined, so a column may be written with blanks between its cells: \"r .
        // b\" reads as \"r.b\".
        for (std::string_view word : lines.Words()) cells += word;
        if (const std::size_t bad = FirstNonCell(cells); bad != std::string::npos) {
            // Once all columns are read, text that is not cells is taken as a wrong key where
            // \"moves\" belongs. A further line made of cells only passes this test and is counted
            // as an extra column below.
            if (column == geometry.Columns()) FailFound(lines.Number(), TFileExpected::Key, lines.Words()[0], "moves");
            FailFound(lines.Number(), TFileExpected::Cell, std::string(1, cells[bad]));
        }
        if (column == geometry.Columns()) columnCount(TFileFound::Lines, column + 1);
        // The test above has made sure that the column exists, and this one makes the loop below
        // stay within the cells.
        if (static_cast<int>(cells.size()) != geometry.ColumnLength(column)) {
            TGameFileError error = ErrorAt(lines.Number(), TFileExpected::ColumnLength, TFileFound::Lines);
            error.Count = geometry.ColumnLength(column);
            error.Of = column;
            error.FoundNumber = cells.size();
            Fail(std::move(error));
        }
        for (int i = 0; i < geometry.ColumnLength(column); ++i) layout.Put({column, i}, CellOfLetter(cells[i]));
        ++column;
    }
    // \"moves\" can also come too early, before every column has been read.
    if (column < geometry.Columns()) columnCount(TFileFound::Lines, column);
    if (lines.Words().size() != 1) FailFound(lines.Number(), TFileExpected::Key, lines.Line(), "moves");
    return layout;
}

// "column,index" within the board, or none.
std::optional<TCellAddr> CellOf(std::string_view word, const TGeometry& geometry) {
    const std::size_t comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view digits) -> std::optional<int> {
        // At most two digits, so std::stoi can neither overflow nor meet a sign; longer numbers
        // count as off the board.
        if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        return std::stoi(std::string(digits));
    };
    const auto col = number(word.substr(0, comma));
    const auto idx = number(word.substr(comma + 1));
    // The column is tested before its length is asked for.
    if (!col || !idx || *col >= geometry.Columns() || *idx >= geometry.ColumnLength(*col)) return std::nullopt;
    return TCellAddr{*col, *idx};
}

// Two numbers joined by a comma, whether on the board or not.
bool IsCellWord(std::string_view word) {
    // Only the form counts here, with no limit on the digits: \"120,3\" passes, so Moves reports
    // it as a cell off the board rather than as text that is no move. \"1,2,3\" fails, because the
    // part after the first comma is not all digits.
    const std::size_t comma = word.find(',');
    const auto digits = [](std::string_view number) {
        return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return comma != std::string_view::npos && digits(word.substr(0, comma)) && digits(word.substr(comma + 1));
}

// The words after a move: "score S", "depth D", "nodes N", "ms T", each
// at most once; none if the words are not these.
std::optional<TMoveNote> NoteOf(const std::vector<std::string_view>& words) {
    TMoveNote note;
    // The two cells and the key-value pairs always make an even number of words, so words[k + 1]
    // exists in the loop. A line with a single word also ends here.
    if (words.size() % 2 != 0) return std::nullopt;
    for (std::size_t k = 2; k < words.size(); k += 2) {
        std::string_view digits = words[k + 1];
        // Only a score may be negative; for the other keys the minus stays among the digits and is
        // refused.
        const bool negative = words[k] == "score" && digits.starts_with('-');
        if (negative) digits.remove_prefix(1);
        // Eighteen digits fit in 64 bits, so std::stoull cannot throw.
        if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        const std::uint64_t value = std::stoull(std::string(digits));
        const auto put = [&](auto& field, std::uint64_t high) {
            // A field that is already set means the key came twice, which makes the whole line
            // invalid.
            if (field || value > high) return false;
            field = static_cast<std::remove_reference_t<decltype(*field)>>(value);
            return true;
        };
        constexpr std::uint64_t kIntHigh = 1000000000;
        const bool taken = words[k] == "score"   ? put(note.Score, kIntHigh)
                           : words[k] == "depth" ? put(note.Depth, kIntHigh)
                           : words[k] == "nodes" ? put(note.Nodes, UINT64_MAX)
                           : words[k] == "ms"    ? put(note.Ms, UINT64_MAX)
                                                 : false;
        if (!taken) return std::nullopt;
        // Runs only after put has accepted the score, so the field is set, and its limit of
        // 1000000000 makes the negation fit in an int.
        if (negative) note.Score = -*note.Score;
    }
    return note;
}

// "result red 31 blue 30" for a game the moves have ended, with the empty
// cells given to the side that moved last; none for a game that goes on.
std::optional<std::string> ResultLine(TPosition position, TCellState toMove, bool moved) {
    // A game without moves has no result, even if its layout leaves the side to move stuck. The
    // position is a copy, so the fill does not reach the caller's.
    if (!moved || CanMove(position, toMove)) return std::nullopt;
    FillEmpty(position, Opponent(toMove));
    return "result red " + std::to_string(position.Balls[csRed].Count()) + " blue " +
           std::to_string(position.Balls[csBlue].Count());
}

// The result line is the last: it must be the one the moves lead to.
void CheckResult(TLines& lines, const TPosition& position, TCellState toMove, bool moved) {
    const std::optional<std::string> expected = ResultLine(position, toMove, moved);
    // A result line in a game that can still go on is reported as a line where a move was
    // expected.
    if (!expected) FailFound(lines.Number(), TFileExpected::MoveText, lines.Line());
    std::string found;
    for (std::string_view word : lines.Words()) found += (found.empty() ? "" : " ") + std::string(word);
    // Only the words are compared, joined by single spaces, so the spacing within the line is
    // free.
    if (found != *expected) FailFound(lines.Number(), TFileExpected::Result, lines.Line(), *expected);
    if (lines.Next()) FailFound(lines.Number(), TFileExpected::GameOver, lines.Line());
}

// Each move is played on the layout as it is read: it must be legal for
// the side to move, and none may follow the end of the game. Notes, if
// any move has one, are kept one for each move.
std::vector<TCellMove> Moves(TLines& lines, TPosition position, TCellState side, std::vector<TMoveNote>& notes) {
    const TGeometry& geometry = TGeometry::For(position.Masks->Size());
    const TBoardMasks& masks = *position.Masks;
    std::vector<TCellMove> moves;
    bool first = true;
    while (lines.Next()) {
        const auto& words = lines.Words();
        if (words[0] == "result") {
            // A result line is optional: a finished game whose file stops after the last move is
            // accepted too.
            CheckResult(lines, position, side, !moves.empty());
            break;
        }
        const std::optional<TMoveNote> note = NoteOf(words);
        if (words.size() < 2 || !IsCellWord(words[0]) || !IsCellWord(words[1]) || !note)
            FailFound(lines.Number(), TFileExpected::MoveText, lines.Line());
        // This move is not in the list yet, so moves.size() is its index. If the third move is the
        // first with a note, the list is filled with two empty notes and this one lands at index
        // 2.
        if (*note != TMoveNote{}) {
            notes.resize(moves.size());
            notes.push_back(*note);
        }
        const auto from = CellOf(words[0], geometry);
        const auto to = CellOf(words[1], geometry);
        if (!from || !to) FailFound(lines.Number(), TFileExpected::BoardCell, from ? words[1] : words[0]);
        // The same condition as in TGame::Start, checked at the first move only, so a file with a
        // layout alone may hold one where a side is stuck.
        if (first && (!CanMove(position, csRed) || !CanMove(position, csBlue)))
            FailFound(lines.Number(), TFileExpected::MovableLayout, lines.Line());
        first = false;
        // Comes before the legality test, since a side that cannot move would otherwise be told
        // that its move is illegal instead of that the game is over.
        if (!CanMove(position, side)) FailFound(lines.Number(), TFileExpected::GameOver, lines.Line());
        const bool legal = IsLegalMove(position, side, masks.Bit(*from), masks.Bit(*to));
        if (!legal) FailFound(lines.Number(), TFileExpected::LegalMove, lines.Line(), std::string(SideName(side)));
        // The cells and the side advance together, so the next line is judged on the position this
        // move leaves.
        ApplyMove(position, side, *from, *to);
        moves.push_back({*from, *to});
        side = Opponent(side);
    }
    // Adds empty notes for the moves after the last one noted; with no notes at all the list stays
    // empty.
    if (!notes.empty()) notes.resize(moves.size());
    return moves;
}

std::string FoundPart(const TGameFileError& error) {
    switch (error.Found) {
    case TFileFound::Text: return "'" + error.FoundText + "'";
    case TFileFound::EndOfFile: return "the end of the file";
    case TFileFound::Byte: return ShownCharacter(static_cast<char>(error.FoundNumber));
    case TFileFound::Bytes: return std::to_string(error.FoundNumber) + " bytes";
    // A bare number, because the expected part has already named the unit, as in \"expected 5
    // cells for column 0, found 4\".
    case TFileFound::Lines: return std::to_string(error.FoundNumber);
    case TFileFound::Directory: return "a directory";
    case TFileFound::Fifo: return "a FIFO";
    case TFileFound::Device: return "a device";
    case TFileFound::OtherFile: return "a special file";
    case TFileFound::SystemError: return error.FoundText;
    }
    return {};
}

std::string ExpectedPart(const TGameFileError& error) {
    switch (error.Expected) {
    case TFileExpected::RegularFile: return "a regular file";
    case TFileExpected::ReadableFile: return "a readable file";
    case TFileExpected::SmallFile: return "at most " + std::to_string(kMaxGameFileBytes) + " bytes";
    case TFileExpected::Text: return "UTF-8 text";
    case TFileExpected::Header: return "'" + std::string(kHeader) + " " + std::string(kVersion) + "'";
    case TFileExpected::Version: return "version " + std::string(kVersion);
    // The code that raises a key, result or legal-move error must fill in Word, or the message
    // would lack its subject.
    case TFileExpected::Key: return "'" + error.Word + "'";
    case TFileExpected::Size: return "size " + BoardSizesText(", ", " or ");
    case TFileExpected::Side: return "red or blue";
    case TFileExpected::Player: return "person or computer " + ListedText(kComputerLevelNumbers, ", ", " or ");
    case TFileExpected::ColumnCount:
        return std::to_string(error.Count) + " column lines for size " + std::to_string(error.Of);
    case TFileExpected::ColumnLength:
        return std::to_string(error.Count) + " cells for column " + std::to_string(error.Of);
    case TFileExpected::Cell: return "r, b, . or x";
    case TFileExpected::MoveText: return "a move 'column,index column,index'";
    case TFileExpected::BoardCell: return "a cell of the board";
    case TFileExpected::MovableLayout: return "a layout where both sides can move before the first move";
    case TFileExpected::LegalMove: return "a legal move for " + error.Word;
    case TFileExpected::GameOver: return "no more moves, the game being over";
    case TFileExpected::Result: return "'" + error.Word + "'";
    }
    return {};
}

TGameFileError FileError(TFileExpected expected, TFileFound found) { return ErrorAt(0, expected, found); }

TGameFileError SystemError(TFileExpected expected, int code) {
    TGameFileError error = FileError(expected, TFileFound::SystemError);
    error.FoundText = std::strerror(code);
    error.FoundNumber = static_cast<std::uint64_t>(code);
    return error;
}

// An engine's name on one line that reads back as it was written: the
// command line may hold any byte, the file is UTF-8 text.
std::string ShownEngine(const std::string& engine) {
    std::string shown;
    for (char c : engine)
        if (c != ' ' || !shown.empty()) shown += c >= ' ' && c <= '~' ? c : '?';
    while (shown.ends_with(' ')) shown.pop_back();
    // An engine line without text has too few words for Engines to accept, so an empty name is
    // written as a question mark.
    return shown.empty() ? "?" : shown;
}

// Writes just the fields that are set, each with a blank before it so the text can follow the move
// directly. The keys must match those NoteOf reads.
std::string NoteText(const TMoveNote& note) {
    std::string text;
    if (note.Score) text += " score " + std::to_string(*note.Score);
    if (note.Depth) text += " depth " + std::to_string(*note.Depth);
    if (note.Nodes) text += " nodes " + std::to_string(*note.Nodes);
    if (note.Ms) text += " ms " + std::to_string(*note.Ms);
    return text;
}

std::optional<TGameFileError> TooLarge(std::uint64_t bytes) {
    if (bytes <= kMaxGameFileBytes) return std::nullopt;
    TGameFileError error = FileError(TFileExpected::SmallFile, TFileFound::Bytes);
    error.FoundNumber = bytes;
    return error;
}

}  // namespace

std::string_view SideName(TCellState side) { return side == csRed ? "red" : "blue"; }

TGameFileResult ParseGameFile(std::string_view text) {
    try {
        // Measured before the byte order mark is removed, so the mark counts towards the bound.
        if (std::optional<TGameFileError> problem = TooLarge(text.size())) return *problem;
        // The mark is valid UTF-8 and would pass CheckText, but it would stick to the first word
        // and spoil the header.
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        CheckText(text);
        TLines lines(text);
        ReadHeader(lines);
        TGameRecord record;
        // Each of these calls takes the next lines from the same cursor, so their order is the
        // order of the file and cannot be changed on one side alone.
        const int size = Size(lines);
        record.First = Choice(lines, "first", {"red", "blue"}, TFileExpected::Side) == 0 ? csRed : csBlue;
        record.Players[csRed] = Player(lines, "red");
        record.Players[csBlue] = Player(lines, "blue");
        record.Engines = Engines(lines);
        record.Layout = Layout(lines, size);
        // Moves replays on its own copy, so the record keeps the starting layout; the notes come
        // back through the last argument.
        record.Moves = Moves(lines, record.Layout, record.First, record.Notes);
        return record;
    } catch (const TFault& fault) {
        return fault.Error;
    }
}

namespace {

std::optional<TGameFileError> KindError(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return FileError(TFileExpected::RegularFile, TFileFound::Directory);
    if (S_ISFIFO(mode)) return FileError(TFileExpected::RegularFile, TFileFound::Fifo);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileError(TFileExpected::RegularFile, TFileFound::Device);
    return FileError(TFileExpected::RegularFile, TFileFound::OtherFile);
}

}  // namespace

std::optional<TGameFileError> NotARegularFile(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so a link is judged by the file it leads to.
    if (stat(path.c_str(), &status) != 0) return SystemError(TFileExpected::ReadableFile, errno);
    return KindError(status.st_mode);
}

TOpenedFile::~TOpenedFile() {
    if (fd_ >= 0) close(fd_);
}

// The source is left with -1, which its destructor skips, so the descriptor is closed once.
TOpenedFile::TOpenedFile(TOpenedFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), bytes_(other.bytes_) {}

// Hands the descriptor to the caller, who must close it from then on.
int TOpenedFile::Release() { return std::exchange(fd_, -1); }

std::variant<TOpenedFile, TGameFileError> OpenRegularFile(const std::string& path) {
    // Asked before opening, because merely opening a FIFO or a device can block or have effects of
    // its own.
    if (std::optional<TGameFileError> problem = NotARegularFile(path)) return *problem;
    // The path may lead elsewhere by now: O_NONBLOCK keeps the open from waiting on a FIFO without
    // a writer, and O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return SystemError(TFileExpected::ReadableFile, errno);
    // Takes ownership at once, so each early return below closes the descriptor. The size of 0 is
    // replaced in the final object.
    TOpenedFile file(fd, 0);
    struct stat status {};
    // Asks about the open descriptor, so the kind and the size belong to the file that will be
    // read, whatever the path names now.
    if (fstat(fd, &status) != 0) return SystemError(TFileExpected::ReadableFile, errno);
    if (std::optional<TGameFileError> problem = KindError(status.st_mode)) return *problem;
    // Non-blocking mode was needed for the open alone; it is cleared so that callers get ordinary
    // reads.
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return SystemError(TFileExpected::ReadableFile, errno);
    return TOpenedFile(file.Release(), static_cast<std::uint64_t>(status.st_size));
}

TGameFileResult LoadGameFile(const std::string& path) {
    std::variant<TOpenedFile, TGameFileError> opened = OpenRegularFile(path);
    if (const auto* error = std::get_if<TGameFileError>(&opened)) return *error;
    const TOpenedFile& file = std::get<TOpenedFile>(opened);
    if (std::optional<TGameFileError> problem = TooLarge(file.Bytes())) return *problem;
    // One byte past the bound, so a file that grew since is still refused.
    std::string text(kMaxGameFileBytes + 1, '\0');
    std::size_t got = 0;
    // A read may return less than was asked for, so it repeats until the end of the file or a full
    // buffer.
    while (got < text.size()) {
        const ssize_t part = read(file.Fd(), text.data() + got, text.size() - got);
        // A read interrupted by a signal is simply tried again.
        if (part < 0 && errno == EINTR) continue;
        if (part < 0) return SystemError(TFileExpected::ReadableFile, errno);
        if (part == 0) break;
        got += static_cast<std::size_t>(part);
    }
    // A full buffer is one byte over the bound, and ParseGameFile then refuses it as too large.
    text.resize(got);
    return ParseGameFile(text);
}

std::string GameFileText(const TGameRecord& record) {
    std::ostringstream out;
    out << kHeader << ' ' << kVersion << '\n';
    out << "size " << record.Layout.Masks->Size() << '\n';
    out << "first " << SideName(record.First) << '\n';
    for (TCellState side : {csRed, csBlue}) {
        const TPlayerKind kind = record.Players[side];
        out << SideName(side) << ' ';
        if (IsComputerKind(kind))
            out << "computer " << NumberOf(kind) << '\n';
        else
            out << "person\n";
    }
    for (TCellState side : {csRed, csBlue})
        if (!record.Engines[side].empty())
            out << "engine " << SideName(side) << ' ' << ShownEngine(record.Engines[side]) << '\n';
    out << "layout\n";
    for (const std::string& column : ColumnsOfPosition(record.Layout)) out << column << '\n';
    out << "moves\n";
    // The moves are replayed without any legality test, just to learn whether and how the game
    // ended, so the record must hold legal moves.
    TPosition position = record.Layout;
    TCellState side = record.First;
    for (std::size_t k = 0; k < record.Moves.size(); ++k) {
        const TCellMove& move = record.Moves[k];
        out << move.From.Col << ',' << move.From.Idx << ' ' << move.To.Col << ',' << move.To.Idx;
        // Notes may be empty or shorter than the moves; moves past its end are written without
        // one.
        if (k < record.Notes.size()) out << NoteText(record.Notes[k]);
        out << '\n';
        ApplyMove(position, side, move.From, move.To);
        side = Opponent(side);
    }
    if (const auto result = ResultLine(position, side, !record.Moves.empty())) out << *result << '\n';
    return out.str();
}

std::string GameFileMessage(const TGameFileError& error) {
    const std::string where = error.Line > 0 ? "line " + std::to_string(error.Line) + ": " : "";
    return where + "expected " + ExpectedPart(error) + ", found " + FoundPart(error);
}
