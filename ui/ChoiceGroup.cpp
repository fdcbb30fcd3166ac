#include "ChoiceGroup.h"

#include <QApplication>
#include <QBoxLayout>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>

#include <algorithm>

namespace {
// The application's style with its round buttons and their spacing at a
// zoom: the style draws a button into whatever box it is given.
class TZoomedRadioStyle : public QProxyStyle {
public:
    TZoomedRadioStyle(TZoom zoom, const TChoiceGroup* group)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), zoom_(zoom), group_(group) {
        setParent(const_cast<TChoiceGroup*>(group));
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        // Never taller than the group's shortest row, so that none is
        // clipped and all stay one size: at a small zoom the rows the
        // group shares out can come a pixel short of the zoomed button.
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return std::min(zoom_(pixels), group_->ShortestItemHeight());
        case PM_RadioButtonLabelSpacing: return zoom_(pixels);
        default: return pixels;
        }
    }

private:
    TZoom zoom_;
    const TChoiceGroup* group_;
};
}  // namespace

TChoiceGroup::TChoiceGroup(const QString& title, const QStringList& items, Qt::Orientation orientation, QWidget* parent)
    : QGroupBox(title, parent) {
    auto* layout =
        new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setSpacing(0);
    SetZoom(TZoom());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        layout->addWidget(button);
    }
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        buttons_.button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (checked) emit chosen(id);
    });
    for (QAbstractButton* button : buttons_.buttons()) button->setFocusPolicy(Qt::ClickFocus);
}

void TChoiceGroup::SetZoom(TZoom zoom) {
    layout()->setContentsMargins(zoom(6), title().isEmpty() ? zoom(2) : 0, zoom(2), zoom(2));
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

int TChoiceGroup::ShortestItemHeight() const {
    int shortest = height();
    for (const QAbstractButton* button : buttons_.buttons()) shortest = std::min(shortest, button->height());
    return shortest;
}

void TChoiceGroup::Choose(int index) {
    if (QAbstractButton* button = buttons_.button(index)) button->setChecked(true);
}

QString TChoiceGroup::ItemText(int index) const {
    const QAbstractButton* button = buttons_.button(index);
    return button ? button->text() : QString();
}

#include "moc_ChoiceGroup.cpp"
