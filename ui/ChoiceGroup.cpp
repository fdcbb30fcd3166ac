#include "ChoiceGroup.h"

#include "ZoomedStyle.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {
// The application's style with its round buttons and their spacing at a
// zoom: the style draws a button into whatever box it is given.
class TZoomedRadioStyle : public TZoomedStyle {
public:
    // The group's title room is at least a check box's height.
    TZoomedRadioStyle(TZoom zoom, QObject* owner)
        : TZoomedStyle(zoom, {PM_IndicatorWidth, PM_IndicatorHeight, PM_RadioButtonLabelSpacing}, owner) {}

    // Rounded down: rounded up, the circle came a pixel taller than the rows
    // the group shares out.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return static_cast<int>(QProxyStyle::pixelMetric(metric, option, widget) * Zoom().Factor());
        return TZoomedStyle::pixelMetric(metric, option, widget);
    }

    // The group's frame margins at the zoom too: the style's stay whole,
    // and at 50 % left the round buttons rows shorter than their circles.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_GroupBox || part != SC_GroupBoxContents) return rect;
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        // The title's text is at the zoom already, through the font.
        const int title = box && !box->text.isEmpty() ? option->fontMetrics.height() : 0;
        const TZoom zoom = Zoom();
        const int top = title + zoom(std::max(0, rect.top() - option->rect.top() - title));
        return option->rect.adjusted(zoom(rect.left() - option->rect.left()), top,
                                     zoom(rect.right() - option->rect.right()),
                                     zoom(rect.bottom() - option->rect.bottom()));
    }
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
    QStyle* before = zoomedStyle_;
    zoomedStyle_ = zoom.IsDesign() ? nullptr : new TZoomedRadioStyle(zoom, this);
    // Away from the design the buttons share the group's height equally,
    // where at a small zoom their style's minimum would clip the last ones.
    const QSizePolicy::Policy vertical = zoom.IsDesign() ? QSizePolicy::Fixed : QSizePolicy::Ignored;
    setStyle(zoomedStyle_);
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
