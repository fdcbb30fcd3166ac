#pragma once

#include <QRect>
#include <QWidget>

// Moves a top-level window so that its frame, title bar included, is centred
// in the area. Under a window manager the frame is known only once the window
// is mapped: until then the frame of the parent's window stands in for it,
// and the window is centred again once its own frame extents arrive.
void CenterByFrame(QWidget& window, const QRect& area);

// A window's frame as the platform has it now: the widget's copy is updated
// only at its next move or resize, and the window manager may tell the
// frame later.
QRect CurrentFrame(const QWidget& window);

// The free area of the screen a window opens on: its parent's, else the
// primary screen's.
QRect ScreenAreaFor(const QWidget* parent);

// A Wayland client neither knows nor sets its window's place: the
// compositor does.
bool OnWayland();
