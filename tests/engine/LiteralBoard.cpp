/*
 * Reads a board from column strings, writes it back, and plays or merely scores moves by walking
 * the geometry's ring and reach lists. The constructor fixes the geometry first and then holds
 * each column to its length, and the later loops index Cells by that geometry without checking
 * again.
 */
#include "LiteralBoard.h"

#include "PositionText.h"
#include "Rules.h"

#include <stdexcept>

namespace {

const TGeometry& GeometryOfColumns(const std::vector<std::string>& columns) {
    // A board of size n has 2n - 1 columns: 7 columns give (7 + 1) / 2 = 4. Eight would also round
    // down to 4, hence the separate test for an even count.
    const int size = (static_cast<int>(columns.size()) + 1) / 2;
    if (size < 4 || size > 6 || columns.size() % 2 == 0) throw std::invalid_argument("not a board's columns");
    return TGeometry::For(size);
}

}  // namespace

TLiteralBoard::TLiteralBoard(const std::vector<std::string>& columns) : geometry_(&GeometryOfColumns(columns)) {
    for (int c = 0; c < geometry_->Columns(); ++c) {
        const std::string& column = columns[c];
        if (static_cast<int>(column.size()) != geometry_->ColumnLength(c))
            throw std::invalid_argument("column " + std::to_string(c) + " of the wrong length");
        std::vector<TCellState>& cells = Cells.emplace_back();
        for (char letter : column) cells.push_back(CellOfLetter(letter));
    }
}

std::vector<std::string> TLiteralBoard::Columns() const {
    std::vector<std::string> columns;
    for (const std::vector<TCellState>& cells : Cells) {
        std::string& column = columns.emplace_back();
        for (TCellState state : cells) column += CellLetter(state);
    }
    return columns;
}

int TLiteralBoard::DoMove(TCellAddr to, TCellAddr from, TCellState side, bool apply) {
    const bool clone = to != from && geometry_->Distance(to, from) == 1;
    int gain = clone ? kCloneGain : 0;
    if (apply) {
        // Emptying comes before filling, so a move onto its own cell would still leave the ball
        // there.
        if (!clone) Cell(from) = csEmpty;
        Cell(to) = side;
    }
    const TCellState opponent = Opponent(side);
    for (TCellAddr a : geometry_->Ring(to.Col, to.Idx)) {
        // Only the opponent's balls count, and each is read before it turns, so the gain is the
        // same with or without apply.
        if (Cell(a) != opponent) continue;
        gain += kCaptureGain;
        if (apply) Cell(a) = side;
    }
    return gain;
}

bool TLiteralBoard::HasEmptyInReach(TCellAddr cell) const {
    for (TCellAddr a : geometry_->Reach(cell.Col, cell.Idx))
        if (Cell(a) == csEmpty) return true;
    return false;
}

bool TLiteralBoard::CanMove(TCellState side) const {
    for (int c = 0; c < geometry_->Columns(); ++c)
        for (int i = 0; i < geometry_->ColumnLength(c); ++i)
            if (Cells[c][i] == side && HasEmptyInReach({c, i})) return true;
    return false;
}
