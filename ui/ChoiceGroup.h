#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

#include "Zoom.h"

// A group of radio buttons, one of which is chosen; chosen(index) follows
// every change.
class TChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    TChoiceGroup(const QString& title, const QStringList& items, Qt::Orientation orientation, QWidget* parent);

    int Chosen() const { return buttons_.checkedId(); }
    void Choose(int index);
    QString ItemText(int index) const;
    int ItemCount() const { return static_cast<int>(buttons_.buttons().size()); }
    QAbstractButton* Item(int index) const { return buttons_.button(index); }
    // Its margins and round buttons at the window's zoom; the text follows the window's font.
    void SetZoom(TZoom zoom);

signals:
    void chosen(int index);

private:
    QButtonGroup buttons_;
};
