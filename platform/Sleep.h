#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

namespace platform {

// A blocking wait as the game sees it: no press or key reaches any window
// and no game timer fires until it is over. The window keeps painting, the
// sound keeps playing and the window manager gets its answers, because
// the event loop runs underneath. A close request is kept for the end.
void Sleep(QWidget& window, int milliseconds);

// True while a wait is under way.
bool Waiting();
// Runs the action once the outermost wait is over, unless its context is
// gone by then; at once when no wait is under way.
void AfterWait(QObject* context, std::function<void()> action);

}  // namespace platform
