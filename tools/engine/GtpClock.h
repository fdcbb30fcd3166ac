#pragma once

#include "CellState.h"

#include <array>
#include <optional>

// The time a GTP controller gives with time_settings and time_left, turned
// into the time for one move.
class TGtpClock {
public:
    // GTP's rules: main time, then byo-yomi periods of byoYomiSeconds for
    // byoYomiStones moves; a byo-yomi time with no stones is no limit.
    void Settings(double mainSeconds, double byoYomiSeconds, int byoYomiStones);
    // What side has left: the main time when stones is 0, else the
    // current period's time for that many moves.
    void Left(TCellState side, double seconds, int stones);
    // The time for side's next move: a period's time shared by its moves,
    // or a twentieth of the main time left and a byo-yomi move's share, with
    // a tenth kept back for the answer's way, from 1 ms to the longest
    // think time; fallbackMs when there is no limit, no settings or no time
    // at all.
    int ThinkMs(TCellState side, int fallbackMs) const;

private:
    struct TLeft {
        double Seconds = 0;
        int Stones = 0;
    };
    std::optional<double> mainSeconds_;
    double byoYomiSeconds_ = 0;
    int byoYomiStones_ = 0;
    std::array<std::optional<TLeft>, 2> left_;
};
