#pragma once

#include "Zoom.h"

#include <QListWidget>
#include <QStringList>

// The review's move list: one item a move, drawn in columns (number, side,
// move, captures, loss, mark) under a header of their titles, and named
// for assistive technology by the whole sentence of the move.
class TReviewList : public QListWidget {
    Q_OBJECT
public:
    // What each item holds besides its spoken name.
    enum TRole { kColumnsRole = Qt::UserRole, kSideRole };

    explicit TReviewList(QWidget* parent);
    void SetZoom(TZoom zoom);
    // The cells of a row, in the columns' order, and the side's colour.
    void SetRow(int row, const QStringList& cells, bool red, const QString& spoken);

    static QStringList Titles();
    // Where each column starts and ends across a row of this width.
    static std::vector<std::pair<int, int>> Columns(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void PlaceHeader();
    void TellCurrent();

    QWidget* header_;
    TZoom zoom_;
};
