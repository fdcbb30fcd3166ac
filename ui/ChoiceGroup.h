#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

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

signals:
    void chosen(int index);

private:
    QButtonGroup buttons_;
};
