#pragma once

#include "CellState.h"
#include "Position.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text form of a position: one string per column of the board from the
// left, each holding that column's cells from top to bottom.
inline constexpr std::string_view kCellLetters = "rb.x";  // by cell state: red, blue, empty, knocked out

constexpr char CellLetter(TCellState state) { return kCellLetters[state]; }
// The first character of text that names no cell, npos when there is none.
constexpr std::size_t FirstNonCell(std::string_view text) { return text.find_first_not_of(kCellLetters); }
// A character as messages show it: quoted when printable, else its byte.
std::string ShownCharacter(char ch);
// Says that the character names no cell: "expected r, b, . or x, found 'q'".
std::string NotACellMessage(char found);

// The state a letter names; std::invalid_argument with NotACellMessage
// for any other character.
TCellState CellOfLetter(char letter);

// 2N-1 columns of the board's lengths make a position of a listed size N
// (BoardSizes.h); anything else, or a character that names no cell, is
// refused with std::invalid_argument.
TPosition PositionOfColumns(const std::vector<std::string>& columns);
std::vector<std::string> ColumnsOfPosition(const TPosition& position);
