#pragma once

#include "BoardSizes.h"
#include "CellMove.h"
#include "CellState.h"
#include "PlayerKind.h"
#include "Position.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What an engine said of a move it chose, as far as it said anything.
struct TMoveNote {
    std::optional<int> Score;  // see Evaluation.h
    std::optional<int> Depth;
    std::optional<std::uint64_t> Nodes;
    std::optional<std::uint64_t> Ms;  // the time it took
    bool operator==(const TMoveNote&) const = default;
};

// A game as its file keeps it: the layout it started from, who moved
// first, who plays each side and the moves made. Without moves it is a
// layout to set up. A game whose moves end it also has its result in the
// file, which follows from the moves and is checked against them. A match's games also name the engine on each side and
// note its moves; the window neither shows nor keeps them.
struct TGameRecord {
    TPosition Layout{kDefaultBoardSize};
    TCellState First = csRed;
    std::array<TPlayerKind, 2> Players{TPlayerKind::Person, TPlayerKind::Person};
    std::vector<TCellMove> Moves;
    std::array<std::string, 2> Engines;  // by side, empty for none
    std::vector<TMoveNote> Notes;        // none, or one for each move
};

// Larger files are refused unread: a real game takes a few kilobytes.
inline constexpr std::uint64_t kMaxGameFileBytes = 1024 * 1024;

// What the file should have held where it failed.
enum class TFileExpected {
    RegularFile,
    ReadableFile,
    SmallFile,
    Text,
    Header,
    Version,
    Key,  // Word: the key
    Size,
    Side,
    Player,
    ColumnCount,   // Count column lines for size Of
    ColumnLength,  // Count cells for column Of
    Cell,
    MoveText,
    BoardCell,
    MovableLayout,
    LegalMove,  // Word: the side to move
    GameOver,   // no more moves: the side to move has none
    Result,     // Word: the result line the moves lead to
};

// What it held instead.
enum class TFileFound {
    Text,  // FoundText: the file's own words
    EndOfFile,
    Byte,   // FoundNumber: its value
    Bytes,  // FoundNumber: how many
    Lines,  // FoundNumber: how many
    Directory,
    Fifo,
    Device,
    OtherFile,
    SystemError,  // FoundText: the system's reason, FoundNumber: its errno
};

// Why a file is not a game: the line (0 for the file as a whole), what was
// expected there and what was found. Each front end words it in its language.
struct TGameFileError {
    int Line = 0;
    TFileExpected Expected = TFileExpected::Header;
    std::string Word;
    int Count = 0;
    int Of = 0;
    TFileFound Found = TFileFound::Text;
    std::string FoundText;
    std::uint64_t FoundNumber = 0;
};

using TGameFileResult = std::variant<TGameRecord, TGameFileError>;

// The text of a game file, every move checked against the rules; a UTF-8
// byte order mark before it is passed over.
TGameFileResult ParseGameFile(std::string_view text);
// Why the file at path cannot be read as a file, unread: it is missing,
// or a directory, a FIFO or a device; none for a regular file.
std::optional<TGameFileError> NotARegularFile(const std::string& path);
// A file open for reading, closed when this goes unless released.
class TOpenedFile {
public:
    TOpenedFile(int fd, std::uint64_t bytes) : fd_(fd), bytes_(bytes) {}
    ~TOpenedFile();
    TOpenedFile(TOpenedFile&& other) noexcept;
    TOpenedFile& operator=(TOpenedFile&&) = delete;
    int Fd() const { return fd_; }
    std::uint64_t Bytes() const { return bytes_; }  // when it was opened
    int Release();                                  // the descriptor, now the caller's to close

private:
    int fd_;
    std::uint64_t bytes_;
};

// The regular file at path, open for reading: checked by its name first,
// so a device is not even opened, then opened without waiting (a FIFO's
// open waits for a writer) and checked again on what was opened, so a FIFO
// or a device swapped in between is refused as well, never read.
std::variant<TOpenedFile, TGameFileError> OpenRegularFile(const std::string& path);
// The file at path as OpenRegularFile opens it, of at most kMaxGameFileBytes.
TGameFileResult LoadGameFile(const std::string& path);
std::string GameFileText(const TGameRecord& record);

// "line 4: expected 5 cells for column 0, found 4"
std::string GameFileMessage(const TGameFileError& error);

// The side's name in the file: red or blue.
std::string_view SideName(TCellState side);
