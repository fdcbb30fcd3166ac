#include "ModalFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
class TModalFocus : public QObject {
public:
    explicit TModalFocus(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate) return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == &window_ || !modal->isVisible()) return false;
        // Later: the activation under way ends first.
        QTimer::singleShot(0, modal, [dialog = QPointer<QWidget>(modal)] {
            if (dialog && dialog->isVisible()) dialog->activateWindow();
        });
        return false;
    }

private:
    QWidget& window_;
};
}  // namespace

void KeepKeysInModalDialogs(QWidget& window) { new TModalFocus(window); }
