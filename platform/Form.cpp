/*
 * Turns a Qt top-level widget into a form whose picture is kept on an off-screen canvas.
 * Invalidate marks the canvas stale, and the next paintEvent clears it, runs OnPaint and copies
 * the exposed part to the window; other repaints only copy. Place records a control's geometry
 * together with the client size of that moment, and Arrange works out later positions from that
 * record. ShowModal runs a nested event loop that ends once a result is set or the form is hidden.
 */
#include "Form.h"

#include "Application.h"
#include "Fonts.h"
#include "MessageBox.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {
// One observer shared by all forms; while it is empty, ShowModal schedules nothing.
std::function<void(TForm&)> modalObserver;

// One axis of a placement: position and size for a new client extent.
std::pair<int, int> Follow(int pos, int size, int designExtent, int extent, bool nearEdge, bool farEdge) {
    // Held at both edges, the control takes up the whole change: size 100 designed for 200 becomes
    // 160 at 260.
    if (nearEdge && farEdge) return {pos, size + extent - designExtent};
    if (farEdge) return {pos + extent - designExtent, size};
    if (nearEdge) return {pos, size};
    // The centre stays at its fraction: pos 50, size 100 in 400 is 0.25, so at 600 the centre is
    // 150 and the position 100.
    const double centre = (pos + size / 2.0) / designExtent;
    return {static_cast<int>(std::lround(centre * extent - size / 2.0)), size};
}
}  // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window), canvas_(*this) {
    // Qt need not erase the background first, because paintEvent covers the exposed area from the
    // canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void TForm::SetBorderStyle(TBorderStyle style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (style == TBorderStyle::Single) flags |= Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (style == TBorderStyle::Dialog) flags |= Qt::WindowCloseButtonHint | Qt::Dialog;
    // Qt hides a visible window when its flags change, so set the style before showing the form.
    setWindowFlags(flags);
}

void TForm::SetClientSize(int width, int height) {
    setFixedSize(width, height);
    canvas_.Resize(width, height);
    // A hidden widget gets its resize event only when shown; arranging here puts the controls
    // right at once.
    Arrange();
    Invalidate();
}

void TForm::SetColor(const QColor& colour) {
    QPalette p = palette();
    // The canvas is cleared with this palette colour, so the new one shows only after a redraw.
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    Invalidate();
}

void TForm::SetDefaultFont(const QString& family, int pixelHeight) { setFont(MakeFont(family, pixelHeight)); }

// Placing a control again replaces its earlier placement.
void TForm::Place(QWidget* control, int left, int top, int width, int height, TAnchors anchors) {
    control->setGeometry(left, top, width, height);
    // A control inside another container is positioned once and does not follow the form's size.
    if (control->parentWidget() != this) return;
    // The current client size becomes the reference for Arrange, so set the intended size before
    // placing controls.
    const TPlacement placement{control, QRect(left, top, width, height), size(), anchors};
    const auto placed = std::find_if(placements_.begin(), placements_.end(),
                                     [control](const TPlacement& p) { return p.Control == control; });
    if (placed == placements_.end())
        placements_.push_back(placement);
    else
        *placed = placement;
}

void TForm::Arrange() {
    // Starts from the recorded geometry, not the current one, so rounding does not add up over
    // repeated resizes.
    for (const TPlacement& p : placements_) {
        const auto [x, w] = Follow(p.Design.x(), p.Design.width(), p.DesignClient.width(), width(), p.Anchors & akLeft,
                                   p.Anchors & akRight);
        const auto [y, h] = Follow(p.Design.y(), p.Design.height(), p.DesignClient.height(), height(),
                                   p.Anchors & akTop, p.Anchors & akBottom);
        p.Control->setGeometry(x, y, w, h);
    }
}

void TForm::CenterOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void TForm::KeepOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // QRect::right() is the last pixel inside, hence the + 1. On a 1920 wide area from 0, an 800
    // wide frame at 1500 moves to 1120; a 2000 wide one gives -80, which the outer max turns into
    // 0.
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    move(pos() + QPoint(left, top) - frame.topLeft());
}

void TForm::CenterOn(const QWidget& other) { move(other.geometry().center() - QPoint(width() / 2, height() / 2)); }

void TForm::Invalidate() {
    canvasValid_ = false;
    update();
}

int TForm::ShowModal() {
    // Cleared before show(), since an OnShow handler may already set a result; the loop is then
    // skipped.
    modalResult_ = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    if (modalResult_ == 0) {
        // The zero timer fires from the loop below, when the form is already shown.
        if (modalObserver) QTimer::singleShot(0, this, [this] { modalObserver(*this); });
        // Closing the form hides it, which ends the loop even without a result.
        QEventLoop loop;
        while (modalResult_ == 0 && isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    hide();
    // A form closed without a result counts as cancelled.
    return modalResult_ == mrNone ? mrCancel : modalResult_;
}

// The modal loop sees the result once the event that set it is handled.
void TForm::SetModalResult(int result) { modalResult_ = result; }

void TForm::SetModalObserver(std::function<void(TForm&)> observer) { modalObserver = std::move(observer); }

void TForm::paintEvent(QPaintEvent* event) {
    if (!canvasValid_) {
        // Set before drawing, so that an Invalidate from within OnPaint survives and leads to
        // another redraw.
        canvasValid_ = true;
        canvas_.Clear(palette().color(QPalette::Window));
        if (OnPaint) Guarded(OnPaint);
    }
    QPainter painter(this);
    // The target is in logical pixels, the source in the buffer's own: at ratio 2, the rectangle
    // 10,20 30x40 is read from 20,40 60x80.
    painter.drawImage(event->rect(), canvas_.Buffer(),
                      QRectF(QPointF(event->rect().topLeft()) * canvas_.Buffer().devicePixelRatio(),
                             QSizeF(event->rect().size()) * canvas_.Buffer().devicePixelRatio()));
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void TForm::mousePressEvent(QMouseEvent* event) {
    lastPressTime_ = event->timestamp();
    if (OnMouseDown) OnMouseDown(event->button(), event->position().toPoint().x(), event->position().toPoint().y());
}

// Each press of a double click counts. Some sources deliver the second
// press only as the double click, others as a press followed by it.
void TForm::mouseDoubleClickEvent(QMouseEvent* event) {
    // Equal timestamps mean the press was already reported. A press at 1000 and a double click at
    // 1180 give two calls; a press and a double click both at 1180 give one.
    if (event->timestamp() != lastPressTime_) mousePressEvent(event);
}

void TForm::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (OnShow) Guarded(OnShow);
}

void TForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (OnHide) Guarded(OnHide);
}

void TForm::closeEvent(QCloseEvent* event) {
    if (OnCloseQuery && !OnCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // Qt hides the window after this event is accepted, so OnClose runs before OnHide.
    if (OnClose) OnClose();
}

}  // namespace platform
