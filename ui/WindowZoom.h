#pragma once

#include "Zoom.h"

#include <QSize>

class QWidget;

// The largest zoom step up to the one wanted at which a client area of the
// design's size fits the room; the smallest step where none does.
TZoom FittingZoom(int wantedPercent, QSize designClient, QSize room);

// What a window's client area may take of its screen: the free area less
// the frame, title bar included.
QSize ClientRoom(const QWidget& window);
