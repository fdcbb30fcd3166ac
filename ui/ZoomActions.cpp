/*
 * Gives the window three keyboard actions that change its zoom. Each is built by the same helper
 * and then connected to a call on the window, with steps of +1 and -1 or a jump to the design
 * zoom.
 */
#include "ZoomActions.h"

#include "MainWindow.h"

#include <QAction>
#include <QKeySequence>

namespace {
// The window is the action's parent and so deletes it. Adding the action to the window is what
// makes its shortcuts work, as it sits in no menu here.
QAction* AddAction(TMainWindow& window, const QString& text, const QList<QKeySequence>& keys) {
    auto* action = new QAction(text, &window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}
}  // namespace

void AddZoomActions(TMainWindow& window) {
    // Ctrl+= too: on most layouts the plus needs Shift, the equals sign on the same key does not.
    QAction* larger =
        AddAction(window, QStringLiteral("Крупнее"),
                  QKeySequence::keyBindings(QKeySequence::ZoomIn) << QKeySequence(Qt::CTRL | Qt::Key_Equal));
    QAction* smaller = AddAction(window, QStringLiteral("Мельче"), QKeySequence::keyBindings(QKeySequence::ZoomOut));
    QAction* design = AddAction(window, QStringLiteral("Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // Passing the window as context ends the connection with it, so the captured reference cannot
    // be used afterwards.
    QObject::connect(larger, &QAction::triggered, &window, [&window] { window.ZoomBy(1); });
    QObject::connect(smaller, &QAction::triggered, &window, [&window] { window.ZoomBy(-1); });
    QObject::connect(design, &QAction::triggered, &window, [&window] { window.ZoomTo(TZoom::kDesign); });
}
