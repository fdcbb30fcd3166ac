#pragma once

#include <QWidget>

namespace platform {

// A blocking wait: the window is repainted first so what was drawn stays
// on screen; then neither input nor timers run until the wait is over.
void Sleep(QWidget& window, int milliseconds);

}  // namespace platform
