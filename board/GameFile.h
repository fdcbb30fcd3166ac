#pragma once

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

// A game as its file keeps it: the layout it started from, who moved
// first, who plays each side and the moves made. Without moves it is a
// layout to set up.
struct TGameRecord {
    TPosition Layout{5};
    TCellState First = csRed;
    std::array<TPlayerKind, 2> Players{TPlayerKind::Person, TPlayerKind::Person};
    std::vector<TCellMove> Moves;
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
// The file at path: a regular file of at most kMaxGameFileBytes, checked
// before it is opened and again on what was opened, so a FIFO or a device
// is never read, nor waited for, even when swapped in between.
TGameFileResult LoadGameFile(const std::string& path);
std::string GameFileText(const TGameRecord& record);

// "line 4: expected 5 cells for column 0, found 4"
std::string GameFileMessage(const TGameFileError& error);

// The side's name in the file: red or blue.
std::string_view SideName(TCellState side);
