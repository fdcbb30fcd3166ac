/*
 * Searches breadth-first with CursorStep, so paths obey the cursor's own rules, then follows the
 * recorded steps back and reverses them.
 */
#include "ArrowPath.h"

#include <algorithm>
#include <map>
#include <queue>

std::vector<TArrow> ArrowPath(const TGeometry& geometry, TCellAddr from, TCellAddr to) {
    std::map<int, std::pair<int, TArrow>> cameFrom;  // flat cell: the cell before it, the arrow taken
    std::queue<TCellAddr> open;
    open.push(from);
    // The -1 ends the walk back; equal cells give an empty path.
    cameFrom[geometry.Flat(from.Col, from.Idx)] = {-1, TArrow::Up};
    while (!open.empty() && !cameFrom.contains(geometry.Flat(to.Col, to.Idx))) {
        const TCellAddr at = open.front();
        open.pop();
        for (TArrow arrow : {TArrow::Up, TArrow::Down, TArrow::Left, TArrow::Right}) {
            const TCellAddr next = CursorStep(geometry, at, arrow);
            // emplace keeps the first, shortest way to a cell and rejects steps back to known
            // ones.
            if (cameFrom.emplace(geometry.Flat(next.Col, next.Idx), std::pair{geometry.Flat(at.Col, at.Idx), arrow})
                    .second)
                open.push(next);
        }
    }
    std::vector<TArrow> path;
    // Throws if the target was not reached.
    for (int at = geometry.Flat(to.Col, to.Idx); cameFrom.at(at).first >= 0; at = cameFrom.at(at).first)
        path.push_back(cameFrom.at(at).second);
    std::reverse(path.begin(), path.end());
    return path;
}
