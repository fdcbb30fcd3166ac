#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <QStyle>

#include "Zoom.h"

// A group of radio buttons, one of which is chosen; chosen(index) follows
// every change. The group is one Tab stop, on the chosen item; the arrows
// choose within it.
class TChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    TChoiceGroup(const QString& title, const QStringList& items, Qt::Orientation orientation, QWidget* parent);

    int Chosen() const { return buttons_.checkedId(); }
    void Choose(int index);
    QString ItemText(int index) const;
    int ItemCount() const { return static_cast<int>(buttons_.buttons().size()); }
    QAbstractButton* Item(int index) const { return buttons_.button(index); }
    // Its margins and round buttons at the window's zoom; the text follows
    // the window's font. A style sheet would do, but setting it again
    // drops the font the buttons have from the window.
    void SetZoom(TZoom zoom);

signals:
    void chosen(int index);

private:
    QButtonGroup buttons_;
    QStyle* zoomedStyle_ = nullptr;  // a child of the group, the buttons' style away from 100 %
};
