/*
 * Declares one window object that stands behind five separate interfaces, so code that draws
 * cells, plays sounds, waits or shows a result can call it without knowing the window class. Those
 * calls come in through the overrides, while the user's actions come in through the parameterless
 * handlers. The form also holds the cell pictures and the board view, and hands itself to the
 * keyboard control, so the order of its members matters when they are built and destroyed.
 */
#pragma once

#include "BoardView.h"
#include "CellGeometry.h"
#include "Controls.h"
#include "Doska.h"
#include "Form.h"
#include "GameWindow.h"
#include "KeyboardControl.h"
#include "MediaPlayer.h"

#include <set>
#include <string>

// Forward declarations are enough because this header holds these windows by pointer; a source
// that calls into one needs its full header.
class TVideoDlg;
class TRulesDlg;
class TAboutDlg;
class TRedF;

// The other windows of the program, created at start-up beside this one.
struct TDialogs {
    TVideoDlg* VideoDlg = nullptr;
    TRulesDlg* RulesDlg = nullptr;
    TAboutDlg* AboutDlg = nullptr;
    TRedF* RedF = nullptr;
    TRedF* BlueF = nullptr;
    TRedF* BlueRed = nullptr;
};

// The main window: the board painted on its client area, the set-up
// controls, the start and stop pictures, the counts, sound, rules, about
// and exit.
class TZolvForm : public platform::TForm,
                  public TBoardDisplay,
                  public TGameSound,
                  public TGameWaits,
                  public TResultSteps,
                  public TGameWindow {
public:
    TZolvForm();
    ~TZolvForm() override;

    // The raw control pointers have no initial value here, so none may be read before it has been
    // assigned.
    platform::TImage* Stop;
    platform::TImage* BlueFlag;
    platform::TImage* RedFlag;
    platform::TImage* BlueFlagH;
    platform::TImage* RedFlagH;
    platform::TImage* Start;
    platform::TImage* Exit;
    platform::TLabel* BlueQuan;
    platform::TLabel* RedQuan;
    // Held by value and declared ahead of view_: a TBoardView keeps a reference to its pictures,
    // and members are destroyed in reverse order, so the pictures outlast the view.
    TCellPictures CellPictures;  // BmpEmpty ... BmpBlack
    platform::TPanel* Panel1;
    platform::TImage* SoundOff;
    platform::TImage* SoundOn;
    platform::TRadioGroup* DoskaSize;
    platform::TMediaPlayer SoundPlay;
    platform::TRadioGroup* BlueIE;
    platform::TRadioGroup* RedIE;
    platform::TPanel* Panel2;
    platform::TImage* Ask;
    platform::TPanel* Panel3;
    platform::TImage* AboutBtn;

    TDialogs Dialogs;  // set by start-up once all windows exist

    void ShowSoundState();
    int CurrentCursor() const { return cursor_; }
    TBoardView& View() { return view_; }

    // Event handlers
    void FormCreate();
    void StartClick();
    void StopClick();
    void BlueFlagClick();
    void RedFlagClick();
    void DoskaSizeClick();
    void SoundClick();
    void AskClick();
    void AboutBtnClick();
    void ExitClick();
    bool FormCloseQuery();
    void FormClose();

    // TGameWindow
    void ShowTurnFlags(TCellState side) override;
    void ShowMode() override;
    void RefreshCursor() override;
    // TBoardDisplay
    const TCellPixels& CellPixels() const override { return kCellPixels; }
    void DrawCell(int x, int y, TCellState state, bool lit) override;
    bool CanvasLocked() const override;
    void ShowRedCount(int count) override;
    void ShowBlueCount(int count) override;
    // TGameSound
    void PlaySound(const std::string& name) override;
    void StopSound() override;
    // TGameWaits
    void Pause(int milliseconds) override;
    // The returned timer belongs to the caller, who must keep it for as long as it should tick.
    std::unique_ptr<TTimer> CreateTimer(int intervalMs, std::function<void()> onTick) override;
    // TResultSteps
    void ProcessPendingRepaints() override;
    void ShowVictoryVideo() override;
    void ShowResult(TGameResult result) override;

private:
    void CreateControls();
    platform::TImage* Picture(QWidget* parent, const QString& resource, const QString& hint);
    void SetCursorNumber(int number);

    TBoardView view_;
    // Receives the form while it is still being built: view_ exists by then, but cursor_ and
    // reportedSounds_ do not.
    TKeyboardControl keyboard_{*this};
    int cursor_ = 0;
    std::set<std::string> reportedSounds_;
};
