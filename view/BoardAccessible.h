#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <vector>

class TBoardWidget;

// The board as assistive technology sees it: a list of its cells in the
// board's order, column by column from the left, top to bottom. Each cell
// is a child with its name, place and state and a press action; the cell
// cursor is the focused child.
class TBoardAccessible : public QAccessibleWidget {
public:
    explicit TBoardAccessible(TBoardWidget* board);
    ~TBoardAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    // Tells what changed since the last call: cells gone or new with the
    // board's size, and each cell whose name, marks or selection changed.
    void Refresh();

private:
    // What is told of a cell.
    struct TTold {
        QString Name;
        QString Marks;
        bool Selected = false;
    };
    TBoardWidget& Board() const;
    TTold Told(int number) const;
    void Tell(QAccessible::Event change, int number);

    mutable std::vector<QAccessible::Id> cells_;  // by cell number; 0 until asked for
    std::vector<TTold> told_;                     // as last told
};
