/*
 * Searches breadth first over cursor states, then walks the recorded predecessors back from the
 * goal to collect the arrows.
 */
#include "ArrowPath.h"

#include <algorithm>
#include <map>
#include <queue>
#include <utility>

// A search over the cursor's cell with the height its sideways steps aim at.
std::vector<TArrow> ArrowPath(const TGeometry& geometry, TCellAddr from, TCellAddr to) {
    using TState = std::pair<int, int>;  // flat cell, kept height
    const auto flat = [&geometry](TCellAddr cell) { return geometry.Flat(cell.Col, cell.Idx); };
    std::map<TState, std::pair<TState, TArrow>> cameFrom;  // the state before, the arrow taken
    std::queue<std::pair<TCellAddr, int>> open;
    const TState start{flat(from), CursorHeight(geometry, from)};
    open.push({from, start.second});
    // The start counts as visited; its Up is a filler, as the walk back stops before reading it.
    cameFrom[start] = {start, TArrow::Up};
    std::optional<TState> reached;
    if (from == to) reached = start;
    while (!open.empty() && !reached) {
        const auto [at, height] = open.front();
        open.pop();
        for (TArrow arrow : {TArrow::Up, TArrow::Down, TArrow::Left, TArrow::Right}) {
            const TCellAddr next = CursorStep(geometry, at, arrow, height);
            const bool upright = arrow == TArrow::Up || arrow == TArrow::Down;
            // Left and Right carry the height along, so one cell can be queued under several
            // heights.
            const TState state{flat(next), upright ? CursorHeight(geometry, next) : height};
            // A state already present keeps its first arrival, which took the fewest arrows.
            if (!cameFrom.emplace(state, std::pair{TState{flat(at), height}, arrow}).second) continue;
            open.push({next, state.second});
            // The remaining arrows still run and may replace this with an equally short arrival.
            if (next == to) reached = state;
        }
    }
    std::vector<TArrow> path;
    for (TState at = *reached; at != start; at = cameFrom.at(at).first) path.push_back(cameFrom.at(at).second);
    std::reverse(path.begin(), path.end());
    return path;
}
