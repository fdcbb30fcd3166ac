#include "Sleep.h"

#include "Platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace platform {
namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return true;
    default: return false;
    }
}

void CloseWhenFree(QPointer<QWidget> window);

// Holds back input and close requests while a wait is under way.
class TWaitFilter : public QObject {
public:
    int Depth = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> Pending;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (IsInput(event->type())) return true;
        if (event->type() == QEvent::Close && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            event->ignore();
            QPointer<QWidget> window(static_cast<QWidget*>(watched));
            AfterWait(window, [window] { CloseWhenFree(window); });
            return true;
        }
        return false;
    }
};

TWaitFilter& Filter() {
    static TWaitFilter filter;
    return filter;
}

// A window blocked by a modal dialog closes once the dialog is gone, so a
// close never lands in the middle of a step that a dialog interrupts.
void CloseWhenFree(QPointer<QWidget> window) {
    if (!window) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window) {
        QTimer::singleShot(100, window, [window] { AfterWait(window, [window] { CloseWhenFree(window); }); });
        return;
    }
    window->close();
}

void EndWait() {
    TWaitFilter& filter = Filter();
    if (--filter.Depth > 0) return;
    qApp->removeEventFilter(&filter);
    // Posted, so each runs from the event loop rather than inside the step
    // that waited.
    for (auto& [context, action] : std::exchange(filter.Pending, {}))
        if (context) QTimer::singleShot(0, context, std::move(action));
}

}  // namespace

bool Waiting() { return Filter().Depth > 0; }

void AfterWait(QObject* context, std::function<void()> action) {
    if (Waiting())
        Filter().Pending.emplace_back(context, std::move(action));
    else
        QTimer::singleShot(0, context, std::move(action));
}

void Sleep(QWidget& window, int milliseconds) {
    if (window.isVisible()) window.repaint();
    const int scaled = Scaled(milliseconds);
    if (scaled <= 0) return;
    TWaitFilter& filter = Filter();
    if (filter.Depth++ == 0) qApp->installEventFilter(&filter);
    QEventLoop loop;
    QTimer::singleShot(scaled, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    EndWait();
}

}  // namespace platform
