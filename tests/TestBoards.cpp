/*
 * Sets up, reads back and searches game boards for tests. Positions go in cell by cell through
 * SetCellState and come back as column strings, so boards can be compared as text. The counting
 * and move-finding helpers only read the board, while ArrowPath needs just the geometry and
 * follows CursorStep to learn where each key leads.
 */
#include "TestBoards.h"

#include "PositionText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <queue>
#include <stdexcept>

void PutColumns(TDoska& doska, const std::vector<std::string>& columns) {
    if (columns.size() != doska.Cells.size()) throw std::invalid_argument("wrong number of columns");
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Checked column by column, so the columns before a wrong one are already on the board
        // when this throws.
        if (columns[c].size() != doska.Cells[c].size()) throw std::invalid_argument("wrong column length");
        for (std::size_t i = 0; i < columns[c].size(); ++i)
            doska.SetCellState(doska.Cells[c][i], CellOfLetter(columns[c][i]));
    }
}

std::vector<std::string> ColumnsOf(const TDoska& doska) { return ColumnsOfPosition(PositionOf(doska)); }

void PutOnEmpty(TDoska& doska, const std::vector<TPlaced>& cells) {
    for (auto& column : doska.Cells)
        for (TCell& cell : column) doska.SetCellState(cell, csEmpty);
    // Indexes are not checked and must lie on the board; if a cell is listed twice, the later
    // entry is applied last.
    for (const TPlaced& p : cells) doska.SetCellState(doska.Cells[p.Col][p.Idx], p.State);
}

TPixel MiddleOf(const TCell& cell) { return CellMiddle(cell.X, cell.Y); }

int CountOf(const TDoska& doska, TCellState state) {
    int n = 0;
    for (const auto& column : doska.Cells)
        for (const TCell& cell : column) n += cell.State == state;
    return n;
}

int LitCount(const TDoska& doska) {
    int n = 0;
    for (const auto& column : doska.Cells)
        for (const TCell& cell : column) n += cell.Lit;
    return n;
}

std::optional<std::pair<TCellAddr, TCellAddr>> FirstLegalMove(const TDoska& doska, TCellState side) {
    for (int c = 0; c < static_cast<int>(doska.Cells.size()); ++c)
        for (int i = 0; i < static_cast<int>(doska.Cells[c].size()); ++i) {
            if (doska.Cells[c][i].State != side) continue;
            for (TCellAddr t : doska.Geometry().Reach(c, i))
                if (doska.Cell(t).State == csEmpty) return std::pair{TCellAddr{c, i}, t};
        }
    return std::nullopt;
}

std::vector<TArrow> ArrowPath(const TGeometry& geometry, TCellAddr from, TCellAddr to) {
    std::map<int, std::pair<int, TArrow>> cameFrom;  // flat cell: the cell before it, the arrow taken
    std::queue<TCellAddr> open;
    open.push(from);
    // The -1 marks the start, where the walk back ends; its arrow is never used.
    cameFrom[geometry.Flat(from.Col, from.Idx)] = {-1, TArrow::Up};
    while (!open.empty() && !cameFrom.contains(geometry.Flat(to.Col, to.Idx))) {
        const TCellAddr at = open.front();
        open.pop();
        for (TArrow arrow : {TArrow::Up, TArrow::Down, TArrow::Left, TArrow::Right}) {
            const TCellAddr next = CursorStep(geometry, at, arrow);
            // emplace refuses a cell already reached, so each keeps its first, shortest way in and
            // the search ends.
            if (cameFrom.emplace(geometry.Flat(next.Col, next.Idx), std::pair{geometry.Flat(at.Col, at.Idx), arrow})
                    .second)
                open.push(next);
        }
    }
    std::vector<TArrow> path;
    // Equal cells give an empty path; a target the arrows cannot reach makes at() throw.
    for (int at = geometry.Flat(to.Col, to.Idx); cameFrom.at(at).first >= 0; at = cameFrom.at(at).first)
        path.push_back(cameFrom.at(at).second);
    std::reverse(path.begin(), path.end());
    return path;
}

std::string CaseName(const std::string& description) {
    std::string name;
    // The cast keeps isalnum defined for negative chars. "a-b 1" becomes "a_b_1", and so does "a b
    // 1".
    for (char ch : description) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}
