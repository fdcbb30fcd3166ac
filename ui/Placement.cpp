#include "Placement.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWindow>

namespace {
const char* const kCentringName = "zolvexFrameCentring";

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Before the window has a frame of its own, a mapped parent's frame is the
// best guess: window managers draw their frames alike, so usually nothing
// moves once the real extents arrive.
QMargins ExpectedMargins(const QWidget& window) {
    if (window.testAttribute(Qt::WA_WState_Created)) return FrameMargins(window);
    const QWidget* parent = window.parentWidget();
    if (parent && parent->window()->isVisible()) return FrameMargins(*parent->window());
    return {};
}

// Watches the window until its real frame is known, then leaves it to the user.
class TFrameCentring : public QObject {
public:
    TFrameCentring(QWidget& window, const QRect& area) : QObject(&window), window_(window), area_(area) {
        setObjectName(QLatin1String(kCentringName));
        Place(ExpectedMargins(window));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::WindowActivate) return false;
        // No margins: the frame is not known yet, or there is none.
        const QMargins margins = FrameMargins(window_);
        if (margins.isNull()) return false;
        if (margins != used_) Place(margins);
        window_.removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    // A top-level window's move() places its frame's corner. One larger
    // than the area keeps its corner inside, where its title bar is.
    void Place(const QMargins& margins) {
        used_ = margins;
        QRect frame(QPoint(), window_.size().grownBy(margins));
        frame.moveCenter(area_.center());
        window_.move(std::max(frame.left(), area_.left()), std::max(frame.top(), area_.top()));
    }

    QWidget& window_;
    const QRect area_;
    QMargins used_;
};
}  // namespace

void CenterByFrame(QWidget& window, const QRect& area) {
    delete window.findChild<QObject*>(QLatin1String(kCentringName), Qt::FindDirectChildrenOnly);
    new TFrameCentring(window, area);
}

QRect CurrentFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameGeometry() : window.frameGeometry();
}

QRect ScreenAreaFor(const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
