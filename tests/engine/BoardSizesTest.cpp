/*
 * Puts the same board size to the rules, the game-file parser, the GTP loop and the command line.
 * Each helper turns its layer's own sign of refusal into a bool, which the test compares with
 * IsBoardSize.
 */
#include "BoardSizes.h"
#include "EngineTool.h"
#include "GameFile.h"
#include "Geometry.h"
#include "PositionPlay.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

bool GtpTakesSize(int size) {
    std::istringstream in("boardsize " + std::to_string(size) + "\n");
    std::ostringstream out;
    std::ostringstream err;
    RunEngineTool({"gtp"}, in, out, err);
    return out.str() == "=\n\n";
}

bool ToolTakesSize(int size) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    return RunEngineTool({"perft", "--size", std::to_string(size), "--depth", "0"}, in, out, err) == 0;
}

bool FileTakesSize(int size) {
    const TGameFileResult read = ParseGameFile("zolvex-game 1\nsize " + std::to_string(size) + "\n");
    const auto* error = std::get_if<TGameFileError>(&read);
    // The text stops after the size line, so even a good size ends in an error; only what the
    // parser expected tells the two apart.
    return error && error->Expected != TFileExpected::Size;  // it goes on to the next line
}

bool RulesTakeSize(int size) {
    try {
        return TGeometry::For(size).Size() == size && StartingPosition(size).Masks->Size() == size;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// A size added to the list reaches every layer that reads one, and a size
// next to the list reaches none.
TEST(BoardSizes, EveryLayerTakesExactlyTheListedSizes) {
    // Runs from 3 to 7 for the sizes 4, 5 and 6, which needs the list in ascending order.
    for (int size = kBoardSizes.front() - 1; size <= kBoardSizes.back() + 1; ++size) {
        SCOPED_TRACE(size);
        const bool listed = IsBoardSize(size);
        EXPECT_EQ(RulesTakeSize(size), listed);
        EXPECT_EQ(FileTakesSize(size), listed);
        EXPECT_EQ(GtpTakesSize(size), listed);
        EXPECT_EQ(ToolTakesSize(size), listed);
    }
    EXPECT_EQ(BoardSizesText(", ", " or "), "4, 5 or 6");
}

}  // namespace
