/*
 * Paints a button from one picture and keeps it in step with a QAction. ShowAction routes the
 * action's changed signal to FollowAction, which copies its state and lets ShowName settle the
 * accessible name. Mouse, Space and Enter all end in the clicked signal, which triggers the
 * action.
 */
#include "PictureButton.h"

#include "Pictures.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>

namespace {
const QColor kFocusBand(0xff, 0x94, 0x18);  // the cell cursor's orange
const QColor kFocusEdge(0x1c, 0x16, 0x24);  // and its dark edge
}  // namespace

TPictureButton::TPictureButton(const QString& pictureName, QWidget* parent)
    : QAbstractButton(parent), picture_(pictureName) {
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_) action_->trigger();
    });
}

void TPictureButton::ShowAction(QAction* action, TEnabled enabled) {
    // Without this the previous action would go on calling FollowAction after being replaced.
    if (action_) disconnect(action_, nullptr, this, nullptr);
    action_ = action;
    enabled_ = enabled;
    connect(action, &QAction::changed, this, &TPictureButton::FollowAction);
    // The signal reports later changes only, so the present state is copied at once.
    FollowAction();
}

void TPictureButton::FollowAction() {
    setToolTip(action_->toolTip());
    if (enabled_ == TEnabled::FollowsAction) setEnabled(action_->isEnabled());
    // Comes after setToolTip, since ShowName falls back on the tooltip.
    ShowName();
}

void TPictureButton::SetPicture(const QString& pictureName) {
    picture_ = TPicture(pictureName);
    update();
}

void TPictureButton::SetOwnName(const QString& name) {
    ownName_ = name;
    ShowName();
}

void TPictureButton::ShowName() {
    const QString name = ownName_.isEmpty() ? toolTip() : ownName_;
    if (accessibleName() != name) setAccessibleName(name);
}

void TPictureButton::SetZoom(TZoom zoom) {
    zoom_ = zoom;
    update();
}

void TPictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& picture = picture_.Pixmap(zoom_);
    // Logical size: a pixmap 40 pixels wide at ratio 2 counts as 20, and starts at x = 5 in a
    // button 30 wide.
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, picture);
    if (!hasFocus()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFocusEdge, 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setPen(QPen(kFocusBand, 2));
    // A pen 2 wide at inset 2 covers 1 to 3 from the edge, just inside the dark line.
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 3, 3);
}

// Enter presses as Space does; the arrows belong to the board, not to
// moving between buttons.
void TPictureButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Keypad Enter carries KeypadModifier, so that one is let through; with Ctrl, Shift or Alt
        // the key goes to the base class.
        if (event->modifiers() & ~Qt::KeypadModifier) break;
        click();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: event->ignore(); return;
    default: break;
    }
    QAbstractButton::keyPressEvent(event);
}

#include "moc_PictureButton.cpp"
