/*
 * Reads positions from a stream character by character, and finds out whether an input starts like
 * a game file. Next gathers column lines through ReadLine, which draws on Get and has CheckCells
 * judge the cells as they arrive, so a wrong character fails early with its position and line.
 * ReadInputStart uses up bytes to look ahead and hands them back in Taken; ReadGameFile puts such
 * bytes before the text it reads, and Get serves taken_ before the stream.
 */
#include "PositionReader.h"

#include "Geometry.h"
#include "PositionText.h"
#include "ToolIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Together with the bound on line length these keep the memory of a
// position small whatever the input.
constexpr std::size_t kMaxColumns = 11;
// Blank lines count too, so that endless blank input ends at once.
constexpr std::int64_t kMaxPositionLines = 64;

// Callers set errno to 0 before the read, so a reason is added only when that read left one.
[[noreturn]] void FailToRead(const std::string& name) {
    Fail("cannot read " + name + (errno ? std::string(": ") + std::strerror(errno) : ""));
}

}  // namespace

bool TPositionReader::Next(TPositionText& position) {
    if (done_) return false;
    ++number_;
    std::vector<std::string> columns;
    std::vector<std::int64_t> lines;
    std::int64_t endLine = 0;
    std::string cells;
    const std::int64_t firstLine = line_ + 1;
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
        // The first line gives a difference of 0 and the 65th gives 64, which fails. A separator
        // has left the loop before this test.
        if (line_ - firstLine >= kMaxPositionLines)
            Fail(Where(line_) + "expected at most " + std::to_string(kMaxPositionLines) +
                 " lines for a position, found more");
        if (cells.empty()) continue;
        if (columns.size() == kMaxColumns)
            Fail(Where(line_) + "expected 7, 9 or 11 column lines, found more than " + std::to_string(kMaxColumns));
        columns.push_back(cells);
        // Blank lines are skipped, so a column's line number cannot be worked out from its index
        // and is kept for the length message.
        lines.push_back(line_);
    }
    const int count = static_cast<int>(columns.size());
    if (count != 7 && count != 9 && count != 11)
        Fail(Where(endLine) + "expected 7, 9 or 11 column lines, found " + std::to_string(count));
    // 7, 9 and 11 columns give sizes 4, 5 and 6.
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

// The next line's cells without spaces and tabs, "--" for a separator;
// false at the end of the input. A CR is taken only as part of a CR LF
// line end.
bool TPositionReader::ReadLine(std::string& cells) {
    cells.clear();
    char ch = 0;
    // An input that ends before any character has no further line, while a last line without a
    // line end still counts.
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
            // In a do loop this goes on to the Get in the condition, so the next character is read
            // and tested against the carriage return.
            continue;
        }
        // Spaces and tabs count here though they are not kept, so a line of nothing but blanks is
        // bounded too.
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
void TPositionReader::CheckCells(const std::string& cells, bool lineEnded) const {
    // While the line runs, nothing, - and -- may all still become a separator, so judgement waits.
    // At the line's end just -- is one, and a single - is then tested as a cell.
    const bool separator =
        lineEnded ? cells == "--" : cells.size() <= 2 && cells.find_first_not_of('-') == std::string::npos;
    if (separator) return;
    const std::size_t bad = FirstNonCell(cells);
    if (bad != std::string::npos) Fail(Where(line_) + NotACellMessage(cells[bad]));
}

bool TPositionReader::Get(char& ch) {
    if (takenAt_ < taken_.size()) {
        ch = taken_[takenAt_++];
        return true;
    }
    errno = 0;
    if (in_.get(ch)) return true;
    // get fails at the end of the input as well; bad is what tells a read error from it.
    if (in_.bad()) FailToRead(name_);
    return false;
}

std::string TPositionReader::Where(std::int64_t line) const {
    return "position " + std::to_string(number_) + ", line " + std::to_string(line) + ": ";
}

TInputStart ReadInputStart(std::istream& in, const std::string& name) {
    constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    TInputStart start;
    for (;;) {
        errno = 0;
        const int next = in.peek();
        if (in.bad()) FailToRead(name);
        // Holds while the bytes taken are exactly the start of the mark and the next one continues
        // it, so a mark is passed over at the very start but not after a blank.
        const bool markByte = start.Taken.size() < kByteOrderMark.size() && next != EOF &&
                              static_cast<char>(next) == kByteOrderMark[start.Taken.size()] &&
                              std::string_view(start.Taken) == kByteOrderMark.substr(0, start.Taken.size());
        const bool blank = next == ' ' || next == '\t' || next == '\r' || next == '\n';
        if ((!markByte && !blank) || start.Taken.size() > kMaxGameFileBytes) {
            // The deciding character was only peeked at, so it is still in the stream and not in
            // Taken.
            start.GameFile = next == 'z' || next == '#';
            return start;
        }
        start.Taken += static_cast<char>(in.get());
    }
}

TGameFileResult ReadGameFile(std::istream& in, const std::string& name, const std::string& taken) {
    // One byte more than the limit is asked for, so that a file over it still shows as too long.
    std::string text(kMaxGameFileBytes + 1, '\0');
    errno = 0;
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) FailToRead(name);
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ParseGameFile(taken + text);
}

// The record returned is a part of result, so result must outlive its use.
const TGameRecord& RecordOfFile(const TGameFileResult& result, const std::string& name) {
    if (const auto* error = std::get_if<TGameFileError>(&result))
        Fail(name + (error->Line > 0 ? ", " : ": ") + GameFileMessage(*error));
    return std::get<TGameRecord>(result);
}
