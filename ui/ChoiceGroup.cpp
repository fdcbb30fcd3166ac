#include "ChoiceGroup.h"

#include <QBoxLayout>
#include <QRadioButton>

TChoiceGroup::TChoiceGroup(const QString& title, const QStringList& items, Qt::Orientation orientation, QWidget* parent)
    : QGroupBox(title, parent) {
    auto* layout =
        new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(6, title.isEmpty() ? 2 : 0, 2, 2);
    layout->setSpacing(0);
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

void TChoiceGroup::Choose(int index) {
    if (QAbstractButton* button = buttons_.button(index)) button->setChecked(true);
}

QString TChoiceGroup::ItemText(int index) const {
    const QAbstractButton* button = buttons_.button(index);
    return button ? button->text() : QString();
}

#include "moc_ChoiceGroup.cpp"
