#pragma once

#include "MediaPlayer.h"
#include "MessageBox.h"
#include "Program.h"

#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// The real program on the offscreen platform with its waits cut to nothing.
// Message boxes are answered by `Answer` (Yes and OK unless a test says
// otherwise) and modal dialogs are closed as soon as they are up; both are
// recorded, as are the media files opened.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TZolvForm& Form() { return program->ZolvForm; }
    TDoska& Board() { return *Form().Doska; }

    // A press at the middle of a cell.
    void PressCell(int col, int idx, Qt::MouseButton button = Qt::LeftButton);
    void Click(QWidget* control);
    void ChooseItem(platform::TRadioGroup* group, int index);
    // Lets the event loop run until the condition holds; false after the limit.
    bool RunUntil(const std::function<bool()>& condition, int limitMs = 60000);
    // Plays the game by the first legal move of the first movable ball until
    // a computer is to move or the game ends; false if a press did nothing.
    bool PlayPersonMovesByClicks();
    std::vector<QString> MessageTexts() const;

    std::unique_ptr<TProgram> program;
    std::function<int(const platform::TMessage&)> Answer;
    std::vector<platform::TMessage> Messages;
    std::vector<QString> ModalTitles;
    std::vector<QString> Opened;
    // A modal dialog this picks stays up until something else closes it.
    std::function<bool(platform::TForm&)> Hold;
    // Hides every media file from the program for the rest of the test.
    void HideMediaFiles();
    QTemporaryDir Nowhere;
    QString StartDirectory;
};
