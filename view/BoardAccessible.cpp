/*
 * Presents the board to Qt's accessibility layer as a list whose children are its cells. A cell's
 * interface is created when first asked for, registered in Qt's cache and remembered by its id,
 * and it reads its answers live from the board, so it stores just a number. Beside that, the list
 * keeps a copy of what was last told of every cell. Refresh compares the copy with the present
 * state and sends an event for each difference.
 */
#include "BoardAccessible.h"

#include "BoardWidget.h"
#include "CellName.h"
#include "GameFlow.h"
#include "Geometry.h"

#include <algorithm>

namespace {
// One cell of the board; it lives in Qt's cache of interfaces and goes
// with the board's interface.
class TCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TCellAccessible(TBoardWidget& board, int number) : board_(board), number_(number) {}

    // After the board shrinks, a number past the new count no longer names a cell, and Address
    // must not be asked for it.
    bool isValid() const override { return number_ < Geometry().CellCount(); }
    // No QObject stands behind a cell, so Qt cannot find it by object; this is why it is
    // registered by hand and tracked by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_.window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&board_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return CellName(board_.Flow(), Cell());
        if (t == QAccessible::Description) return CellMarks(board_.Flow(), Cell());
        return {};
    }

    // CellRect answers in the board's own pixels, while assistive technology expects screen
    // coordinates.
    QRect rect() const override {
        const QRect cell = board_.CellRect(Cell());
        return {board_.mapToGlobal(cell.topLeft()), cell.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        // Cursor() is an optional, and an empty one equals no cell, so without a cursor no cell
        // claims the focus.
        state.focused = board_.hasFocus() && board_.Cursor() == Cell();
        state.selected = board_.Flow().Selected() == Cell();
        // Only a ball a click would select: Orca 48 says «не выбрано» of
        // any other selectable cell, empty ones included.
        state.selectable = state.selected || board_.Flow().CanSelect(Cell());
        return state;
    }

    // The cast matters because the class has two bases: the caller turns the void pointer straight
    // into an action interface, so it must point at that base and not at the start of the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        // Goes through the board's cellPressed signal, as a left click does, so both take the same
        // path from there.
        if (name == pressAction()) board_.Press(Cell());
    }

private:
    // Looked up on each call because the board's size can change during the cell's life.
    const TGeometry& Geometry() const { return TGeometry::For(board_.Flow().Game().Size()); }
    TCellAddr Cell() const { return Geometry().Address(number_); }

    TBoardWidget& board_;
    int number_;
};
}  // namespace

// Records the present state as already told, so that the first Refresh reports just what changed
// since. With an empty list it would announce every cell.
TBoardAccessible::TBoardAccessible(TBoardWidget* board) : QAccessibleWidget(board, QAccessible::List) {
    for (int i = 0; i < childCount(); ++i) told_.push_back(Told(i));
}

// Cells left in Qt's cache would keep a reference to a board that is going away. An id of 0 marks
// a cell that was never asked for.
TBoardAccessible::~TBoardAccessible() {
    for (QAccessible::Id id : cells_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

// The cast holds because the constructor accepts nothing but a TBoardWidget.
TBoardWidget& TBoardAccessible::Board() const { return *static_cast<TBoardWidget*>(widget()); }

int TBoardAccessible::childCount() const { return TGeometry::For(Board().Flow().Game().Size()).CellCount(); }

QAccessibleInterface* TBoardAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // Grows the list just far enough: child(5) on an empty list makes six entries, of which the
    // first five stay 0 and only the last is registered.
    if (cells_.size() <= static_cast<std::size_t>(index)) cells_.resize(index + 1, 0);
    QAccessible::Id& id = cells_[index];
    if (!id) id = QAccessible::registerAccessibleInterface(new TCellAccessible(Board(), index));
    return QAccessible::accessibleInterface(id);
}

// Compares pointers with the cells created so far; one that was never created cannot be in a
// caller's hands, so -1 is right for the rest.
int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child) return static_cast<int>(i);
    return -1;
}

// Takes a screen position. Between the cells' hit areas there is no cell, and the answer is null.
QAccessibleInterface* TBoardAccessible::childAt(int x, int y) const {
    const auto cell = Board().CellAt(Board().mapFromGlobal(QPoint(x, y)));
    return cell ? child(TGeometry::For(Board().Flow().Game().Size()).Flat(cell->Col, cell->Idx)) : nullptr;
}

QAccessibleInterface* TBoardAccessible::focusChild() const {
    const auto cursor = Board().Cursor();
    if (!Board().hasFocus() || !cursor) return nullptr;
    return child(TGeometry::For(Board().Flow().Game().Size()).Flat(cursor->Col, cursor->Idx));
}

QString TBoardAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QStringLiteral("Доска");
    if (t == QAccessible::Description)
        return QStringLiteral("Стрелки ведут курсор по клеткам, пробел или Enter нажимает клетку");
    return QAccessibleWidget::text(t);
}

TBoardAccessible::TTold TBoardAccessible::Told(int number) const {
    const TGameFlow& flow = Board().Flow();
    const TCellAddr cell = TGeometry::For(flow.Game().Size()).Address(number);
    return {CellName(flow, cell), CellMarks(flow, cell), flow.Selected() == cell};
}

// The child number makes the event speak of one cell, though it is sent on behalf of the board's
// widget.
void TBoardAccessible::Tell(QAccessible::Event change, int number) {
    QAccessibleEvent event(widget(), change);
    event.setChild(number);
    QAccessible::updateAccessibility(&event);
}

// Cells keep their numbers: a new size renames those that stay and drops
// the rest. Screen readers hear a selection by its own event, and the
// marks only when told they changed.
void TBoardAccessible::Refresh() {
    const int count = childCount();
    const bool resized = told_.size() != static_cast<std::size_t>(count);
    // Ids past the new count must be released before the list is cut, or they would be lost with
    // their interfaces still cached. If the count falls from 10 to 7, entries 7 to 9 go. A list
    // shorter than the count is left as it is.
    for (std::size_t i = count; i < cells_.size(); ++i)
        if (cells_[i]) QAccessible::deleteAccessibleInterface(cells_[i]);
    cells_.resize(std::min(cells_.size(), static_cast<std::size_t>(count)));
    // New entries are blank, so the comparison below finds their names changed and announces them.
    told_.resize(count);
    for (int i = 0; i < count; ++i) {
        TTold now = Told(i);
        TTold& before = told_[i];
        if (now.Name != before.Name) Tell(QAccessible::NameChanged, i);
        if (now.Marks != before.Marks) Tell(QAccessible::DescriptionChanged, i);
        if (now.Selected != before.Selected) Tell(QAccessible::Selection, i);
        // Moved only after all three comparisons, since it empties the new value.
        before = std::move(now);
    }
    // Carries no child number: the list as a whole has changed, and this follows the news of the
    // single cells.
    if (resized) {
        QAccessibleEvent event(widget(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}
