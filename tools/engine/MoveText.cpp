/*
 * Writes cells and moves as text and reads them back. A move holds bit numbers, which the board
 * masks turn into column and index; MoveOfText goes the other way and checks the move against the
 * position. Reading a clone back may give another source than the one written.
 */
#include "MoveText.h"

#include "Arguments.h"
#include "Geometry.h"

#include <optional>
#include <stdexcept>

namespace {

std::optional<TCellAddr> CellOfText(const TBoardMasks& m, const std::string& word) {
    const std::size_t comma = word.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<std::uint64_t> col = DecimalValue(word.substr(0, comma));
    const std::optional<std::uint64_t> idx = DecimalValue(word.substr(comma + 1));
    const TGeometry& g = TGeometry::For(m.Size());
    // The column is checked before ColumnLength gets it, and both numbers are compared unsigned
    // before they are narrowed to int, so a huge one cannot wrap into range.
    if (!col || !idx || *col >= static_cast<std::uint64_t>(g.Columns()) ||
        *idx >= static_cast<std::uint64_t>(g.ColumnLength(static_cast<int>(*col))))
        return std::nullopt;
    return TCellAddr{static_cast<int>(*col), static_cast<int>(*idx)};
}

}  // namespace

std::string CellText(TCellAddr a) { return std::to_string(a.Col) + "," + std::to_string(a.Idx); }

std::string MoveText(const TBoardMasks& m, TMove move) {
    return CellText(m.Addr(move.From)) + " " + CellText(m.Addr(move.To));
}

std::string LineText(const TBoardMasks& m, const std::vector<TMove>& line) {
    std::string text;
    for (TMove move : line) text += (text.empty() ? "" : " ") + MoveText(m, move);
    return text;
}

TMove MoveOfText(const TPosition& p, TCellState side, const std::string& from, const std::string& to) {
    const TBoardMasks& m = *p.Masks;
    const std::optional<TCellAddr> source = CellOfText(m, from);
    const std::optional<TCellAddr> target = CellOfText(m, to);
    if (!source) throw std::invalid_argument("no cell " + from + " on this board");
    if (!target) throw std::invalid_argument("no cell " + to + " on this board");
    const int s = m.Bit(*source);
    const int t = m.Bit(*target);
    if (!p.Balls[side].Has(s))
        throw std::invalid_argument("no " + std::string(side == csRed ? "red" : "blue") + " ball at " + from);
    if (!p.Empty.Has(t)) throw std::invalid_argument(to + " is not empty");
    if (!m.Reach[s].Has(t)) throw std::invalid_argument(to + " is more than two steps from " + from);
    TMove move{static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(t)};
    // A clone leaves its source in place, so any neighbouring ball of side gives the same board;
    // taking the first in the set's order gives equal clones one form. The set is not empty, as
    // the named source is in it.
    if (IsClone(m, move)) move.From = static_cast<std::uint8_t>(*(m.Adjacent[t] & p.Balls[side]).begin());
    return move;
}
