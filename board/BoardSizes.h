#pragma once

#include "ListedText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// The board sizes, cells per edge, smallest first. Every layer iterates
// this list, so a new size is one entry here plus its texts and pictures.
inline constexpr std::array kBoardSizes = {4, 5, 6};
inline constexpr int kLargestBoardSize = kBoardSizes.back();

// The engine tool reads a size as a number within a range.
static_assert(std::adjacent_find(kBoardSizes.begin(), kBoardSizes.end(), [](int a, int b) { return b != a + 1; }) ==
                  kBoardSizes.end(),
              "the board sizes are consecutive");

template <typename N> constexpr bool IsBoardSize(N size) {
    return std::any_of(kBoardSizes.begin(), kBoardSizes.end(), [size](int s) { return std::cmp_equal(s, size); });
}

// A new game's, a new file's and the engine tool's size.
inline constexpr int kDefaultBoardSize = 5;
static_assert(IsBoardSize(kDefaultBoardSize));

// The size's place in the list; std::invalid_argument for any other size.
std::size_t BoardSizeIndex(int size);

// The sizes as words (see ListedText).
inline std::string BoardSizesText(std::string_view between, std::string_view last) {
    return ListedText(kBoardSizes, between, last);
}

// One value a size, make(size), in the list's order.
template <typename Make> auto ForEachBoardSize(Make make) {
    return [&]<std::size_t... k>(std::index_sequence<k...>) { return std::array{make(kBoardSizes[k])...}; }
    (std::make_index_sequence<kBoardSizes.size()>());
}
