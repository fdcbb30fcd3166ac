#pragma once

#include "GameFile.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// The longest line read, not counting its line end: the 11 cells of the
// longest column with ample room for spaces between them.
inline constexpr std::size_t kMaxLineLength = 256;

struct TPositionText {
    std::vector<std::string> Columns;
};

// Reads positions one at a time, so each is answered before the next is
// read, and a byte at a time, so bad input is refused at the first byte,
// line or column line that cannot belong to a position.
class TPositionReader {
public:
    // taken: what was already read of the input, read again first.
    TPositionReader(std::istream& in, std::string name, std::string taken = {})
        : in_(in), name_(std::move(name)), taken_(std::move(taken)) {}

    // False once the input is used up.
    bool Next(TPositionText& position);

private:
    bool ReadLine(std::string& cells);
    void CheckCells(const std::string& cells, bool lineEnded) const;
    bool Get(char& ch);
    std::string Where(std::int64_t line) const;

    std::istream& in_;
    std::string name_;
    std::string taken_;
    std::size_t takenAt_ = 0;
    std::int64_t line_ = 0;
    std::int64_t number_ = 0;
    bool done_ = false;
};

// Game files, which analyse takes as well as positions and replay reads.

// The start of the input: a byte order mark and the blank lines and spaces
// before its first word, taken from the input to see that word's first
// character; a position never starts with a game file's header or a
// comment. At most a game file's bound is taken.
struct TInputStart {
    std::string Taken;
    bool GameFile = false;
};
TInputStart ReadInputStart(std::istream& in, const std::string& name);
// The rest of the input as a game file after what was taken of it, read
// to one byte past the bound the file reader refuses.
TGameFileResult ReadGameFile(std::istream& in, const std::string& name, const std::string& taken = {});
// The record of a file the reader accepted; a bad file fails with one line
// naming the input, the line and what was expected there.
const TGameRecord& RecordOfFile(const TGameFileResult& result, const std::string& name);
