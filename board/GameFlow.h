#pragma once

#include "BackgroundSearch.h"
#include "Game.h"
#include "Sound.h"
#include "StepTimer.h"
#include "TurnStart.h"

#include <optional>

// The steps of a game as the player sees them. Each timed step ends on the
// step timer; nothing waits in place.
enum class TFlowState {
    Setup,
    PersonToMove,
    ComputerWaits,  // the half second before a computer chooses
    ComputerShows,  // its ball and reach lit, its target blinking
    CapturePause,   // the second between a move's sound and its captures
    WinnerBlinks,   // the winner's balls flash three times
    Video,          // the victory clip
    Result,         // the result dialog is up
};

// How long each timed step lasts, in milliseconds.
struct TFlowTimes {
    int ComputerWait = 500;
    int TargetBlink = 100;  // each of the six toggles of a shown target
    int CapturePause = 1000;
    int WinnerBlink = 400;  // each of the six toggles of the winner's balls
    int Video = 13000;
    int HintThink = 300;  // the deep player's time for a hint
    int HintPoll = 15;    // how often the flow looks whether the hint is found
};

// A game played or opened to its end, kept once the board is back in setup.
struct TFinishedGame {
    TGameRecord Record;
    TGameResult Result = TGameResult::Draw;
};

// What the flow asks of the window.
class TFlowView {
public:
    virtual ~TFlowView() = default;
    // Cells, counts or highlights changed.
    virtual void BoardChanged() = 0;
    // A new step began; the mode, the flags and the cursor may follow.
    virtual void StateChanged() = 0;
    virtual void PlaySound(TSound sound) = 0;
    virtual void StopSound() = 0;
    virtual void ShowVideo() = 0;
    virtual void CloseVideo() = 0;
    virtual void ShowResult(TGameResult result) = 0;
    // For the spoken account of the game: a turn begins, and why (after a
    // move, once its captures are shown), or the game ends there; a hint
    // shown.
    virtual void TurnBegan(const TTurnStart& turn) = 0;
    virtual void HintShown(TCellAddr from, TCellAddr to) = 0;
    // How long the latest announcement still needs to be heard; 0 while no
    // screen reader is active, which leaves every step its own time.
    virtual int SpeechRemainingMs() const = 0;
};

// A move the hint proposes.
struct THint {
    TCellAddr From;
    TCellAddr To;
};

// Drives a game over time: the persons' clicks, the computer's turn shown
// before it is made, the pause before the captures, the game-over steps and
// the hint. Input is taken or refused by the state.
class TGameFlow {
public:
    TGameFlow(TGame& game, TFlowView& view, TStepTimer& timer, TFlowTimes times = {});

    const TGame& Game() const { return game_; }
    TFlowState State() const { return state_; }
    bool SoundOn() const { return soundOn_; }
    void SetSound(bool on) { soundOn_ = on; }

    // The last game to end, until the layout is edited, the size or a
    // player changes, or a game starts or is opened.
    const std::optional<TFinishedGame>& Finished() const { return finished_; }
    // What a save keeps: the finished game while it is kept, else the game
    // or the layout as it stands.
    TGameRecord Record() const { return finished_ ? finished_->Record : game_.Record(); }

    // Setup edits; each does nothing outside setup.
    void SetSize(int size);
    void SetFirst(TCellState side);
    void SetPlayer(TCellState side, TPlayerKind kind);
    void EditCell(TCellAddr cell, TCellEdit edit);

    // False, with nothing changed, when a side could not move.
    bool Start();
    // Setup only: a game or a layout from a file. A layout stays in setup;
    // a game shows the position after its last move and its turn begins,
    // so a computer to move moves. A game at its end is kept as finished
    // and shows its final position in setup, which undo steps back into.
    // False, with nothing changed, when the game refuses the record.
    bool ShowLoaded(const TGameRecord& record);
    // The stop question holds the game; resuming carries the pending step
    // on, and a computer still waiting waits afresh.
    bool CanStop() const;
    void HoldForQuestion();
    void Resume();
    void Stop();

    // A person's click on a cell, in a game.
    bool TakesClicks() const { return state_ == TFlowState::PersonToMove; }
    // Whether a click on the cell would select its ball.
    bool CanSelect(TCellAddr cell) const;
    void Click(TCellAddr cell);
    bool CanUndo() const;
    void Undo();
    void Redo();
    // The deep player looks for the hint on a worker thread; the window
    // goes on meanwhile, and the hint shows once it is found.
    void ShowHint();
    // Drops the hint, shown or still looked for.
    void CancelHint();
    // Stops looking for a hint; a hint already shown stays.
    void CancelHintSearch();
    bool HintSearching() const { return hintSearch_.Running(); }
    void VideoEnded();
    void ResultClosed();

    // What the window shows: the selected ball, the lit cells, the
    // captures still to come.
    std::optional<TCellAddr> Selected() const { return selected_; }
    bool IsLit(TCellAddr cell) const;
    // The cell as shown: a capture waiting for its pause shows its old colour.
    TCellState Shown(TCellAddr cell) const;
    int ShownCount(TCellState side) const;
    // The side whose turn the flags show: the mover until its captures are shown.
    TCellState ShownTurn() const;
    // The hint's ball and target, marked from the hint until the person's
    // next press, Esc, undo or redo.
    std::optional<THint> Hint() const { return hint_; }

private:
    using TStep = void (TGameFlow::*)();
    void Enter(TFlowState state);
    void After(int milliseconds, TStep step);
    void BeginTurn(TTurnCause cause, std::vector<TMoveResult> moves = {});
    // The moves of the game's line from one count of moves made to another.
    std::vector<TMoveResult> LineMoves(std::size_t from, std::size_t to) const;
    void MakeMove(TCellAddr from, TCellAddr to);
    void ShowCaptures();
    void ComputerChooses();
    void BlinkTarget();
    void BlinkWinner();
    void AfterWinner();
    void ShowResult();
    void KeepFinished();
    // At least the step's own wait, and long enough that the next
    // announcement, `later` ms after it, comes when the latest one is heard.
    int PacedWait(int wait, int later) const;
    void PollHint();
    void BlinkHint();
    bool Revisits() const;
    void Cancel();

    TGame& game_;
    TFlowView& view_;
    TStepTimer& timer_;
    TFlowTimes times_;
    TFlowState state_ = TFlowState::Setup;
    bool soundOn_ = true;

    TStep step_ = nullptr;  // what the pending wait leads to
    bool held_ = false;
    int heldRemainingMs_ = 0;

    std::optional<TCellAddr> selected_;
    std::optional<THint> hint_;
    bool hintBlinks_ = false;
    TBackgroundSearch hintSearch_;
    TCellAddr target_;  // the computer's or the hint's, blinking
    bool targetLit_ = false;
    int toggles_ = 0;
    std::optional<TMoveResult> pendingCaptures_;
    TGameResult result_ = TGameResult::Draw;
    bool winnerLit_ = false;
    std::optional<TFinishedGame> finished_;
};
