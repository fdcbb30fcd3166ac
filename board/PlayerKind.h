#pragma once

#include <array>
#include <cstddef>

// Who plays a side. The numbers are the window's choices and the engine
// tool's levels: 0 a person, 1 the greedy player, 2 and 3 the look-ahead
// player.
enum class TPlayerKind { Person = 0, Greedy = 1, LookAheadOne = 2, LookAheadTwo = 3 };

constexpr TPlayerKind PlayerKindOf(int number) { return static_cast<TPlayerKind>(number); }
constexpr bool IsComputerKind(TPlayerKind kind) { return kind != TPlayerKind::Person; }

// How many answers deep each kind searches; the greedy player, like a
// person, does not search.
inline constexpr std::array<int, 4> kSearchDepth = {0, 0, 1, 2};
constexpr int SearchDepth(TPlayerKind kind) { return kSearchDepth[static_cast<std::size_t>(kind)]; }
