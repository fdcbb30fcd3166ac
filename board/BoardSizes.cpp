/*
 * Finds a size's index by linear search, so 6 gives 2; the exception's message lists the accepted
 * sizes.
 */
#include "BoardSizes.h"

#include <stdexcept>

std::size_t BoardSizeIndex(int size) {
    const auto found = std::find(kBoardSizes.begin(), kBoardSizes.end(), size);
    if (found == kBoardSizes.end()) throw std::invalid_argument("board size must be " + BoardSizesText(", ", " or "));
    return static_cast<std::size_t>(found - kBoardSizes.begin());
}
