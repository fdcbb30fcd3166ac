#include "ModalFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// A compositor may refuse a request to focus, or grant it after a later
// one: the dialog asks again until it has the keys, for a second at most.
void ActivateUntilActive(const QPointer<QWidget>& dialog, int triesLeft) {
    if (!dialog || !dialog->isVisible() || QApplication::activeWindow() == dialog || triesLeft == 0) return;
    dialog->activateWindow();
    QTimer::singleShot(100, dialog, [dialog, triesLeft] { ActivateUntilActive(dialog, triesLeft - 1); });
}

class TModalFocus : public QObject {
public:
    explicit TModalFocus(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate) return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == &window_ || !modal->isVisible()) return false;
        // Later: the activation under way ends first.
        QTimer::singleShot(0, modal, [dialog = QPointer<QWidget>(modal)] { ActivateUntilActive(dialog, 10); });
        return false;
    }

private:
    QWidget& window_;
};
}  // namespace

void KeepKeysInModalDialogs(QWidget& window) { new TModalFocus(window); }
