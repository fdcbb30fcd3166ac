#pragma once

// Fixed waits and timer intervals go through here so tests can shorten them.
namespace platform {

// 1.0 runs at real speed; 0 makes every pause return at once and every
// timer fire as soon as the event loop runs.
void SetTimeScale(double scale);
double TimeScale();
int Scaled(int milliseconds);

}  // namespace platform
