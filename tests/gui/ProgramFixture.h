#pragma once

#include "ChoiceGroup.h"
#include "DataFiles.h"
#include "GameSounds.h"
#include "MainWindow.h"
#include "PictureButton.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A twentieth of the real pace: every timed step is seen, none is long.
constexpr TFlowTimes kQuickTimes{25, 5, 50, 20, 650};

// Size 4, one empty cell: red's move into it fills the board and wins.
inline const std::vector<std::string> kRedWinsByOneMove = {"rrrr",   "rrrrr", "rrrrrr", "rrr.bbb",
                                                           "bbbbbb", "bbbbb", "bbbb"};

// Records the sounds the window asks for.
class TRecordedSounds : public TGameSounds {
public:
    std::vector<TSound> Played;
    int Stops = 0;
    void Play(TSound sound) override { Played.push_back(sound); }
    void Stop() override { ++Stops; }
    void Preload() override {}
};

// A dialog as it showed: its title, and a message box's text.
struct TShownDialog {
    QString Title;
    QString Text;
    qint64 AtMs = 0;  // on the fixture's clock
};

// The real main window on the offscreen platform, every timed step cut
// to nothing unless a test asks for the real pace.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh window with these step times (zero by default, the game's own
    // for the real pace) and these sounds (the recorder by default).
    void OpenWindow(TFlowTimes times, TGameSounds* sounds = nullptr);

    TMainWindow& Window() { return *window; }
    const TGame& Game() { return window->Game(); }

    // A press at the middle of a cell.
    void PressCell(int col, int idx, Qt::MouseButton button = Qt::LeftButton);
    QPoint CellMiddle(TCellAddr cell);
    void Click(QWidget* control);
    void ChooseItem(TChoiceGroup* group, int index);
    // Lets the event loop run until the condition holds; false after the limit.
    bool RunUntil(const std::function<bool()>& condition, int limitMs = 60000);
    void Wait(int ms);
    // Plays the game by the first legal move of the first movable ball until
    // a computer is to move or the game ends; false if a press did nothing.
    bool PlayPersonMovesByClicks();
    // The game-over steps are under way.
    bool GameIsOver();
    // Closes every result dialog as soon as it is up, and counts them.
    void CloseResultsAsTheyCome();

    // The message box that is up, if any, and its answer by its button's text.
    QMessageBox* OpenBox() const;
    bool Answer(const QString& buttonText);
    // The dialog of this class that is up, if any.
    // By the C++ type: not every dialog class has its own meta-object.
    template <typename Dialog> Dialog* Open() const {
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (auto* dialog = dynamic_cast<Dialog*>(widget); dialog && dialog->isVisible()) return dialog;
        return nullptr;
    }

    // Hides every media file from the program for the rest of the test.
    void HideMediaFiles();
    // Edits the setup layout to these columns ('r', 'b', '.', 'x') by presses.
    void LayOut(const std::vector<std::string>& columns);

    // Every dialog and message box as it shows, from SetUp on.
    std::vector<TShownDialog> Shown;
    QElapsedTimer Clock;  // started by SetUp
    std::vector<QString> ShownTitles() const;

    TRecordedSounds Sounds;
    std::unique_ptr<TDataFiles> Files;
    std::unique_ptr<TMainWindow> window;
    std::vector<QString> ResultTitles;  // of the result dialogs closed as they came
    QTemporaryDir Nowhere;
    QString StartDirectory;

private:
    std::unique_ptr<QObject> resultCloser_;
    std::unique_ptr<QObject> showWatch_;
};

// The first ball of the side to move in scan order that can move, with the
// first empty cell of its reach.
std::optional<std::pair<TCellAddr, TCellAddr>> FirstLegalMove(const TGame& game);
// The board's states, one string per column: 'r', 'b', '.', 'x'.
std::vector<std::string> ColumnsOf(const TGame& game);
// The cells the window shows lit.
int LitCount(TMainWindow& window);
