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

void TChoiceGroup::SetZoom(TZoom zoom) {
    layout()->setContentsMargins(zoom(6), title().isEmpty() ? zoom(2) : 0, zoom(2), zoom(2));
    if (zoom.IsDesign()) {
        setStyleSheet(QString());
        return;
    }
    const int indicator = zoom(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this));
    setStyleSheet(QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }").arg(indicator));
}

void TChoiceGroup::Choose(int index) {
    if (QAbstractButton* button = buttons_.button(index)) button->setChecked(true);
}

QString TChoiceGroup::ItemText(int index) const {
    const QAbstractButton* button = buttons_.button(index);
    return button ? button->text() : QString();
}

#include "moc_ChoiceGroup.cpp"
