#include "ProgramFixture.h"

#include "BoardWidget.h"
#include "PositionText.h"
#include "ResultDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

void ProgramTest::SetUp() {
    StartDirectory = QDir::currentPath();
    OpenWindow({0, 0, 0, 0, 0});
}

void ProgramTest::OpenWindow(TFlowTimes times, TGameSounds* sounds) {
    window.reset();
    if (!Files) Files = std::make_unique<TDataFiles>();
    window = std::make_unique<TMainWindow>(*Files, sounds ? *sounds : Sounds, times);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void ProgramTest::TearDown() {
    resultCloser_.reset();
    window.reset();
    QDir::setCurrent(StartDirectory);
}

void ProgramTest::HideMediaFiles() {
    QDir::setCurrent(Nowhere.path());
    Files = std::make_unique<TDataFiles>(QStringList{Nowhere.path()});
    OpenWindow({0, 0, 0, 0, 0});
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
