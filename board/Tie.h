#pragma once

#include <cstdlib>

// Ties are a running duel: a later equal candidate replaces the current one
// with even odds. rand() is the C runtime's, seeded once at start-up.
inline bool LaterTieWins() { return std::rand() % 100 < 50; }
