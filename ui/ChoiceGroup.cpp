/*
 * Lays out a titled set of radio buttons, reports the chosen one and scales the buttons with the
 * window. A button's index serves as its id in the button group, which keeps the choice exclusive.
 * Toggles from the mouse, the keyboard or Choose all arrive at one handler, which moves the Tab
 * stop and emits chosen. SetZoom swaps the style the buttons share.
 */
#include "ChoiceGroup.h"

#include <QApplication>
#include <QBoxLayout>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>

namespace {
// The application's style with its round buttons and their spacing at a
// zoom: the style draws a button into whatever box it is given.
class TZoomedRadioStyle : public QProxyStyle {
public:
    // The proxy takes ownership of its base style, so it gets a fresh one of the same name rather
    // than the application's own object.
    TZoomedRadioStyle(TZoom zoom, QObject* owner)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), zoom_(zoom) {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        // Only the indicator's size and the gap to its label are scaled; at 150 % a 14 pixel
        // indicator becomes 21.
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing: return zoom_(pixels);
        default: return pixels;
        }
    }

private:
    TZoom zoom_;
};
}  // namespace

TChoiceGroup::TChoiceGroup(const QString& title, const QStringList& items, Qt::Orientation orientation, QWidget* parent)
    : QGroupBox(title, parent) {
    auto* layout =
        new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setSpacing(0);
    // Needs the layout made above, since it sets the margins through layout().
    SetZoom(TZoom());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        layout->addWidget(button);
    }
    // A change from item 0 to item 2 toggles both: 0 drops out of the Tab order, 2 enters it, and
    // chosen(2) is emitted once.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        buttons_.button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (checked) emit chosen(id);
    });
    // Nothing is checked yet, so Tab reaches no button until the first choice.
    for (QAbstractButton* button : buttons_.buttons()) button->setFocusPolicy(Qt::ClickFocus);
}

void TChoiceGroup::SetZoom(TZoom zoom) {
    layout()->setContentsMargins(zoom(6), title().isEmpty() ? zoom(2) : 0, zoom(2), zoom(2));
    // The old style is deleted only after the buttons have left it, as setStyle does not take
    // ownership. At the design zoom they get null, which returns them to the application's style.
    QStyle* before = zoomedStyle_;
    zoomedStyle_ = zoom.IsDesign() ? nullptr : new TZoomedRadioStyle(zoom, this);
    // Away from the design the buttons share the group's height equally,
    // where at a small zoom their style's minimum would clip the last ones.
    const QSizePolicy::Policy vertical = zoom.IsDesign() ? QSizePolicy::Fixed : QSizePolicy::Ignored;
    for (QAbstractButton* button : buttons_.buttons()) {
        button->setStyle(zoomedStyle_);
        button->setSizePolicy(button->sizePolicy().horizontalPolicy(), vertical);
    }
    delete before;
}

// An index with no button is ignored, and choosing the item already chosen toggles nothing, so
// chosen is not emitted.
void TChoiceGroup::Choose(int index) {
    if (QAbstractButton* button = buttons_.button(index)) button->setChecked(true);
}

QString TChoiceGroup::ItemText(int index) const {
    const QAbstractButton* button = buttons_.button(index);
    return button ? button->text() : QString();
}

#include "moc_ChoiceGroup.cpp"
