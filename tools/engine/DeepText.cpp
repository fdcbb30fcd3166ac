#include "DeepText.h"

#include "MoveText.h"

#include <algorithm>

std::string InfoLine(const TBoardMasks& m, const TDepthInfo& info) {
    const std::int64_t micros = std::max<std::int64_t>(info.Microseconds, 1);
    const std::uint64_t nps = info.Nodes * 1000000 / static_cast<std::uint64_t>(micros);
    return "info depth " + std::to_string(info.Depth) + " score " + std::to_string(info.Score) + " nodes " +
           std::to_string(info.Nodes) + " nps " + std::to_string(nps) + " time " + std::to_string(micros / 1000) +
           " pv " + LineText(m, info.Line) + "\n";
}
