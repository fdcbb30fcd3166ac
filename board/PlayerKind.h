#pragma once

#include <array>
#include <cstddef>
#include <utility>

// Who plays a side. A kind's number is the window's choice and the engine
// tool's level: 0 a person, then the computer levels in their order.
enum class TPlayerKind { Person, Greedy, LookAheadOne, LookAheadTwo };

// A computer level: the kind that plays it and how many answers deep it
// searches; the greedy player, like a person, does not search.
struct TComputerLevel {
    TPlayerKind Kind;
    int SearchDepth;
};

// The computer levels, weakest first: level n is kComputerLevels[n - 1].
// Every layer iterates this list, so a new level is one entry here, its
// kind's move choice and its texts.
inline constexpr std::array<TComputerLevel, 3> kComputerLevels = {{
    {TPlayerKind::Greedy, 0},
    {TPlayerKind::LookAheadOne, 1},
    {TPlayerKind::LookAheadTwo, 2},
}};
inline constexpr int kComputerLevelCount = static_cast<int>(kComputerLevels.size());

// The levels' numbers, 1 to the count, for texts and choices.
inline constexpr auto kComputerLevelNumbers = [] {
    std::array<int, kComputerLevels.size()> numbers{};
    for (std::size_t k = 0; k < numbers.size(); ++k) numbers[k] = static_cast<int>(k) + 1;
    return numbers;
}();

constexpr TPlayerKind PlayerKindOf(int number) { return static_cast<TPlayerKind>(number); }
constexpr int NumberOf(TPlayerKind kind) { return static_cast<int>(kind); }
constexpr bool IsComputerKind(TPlayerKind kind) { return kind != TPlayerKind::Person; }
template <typename N> constexpr bool IsComputerLevel(N number) {
    return std::cmp_greater_equal(number, 1) && std::cmp_less_equal(number, kComputerLevelCount);
}

constexpr int SearchDepth(TPlayerKind kind) {
    return IsComputerKind(kind) ? kComputerLevels[static_cast<std::size_t>(NumberOf(kind) - 1)].SearchDepth : 0;
}

static_assert(
    [] {
        for (int n : kComputerLevelNumbers)
            if (kComputerLevels[static_cast<std::size_t>(n - 1)].Kind != PlayerKindOf(n)) return false;
        return true;
    }(),
    "level n is the kind numbered n");
