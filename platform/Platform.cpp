/*
 * Keeps one process-wide factor for durations; negative factors become 0, and Scaled rounds to
 * whole milliseconds.
 */
#include "Platform.h"

#include <cmath>

namespace platform {
namespace {
double timeScale = 1.0;
}

void SetTimeScale(double scale) { timeScale = scale < 0 ? 0 : scale; }
double TimeScale() { return timeScale; }
int Scaled(int milliseconds) { return static_cast<int>(std::lround(milliseconds * timeScale)); }

}  // namespace platform
