#pragma once

// What a move gains: a clone adds a ball, and every capture turns one.
inline constexpr int kCloneGain = 15;
inline constexpr int kCaptureGain = 10;
