#pragma once

#include "Game.h"
#include "GameFlow.h"
#include "KeyTable.h"
#include "QtStepTimer.h"
#include "Zoom.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class TAnnouncer;
class TBoardWidget;
class TChoiceGroup;
class TDataFiles;
class TKeyboardControl;
class TPictureButton;
class TGameSounds;
class TVideoDialog;
class TWindowActions;

// The main window: the board, the set-up controls, the start and stop
// buttons, the counts, sound, rules, about and exit. It shows the game
// flow's steps and hands it the player's input.
class TMainWindow : public QWidget, private TFlowView {
    Q_OBJECT
public:
    TMainWindow(const TDataFiles& files, TGameSounds& sound, TFlowTimes times = {});
    ~TMainWindow() override;

    const TGame& Game() const { return game_; }
    TGameFlow& Flow() { return flow_; }
    TBoardWidget& Board() { return *board_; }

    // The window's commands, which its actions run (ui/WindowActions.h).
    void StartGame();
    void AskToStop();
    void ChooseFirst(TCellState side);
    void ChooseSize(int size);
    void ToggleSound();
    void ShowRules();
    void ShowAbout();
    void PressCell(TCellAddr cell, Qt::MouseButton button);
    // Ctrl+Z and Ctrl+Y: the flow's undo and redo, told to assistive technology.
    void UndoMoves();
    void RedoMoves();
    // I: whose turn it is and the counts, said.
    void TellStatus();
    // A key whose command cannot act now says so in a word; so does an
    // arrow at the board's edge.
    void TellRefused(TKeyCommand command);
    void TellEdge();
    // The cell cursor, and the keyboard, to the next or previous ball of the
    // side to move (in setup any ball), or only to one that can move.
    void GoToBall(bool forward, bool movableOnly);
    // Ctrl+S: the save dialog for the game or the layout as it is now.
    void AskToSave();
    // Ctrl+O: the open dialog; during a game the stop question first, and
    // the game goes on if the dialog is cancelled or the file is bad.
    void AskToOpen();
    // What the dialogs' choices do. A failed save or a bad file is told in
    // one message box and changes nothing; false then.
    bool SaveTo(const QString& path, const TGameRecord& record);
    bool SaveTo(const QString& path) { return SaveTo(path, flow_.Record()); }
    bool OpenFrom(const QString& path);
    // The zoom of the window and its dialogs: a step larger or smaller, or
    // the given one, as far as the screen's free area holds the window,
    // which stays centred where it was.
    TZoom Zoom() const { return zoom_; }
    void ZoomBy(int steps);
    void ZoomTo(int percent);
    // Ctrl+R: the game a save would keep, reviewed move by move in a
    // window of its own, which keeps its copy of the game.
    void ShowReview();
    // A sound file that cannot be played, told once per file.
    void ShowSoundProblem(const QString& message);

    // The controls, for the Tab order and the tests.
    TPictureButton* StartButton() const { return startButton_; }
    TPictureButton* StopButton() const { return stopButton_; }
    TPictureButton* ExitButton() const { return exitButton_; }
    TPictureButton* SoundButton() const { return soundButton_; }
    TPictureButton* RulesButton() const { return rulesButton_; }
    TPictureButton* AboutButton() const { return aboutButton_; }
    TPictureButton* FlagButton(TCellState side) const { return flags_[side]; }
    QLabel* CountLabel(TCellState side) const { return counts_[side]; }
    TChoiceGroup* SizeGroup() const { return sizeGroup_; }
    TChoiceGroup* PlayerGroup(TCellState side) const { return players_[side]; }
    TAnnouncer* Announcer() const { return announcer_; }
    TWindowActions& Actions() const { return *actions_; }

signals:
    // The windows that follow the main window's zoom, the review's, take it from here.
    void zoomChanged(TZoom zoom);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void ShowActions();
    QSize DesignClient() const;
    // The wanted zoom, or the largest step below it that the screen holds.
    void FitZoom();
    void ApplyZoom(TZoom zoom);
    void PlaceControls();
    void ShowTurn();
    void ShowCounts();
    void ShowOpenDialog();
    void ShowLoadedControls(int sizeBefore);
    void ShowCaption(const QString& caption);
    void ClickCell(TCellAddr cell);

    // TFlowView
    void BoardChanged() override;
    void StateChanged() override;
    void PlaySound(TSound sound) override;
    void StopSound() override;
    void ShowVideo() override;
    void CloseVideo() override;
    void ShowResult(TGameResult result) override;
    void TurnBegan(const TTurnStart& turn) override;
    void HintShown(TCellAddr from, TCellAddr to) override;
    int SpeechRemainingMs() const override;

    const TDataFiles& files_;
    TGameSounds& sound_;
    TGame game_;
    TQtStepTimer timer_;
    TGameFlow flow_;

    TBoardWidget* board_;
    TPictureButton* startButton_;
    TPictureButton* stopButton_;
    TPictureButton* exitButton_;
    TPictureButton* soundButton_;
    TPictureButton* rulesButton_;
    TPictureButton* aboutButton_;
    TPictureButton* flags_[2];
    QLabel* counts_[2];
    TChoiceGroup* sizeGroup_;
    TChoiceGroup* players_[2];
    TAnnouncer* announcer_;
    TVideoDialog* videoDialog_;
    TKeyboardControl* keyboard_;
    TWindowActions* actions_;
    QPointer<QWidget> exitQuestion_;
    bool exitConfirmed_ = false;
    bool placed_ = false;
    TZoom zoom_;
    int wantedZoom_ = TZoom::kDesign;
};
