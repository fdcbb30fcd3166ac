#include "WindowZoom.h"

#include "Placement.h"

#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
// The platform's margins, read afresh: the widget's copy is updated only at
// its next move or resize, and the window manager may tell the frame later.
QMargins FrameMargins(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle()) return handle->frameMargins();
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Before the window is first mapped its frame is not known: the style's
// title bar and border stand in for it, at least as large as most window
// managers draw theirs. No margins at all mean the same: a Wayland
// compositor that draws the title bar does not tell it.
QMargins ExpectedFrame(const QWidget& window) {
    if (window.isVisible() && window.testAttribute(Qt::WA_Mapped)) {
        const QMargins known = FrameMargins(window);
        if (!known.isNull() || !OnWayland()) return known;
    }
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, title + border, border, border};
}
}  // namespace

TZoom FittingZoom(int wantedPercent, QSize designClient, QSize room) {
    int percent = std::clamp(wantedPercent, TZoom::kSmallest, TZoom::kLargest);
    percent -= (percent - TZoom::kSmallest) % TZoom::kStep;
    for (; percent > TZoom::kSmallest; percent -= TZoom::kStep) {
        const QSize client = TZoom(percent)(designClient);
        if (client.width() <= room.width() && client.height() <= room.height()) break;
    }
    return TZoom(percent);
}

QSize ClientRoom(const QWidget& window) { return ScreenAreaFor(&window).marginsRemoved(ExpectedFrame(window)).size(); }
