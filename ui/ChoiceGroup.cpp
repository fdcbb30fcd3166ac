#include "ChoiceGroup.h"

#include <QBoxLayout>
#include <QRadioButton>
#include <QStyle>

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
        if (checked) emit chosen(id);
    });
}

// The round buttons only take a style sheet away from the design's size:
// on the group itself one would change how its frame and title are drawn.
void TChoiceGroup::SetZoom(TZoom zoom) {
    layout()->setContentsMargins(zoom(6), title().isEmpty() ? zoom(2) : 0, zoom(2), zoom(2));
    const int indicator = zoom(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this));
    const int spacing = zoom(style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this));
    const QString sheet =
        zoom.IsDesign()
            ? QString()
            : QStringLiteral("QRadioButton { spacing: %2px; } QRadioButton::indicator { width: %1px; height: %1px; }")
                  .arg(indicator)
                  .arg(spacing);
    for (QAbstractButton* button : buttons_.buttons())
        if (button->styleSheet() != sheet) button->setStyleSheet(sheet);
}

void TChoiceGroup::Choose(int index) {
    if (QAbstractButton* button = buttons_.button(index)) button->setChecked(true);
}

QString TChoiceGroup::ItemText(int index) const {
    const QAbstractButton* button = buttons_.button(index);
    return button ? button->text() : QString();
}

#include "moc_ChoiceGroup.cpp"
