#pragma once
// How a game ended, by the ball counts after the fill.
enum class TGameResult { RedWins, BlueWins, Draw };
