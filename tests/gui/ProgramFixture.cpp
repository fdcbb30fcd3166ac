/*
 * Drives a real main window from tests with synthetic mouse clicks and reads the game's state back
 * from it. SetUp starts a clock and an application-wide event filter that logs dialogs as they
 * show, then opens a window with zero step times; OpenWindow can replace that window in mid-test.
 * Timed steps need a running event loop, so tests pump it through RunUntil, on which Wait and
 * PlayPersonMovesByClicks are built. TearDown takes things apart in an order that keeps the
 * helpers from reaching a destroyed window.
 */
#include "ProgramFixture.h"

#include "BoardWidget.h"
#include "PositionText.h"
#include "ResultDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {
// As a filter on the application it sees dialogs without their being registered, and it returns
// false on every path, so no event is withheld. The log and the clock are held by reference and
// must outlive it.
class TShowWatch : public QObject {
public:
    TShowWatch(std::vector<TShownDialog>& shown, const QElapsedTimer& clock) : shown_(shown), clock_(clock) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A dialog closed gives the keyboard back to the window beneath, as
        // a window manager does; the window's shortcuts need it active.
        if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched)) {
            if (QWidget* parent = static_cast<QWidget*>(watched)->parentWidget()) parent->window()->activateWindow();
            return false;
        }
        if (event->type() != QEvent::Show) return false;
        if (auto* dialog = qobject_cast<QDialog*>(watched)) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            shown_.push_back({dialog->windowTitle(), box ? box->text() : QString(), clock_.elapsed()});
        }
        return false;
    }

private:
    std::vector<TShownDialog>& shown_;
    const QElapsedTimer& clock_;
};
}  // namespace

void ProgramTest::SetUp() {
    // The clock starts before the filter is installed because the filter stamps dialogs with it;
    // the filter precedes the window so that dialogs shown at its opening are logged too.
    Clock.start();
    showWatch_ = std::make_unique<TShowWatch>(Shown, Clock);
    qApp->installEventFilter(showWatch_.get());
    StartDirectory = QDir::currentPath();
    OpenWindow({0, 0, 0, 0, 0});
}

void ProgramTest::OpenWindow(TFlowTimes times, TGameSounds* sounds) {
    window.reset();
    // Made once and reused by later windows, so a set put in by HideMediaFiles stays for the rest
    // of the test.
    if (!Files) Files = std::make_unique<TDataFiles>();
    window = std::make_unique<TMainWindow>(*Files, sounds ? *sounds : Sounds, times);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void ProgramTest::TearDown() {
    // The closer's timer looks for dialogs through window, so it goes first.
    resultCloser_.reset();
    window.reset();
    showWatch_.reset();
    QDir::setCurrent(StartDirectory);
}

void ProgramTest::HideMediaFiles() {
    QDir::setCurrent(Nowhere.path());
    Files = std::make_unique<TDataFiles>(QStringList{Nowhere.path()});
    OpenWindow({0, 0, 0, 0, 0});
}

std::vector<QString> ProgramTest::ShownTitles() const {
    std::vector<QString> titles;
    for (const TShownDialog& shown : Shown) titles.push_back(shown.Title);
    return titles;
}

// A left press places a blue ball or turns a ball over; any other clears a
// ball or switches an empty cell between empty and knocked out.
void ProgramTest::LayOut(const std::vector<std::string>& columns) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        for (int i = 0; i < static_cast<int>(columns[c].size()); ++i) {
            const TCellState wanted = CellOfLetter(columns[c][i]);
            const bool ball = wanted == csRed || wanted == csBlue;
            // The state is checked before each press: a cell already right gets none, and red on
            // an empty cell takes two, one to place blue and one to turn it over. The bound ends
            // the loop when presses do not help, and the assertion then names the cell.
            for (int presses = 0; presses < 3 && Game().At({c, i}) != wanted; ++presses)
                PressCell(c, i, ball ? Qt::LeftButton : Qt::RightButton);
            ASSERT_EQ(Game().At({c, i}), wanted) << "column " << c << ", cell " << i;
        }
}

QPoint ProgramTest::CellMiddle(TCellAddr cell) { return window->Board().CellRect(cell).center(); }

void ProgramTest::PressCell(int col, int idx, Qt::MouseButton button) {
    QTest::mouseClick(&window->Board(), button, {}, CellMiddle({col, idx}));
}

void ProgramTest::Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void ProgramTest::ChooseItem(TChoiceGroup* group, int index) { QTest::mouseClick(group->Item(index), Qt::LeftButton); }

bool ProgramTest::RunUntil(const std::function<bool()>& condition, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // The limit is checked between passes, so a slow handler can overrun it. A negative limit
        // gives up before any event is processed, unless the condition already holds.
        if (clock.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void ProgramTest::Wait(int ms) {
    RunUntil([] { return false; }, ms);
}

bool ProgramTest::GameIsOver() {
    const TFlowState state = Window().Flow().State();
    return state == TFlowState::WinnerBlinks || state == TFlowState::Video || state == TFlowState::Result;
}

bool ProgramTest::PlayPersonMovesByClicks() {
    while (!Game().InSetup() && !Game().ComputerToMove()) {
        // The last move may leave no turn for clicks, so the end of the game and a return to setup
        // end this wait too.
        if (!RunUntil([this] { return Window().Flow().TakesClicks() || Game().InSetup() || GameIsOver(); }))
            return false;
        if (Game().InSetup() || GameIsOver()) break;
        const auto move = FirstLegalMove(Game());
        if (!move) return false;
        PressCell(move->first.Col, move->first.Idx);
        if (!Window().Flow().Selected()) return false;
        PressCell(move->second.Col, move->second.Idx);
        if (!RunUntil([this] { return Window().Flow().State() != TFlowState::CapturePause; })) return false;
    }
    return true;
}

void ProgramTest::CloseResultsAsTheyCome() {
    resultCloser_ = std::make_unique<QObject>();
    // A timer also fires inside a dialog's own event loop, so one opened by exec() is closed as
    // well.
    auto* timer = new QTimer(resultCloser_.get());
    QObject::connect(timer, &QTimer::timeout, [this] {
        if (auto* dialog = Open<TResultDialog>()) {
            ResultTitles.push_back(dialog->windowTitle());
            dialog->accept();
        }
    });
    timer->start(1);
}

QMessageBox* ProgramTest::OpenBox() const {
    for (QMessageBox* box : window->findChildren<QMessageBox*>())
        if (box->isVisible()) return box;
    return nullptr;
}

bool ProgramTest::Answer(const QString& buttonText) {
    QMessageBox* box = OpenBox();
    if (!box) return false;
    for (QAbstractButton* button : box->buttons())
        if (button->text() == buttonText) {
            button->click();
            QCoreApplication::processEvents();
            return true;
        }
    return false;
}

std::optional<std::pair<TCellAddr, TCellAddr>> FirstLegalMove(const TGame& game) {
    const TBoardMasks& masks = *game.Position().Masks;
    // Balls without a target are passed over; nothing is returned when the whole side is stuck.
    for (int bit : game.Position().Balls[game.Turn()]) {
        const auto targets = game.Targets(masks.Addr(bit));
        if (!targets.empty()) return std::pair{masks.Addr(bit), targets.front()};
    }
    return std::nullopt;
}

std::vector<std::string> ColumnsOf(const TGame& game) { return ColumnsOfPosition(game.Position()); }

int LitCount(TMainWindow& window) {
    const TBoardMasks& masks = *window.Game().Position().Masks;
    int lit = 0;
    for (int bit : masks.Valid) lit += window.Flow().IsLit(masks.Addr(bit));
    return lit;
}
