/*
 * Turns the time settings and clock reports of a GTP controller into a thinking time for one move.
 * Settings starts a new time control, Left overwrites one side's latest report, and ThinkMs only
 * reads what the two stored, so it can be asked at any moment, even before the first report.
 */
#include "GtpClock.h"

#include "Arguments.h"

#include <algorithm>

namespace {

// The main time left is shared out as if this many moves were still to come. The share is taken
// afresh from each report, so it shrinks with the clock instead of running out after 20 moves.
constexpr int kMovesInMainTime = 20;

}  // namespace

void TGtpClock::Settings(double mainSeconds, double byoYomiSeconds, int byoYomiStones) {
    mainSeconds_ = mainSeconds;
    byoYomiSeconds_ = byoYomiSeconds;
    byoYomiStones_ = byoYomiStones;
    // Reports made under the earlier settings are dropped for both sides; otherwise ThinkMs would
    // go on using them in place of the new main time.
    left_ = {};
}

// side is used directly as the index into an array of two, so it must have the value 0 or 1.
void TGtpClock::Left(TCellState side, double seconds, int stones) { left_[side] = TLeft{seconds, stones}; }

int TGtpClock::ThinkMs(TCellState side, int fallbackMs) const {
    // The first test asks whether settings were ever given, not whether the main time is zero: a
    // main time of 0 passes it and leaves byo-yomi to decide.
    if (!mainSeconds_ || (byoYomiSeconds_ > 0 && byoYomiStones_ == 0)) return fallbackMs;
    // The test for stones also keeps the division from a zero divisor.
    const double periodMoveMs = byoYomiStones_ > 0 ? 1000 * byoYomiSeconds_ / byoYomiStones_ : 0;
    // Until a side's first report, its whole main time counts as left, with 0 stones to choose the
    // main time branch below.
    const TLeft left = left_[side].value_or(TLeft{*mainSeconds_, 0});
    double ms = 0;
    // With 300 s of main time left and byo-yomi of 30 s for 5 stones, the middle branch gives
    // 300000 / 20 + 6000 = 21000 ms, and the tenth kept back makes it 18900. Once a report names
    // stones, the main time no longer counts: 12 s for 3 stones gives 4000 ms, then 3600.
    if (left.Stones > 0)
        ms = 1000 * left.Seconds / left.Stones;
    else if (left.Seconds > 0)
        ms = 1000 * left.Seconds / kMovesInMainTime + periodMoveMs;
    else
        ms = periodMoveMs;
    // This has to come before the clamp, which would raise a zero to 1 ms and so hide that there
    // is no time to share. Settings of 0 0 0 end here.
    if (ms <= 0) return fallbackMs;
    // Long settings make more than an int of milliseconds; the search takes
    // at most what --think does.
    return static_cast<int>(std::clamp(ms * 0.9, 1.0, static_cast<double>(kThinkRange.High)));
}
