/*
 * Turns text columns into a position and back, and words the messages for text it refuses. The
 * number of columns alone fixes the board size; lengths and letters are then checked column by
 * column from the left. The first mismatch throws, so a caller never receives a half-filled
 * position.
 */
#include "PositionText.h"

#include "BoardSizes.h"
#include "Geometry.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

std::string ShownCharacter(char ch) {
    // Where char is signed, bytes from 0x80 up would be negative and print as long hex numbers
    // without this cast. A space falls below 0x21 and shows as byte 0x20.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x21 && byte < 0x7f) return "'" + std::string(1, ch) + "'";
    std::ostringstream code;
    code << "byte 0x" << std::hex << static_cast<int>(byte);
    return code.str();
}

std::string NotACellMessage(char found) {
    std::string letters;
    for (std::size_t k = 0; k < kCellLetters.size(); ++k) {
        if (k > 0) letters += k + 1 < kCellLetters.size() ? ", " : " or ";
        letters += kCellLetters[k];
    }
    return "expected " + letters + ", found " + ShownCharacter(found);
}

TCellState CellOfLetter(char letter) {
    // The index in kCellLetters is the state's value, so '.' at index 2 gives csEmpty; reordering
    // the letters changes what they mean.
    const std::size_t state = kCellLetters.find(letter);
    if (state == std::string_view::npos) throw std::invalid_argument(NotACellMessage(letter));
    return static_cast<TCellState>(state);
}

TPosition PositionOfColumns(const std::vector<std::string>& columns) {
    // 2N - 1 columns for each size N.
    static const auto counts = ForEachBoardSize([](int size) { return 2 * size - 1; });
    const std::size_t count = columns.size();
    if (std::none_of(counts.begin(), counts.end(), [count](int c) { return std::cmp_equal(c, count); }))
        throw std::invalid_argument("expected " + ListedText(counts, ", ", " or ") + " columns, found " +
                                    std::to_string(count));
    // 11 columns give (11 + 1) / 2 = size 6. The count check must come first, as For takes only
    // listed sizes.
    const TGeometry& geometry = TGeometry::For(static_cast<int>(count + 1) / 2);
    TPosition position(geometry.Size());
    for (int c = 0; c < geometry.Columns(); ++c) {
        const std::string& column = columns[c];
        if (static_cast<int>(column.size()) != geometry.ColumnLength(c))
            throw std::invalid_argument("expected " + std::to_string(geometry.ColumnLength(c)) + " cells for column " +
                                        std::to_string(c) + ", found " + std::to_string(column.size()));
        for (int i = 0; i < geometry.ColumnLength(c); ++i) position.Put({c, i}, CellOfLetter(column[i]));
    }
    return position;
}

std::vector<std::string> ColumnsOfPosition(const TPosition& position) {
    const TGeometry& geometry = TGeometry::For(position.Masks->Size());
    std::vector<std::string> columns;
    for (int c = 0; c < geometry.Columns(); ++c) {
        std::string column;
        // A cell in none of the position's sets is written as x.
        for (int i = 0; i < geometry.ColumnLength(c); ++i) column += CellLetter(position.At({c, i}));
        columns.push_back(column);
    }
    return columns;
}
