/*
 * Fits Qt widgets with an OnClick callback and simple setters for look and content. Image, button
 * and radio group check that the callback is set and run it through Guarded, so a std::exception
 * from it ends in the error display and doesn't pass through Qt's event code. The image makes its
 * own click out of mouse events, while the other two rely on Qt's signals.
 */
#include "Controls.h"

#include "Application.h"
#include "Fonts.h"

#include <QMouseEvent>
#include <QRadioButton>

namespace platform {

TImage::TImage(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignCenter); }

void TImage::SetPicture(const TBitmap& picture) {
    QPixmap pixmap = QPixmap::fromImage(picture.Transparent ? picture.Keyed() : picture.Opaque());
    setPixmap(pixmap);
}

void TImage::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

// A click is a press and a release on the control, as with any button.
void TImage::mouseReleaseEvent(QMouseEvent* event) {
    // Dragging off the control before releasing cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the callback, which then finds no press left over.
    pressed_ = false;
    if (click) Click();
}

void TImage::Click() {
    if (isVisible() && isEnabled() && OnClick) Guarded(OnClick);
}

TLabel::TLabel(QWidget* parent, const QString& caption) : QLabel(caption, parent) {}

void TLabel::SetFont(const QString& family, int pixelHeight, bool bold, bool underline) {
    setFont(MakeFont(family, pixelHeight, bold, underline));
}

void TLabel::SetColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

TPanel::TPanel(QWidget* parent, const QColor& colour) : QWidget(parent) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    // A plain child widget doesn't paint its Window colour unless this is on.
    setAutoFillBackground(true);
}

TBevel::TBevel(QWidget* parent, TBevelShape shape) : QFrame(parent) {
    switch (shape) {
    case TBevelShape::Frame: setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    case TBevelShape::Box: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case TBevelShape::RaisedBox: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
    // The bevel may lie over other controls; mouse events pass through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

TButton::TButton(QWidget* parent, const QString& caption, bool isDefault) : QPushButton(caption, parent) {
    setDefault(isDefault);
    // Set explicitly, because Qt makes buttons in a dialog auto-default, and Enter could then
    // press a focused button other than the default.
    setAutoDefault(isDefault);
    connect(this, &QPushButton::clicked, [this] {
        if (OnClick) Guarded(OnClick);
    });
}

TRadioGroup::TRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, int columns)
    : QGroupBox(caption, parent), columns_(columns) {
    // The button's id is its item index, which the lookups by index below rely on.
    for (int i = 0; i < items.size(); ++i) group_.addButton(new QRadioButton(items[i], this), i);
    // A change toggles two buttons, the old one off and the new one on; the test for checked makes
    // that one call. SetItemIndex triggers it too when it changes the choice.
    connect(&group_, &QButtonGroup::idToggled, [this](int, bool checked) {
        if (checked && OnClick) Guarded(OnClick);
    });
}

// Gives -1 while nothing is chosen.
int TRadioGroup::ItemIndex() const { return group_.checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
    // An index without a button is ignored.
    if (QAbstractButton* button = group_.button(index)) button->setChecked(true);
}

QString TRadioGroup::ItemText(int index) const {
    QAbstractButton* button = group_.button(index);
    return button ? button->text() : QString();
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    Arrange();
}

// Items fill the columns top to bottom, sharing the space below the caption.
void TRadioGroup::Arrange() {
    const auto buttons = group_.buttons();
    // Without items, rows would be 0 and the division by it below would fail.
    if (buttons.isEmpty()) return;
    const int top = title().isEmpty() ? 4 : fontMetrics().height();
    // Rounded up so that every item has a place; columns_ must be at least 1. Five items in two
    // columns take 3 rows, and item 4 lands in column 4 / 3 = 1, row 4 % 3 = 1.
    const int rows = (static_cast<int>(buttons.size()) + columns_ - 1) / columns_;
    const int columnWidth = (width() - 8) / columns_;
    const int rowHeight = (height() - top - 4) / rows;
    for (int i = 0; i < buttons.size(); ++i) {
        const int column = i / rows;
        const int row = i % rows;
        group_.button(i)->setGeometry(6 + column * columnWidth, top + row * rowHeight, columnWidth - 2, rowHeight);
    }
}

}  // namespace platform
