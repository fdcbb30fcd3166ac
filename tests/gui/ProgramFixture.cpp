#include "ProgramFixture.h"

#include "Platform.h"
#include "TestBoards.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>

using namespace platform;

void ProgramTest::SetUp() {
    StartDirectory = QDir::currentPath();
    SetTimeScale(0);
    Answer = [](const TMessage& m) { return m.Buttons == TMsgButtons::YesNo ? mrYes : mrOk; };
    SetMessageAnswerer([this](const TMessage& m) {
        Messages.push_back(m);
        return Answer(m);
    });
    TForm::SetModalObserver([this](TForm& form) {
        ModalTitles.push_back(form.windowTitle());
        if (!Hold || !Hold(form)) form.SetModalResult(mrOk);
    });
    TMediaPlayer::SetOpenObserver([this](const QString& name) { Opened.push_back(name); });
    program = std::make_unique<TProgram>();
    Form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
}

void ProgramTest::HideMediaFiles() {
    QDir::setCurrent(Nowhere.path());
    SetDataDirectories({Nowhere.path()});
}

void ProgramTest::TearDown() {
    program.reset();
    QDir::setCurrent(StartDirectory);
    SetMessageAnswerer({});
    TForm::SetModalObserver({});
    TMediaPlayer::SetOpenObserver({});
    UseDefaultDataDirectories();
    SetTimeScale(0);
}

void ProgramTest::PressCell(int col, int idx, Qt::MouseButton button) {
    const TCell& cell = Board().Cells[col][idx];
    const TPixel middle = MiddleOf(cell);
    QTest::mouseClick(&Form(), button, {}, QPoint(middle.X, middle.Y));
}

void ProgramTest::Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void ProgramTest::ChooseItem(TRadioGroup* group, int index) {
    for (QRadioButton* button : group->findChildren<QRadioButton*>())
        if (button->text() == group->ItemText(index)) QTest::mouseClick(button, Qt::LeftButton);
}

bool ProgramTest::RunUntil(const std::function<bool()>& condition, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool ProgramTest::PlayPersonMovesByClicks() {
    while (!Form().SetupMode && !Form().ComputerToMove()) {
        const auto move = FirstLegalMove(Board(), Form().Turn);
        if (!move) return false;
        PressCell(move->first.Col, move->first.Idx);
        if (!Board().Selected) return false;
        PressCell(move->second.Col, move->second.Idx);
    }
    return true;
}

std::vector<QString> ProgramTest::MessageTexts() const {
    std::vector<QString> texts;
    for (const TMessage& m : Messages) texts.push_back(m.Text);
    return texts;
}
