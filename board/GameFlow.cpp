/*
 * Runs a game as a state machine whose timed steps share one timer and one pending member
 * function, step_. BeginTurn is the hub: it ends a blocked game, arms a computer's wait or leaves
 * a person to click. A move, clicked or shown by the computer first, goes through MakeMove and,
 * with sound on, a pause before its captures appear, then back to BeginTurn. A hint borrows the
 * same timer while a person is to move. Code that leaves a step early therefore has to stop the
 * timer and clear step_, or the old step would run in the new state.
 */
#include "GameFlow.h"

#include "Engine.h"
#include "MoveGen.h"
#include "Tie.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kToggles = 6;  // three flashes; what was lit ends lit again

// Anything but RedWins comes out as blue, a draw too, so callers must rule out a draw first;
// BeginTurn does so by sending draws straight to ShowResult.
TCellState Winner(TGameResult result) { return result == TGameResult::RedWins ? csRed : csBlue; }
}  // namespace

TGameFlow::TGameFlow(TGame& game, TFlowView& view, TStepTimer& timer, TFlowTimes times)
    : game_(game), view_(view), timer_(timer), times_(times) {}

void TGameFlow::SetSize(int size) {
    if (state_ != TFlowState::Setup || size == game_.Size()) return;
    // Record() prefers finished_ to the live game, so a kept game has to go here or a save would
    // write it instead of the new layout.
    finished_.reset();
    game_.SetSize(size);
    view_.BoardChanged();
}

void TGameFlow::SetFirst(TCellState side) {
    if (state_ != TFlowState::Setup) return;
    game_.SetFirst(side);
    view_.StateChanged();
}

void TGameFlow::SetPlayer(TCellState side, TPlayerKind kind) {
    if (state_ != TFlowState::Setup || kind == game_.Player(side)) return;
    finished_.reset();
    game_.SetPlayer(side, kind);
}

void TGameFlow::EditCell(TCellAddr cell, TCellEdit edit) {
    if (state_ != TFlowState::Setup) return;
    finished_.reset();
    game_.EditCell(cell, edit);
    view_.BoardChanged();
}

bool TGameFlow::Start() {
    // The state is tested before game_.Start() is called, and finished_ is dropped only after it
    // succeeds, so a refused start keeps the finished game.
    if (state_ != TFlowState::Setup || !game_.Start()) return false;
    finished_.reset();
    if (soundOn_) view_.PlaySound(TSound::Start);
    BeginTurn(TTurnCause::Start);
    return true;
}

bool TGameFlow::ShowLoaded(const TGameRecord& record) {
    if (state_ != TFlowState::Setup || !game_.Load(record)) return false;
    finished_.reset();
    if (game_.InSetup()) {
        Enter(TFlowState::Setup);
    } else if (game_.Blocked()) {
        // Its end is shown as the board, without its steps once more.
        result_ = game_.Finish();
        // Needs result_ from the line before, and takes the record before StayInSetup changes the
        // game's mode.
        KeepFinished();
        game_.StayInSetup();
        Enter(TFlowState::Setup);
        view_.BoardChanged();
    } else {
        view_.BoardChanged();
        BeginTurn(TTurnCause::Load);
    }
    return true;
}

bool TGameFlow::CanStop() const {
    switch (state_) {
    case TFlowState::PersonToMove:
    case TFlowState::ComputerWaits:
    case TFlowState::ComputerShows:
    case TFlowState::CapturePause: return !held_;
    default: return false;
    }
}

// step_ is left in place while the timer stops; together with the remaining time it is what Resume
// starts again. The time has to be read before the timer is stopped.
void TGameFlow::HoldForQuestion() {
    if (!CanStop()) return;
    CancelHintSearch();  // asked by a key or a press, as any other
    held_ = true;
    heldRemainingMs_ = timer_.RemainingMs();
    timer_.Stop();
}

// A computer that was still waiting starts its wait again; a blink or a
// pause goes on where it stood.
void TGameFlow::Resume() {
    if (!held_) return;
    held_ = false;
    // With a person to move and no hint blinking nothing was pending, so lifting the hold is
    // enough.
    if (!step_) return;
    const int wait = state_ == TFlowState::ComputerWaits ? times_.ComputerWait : heldRemainingMs_;
    After(wait, step_);
}

void TGameFlow::Stop() {
    // CanStop is false during a hold, so held_ is tested as well; otherwise the question that
    // holds the game could not end it.
    if (!CanStop() && !held_) return;
    Cancel();
    held_ = false;
    game_.ReturnToSetup();
    Enter(TFlowState::Setup);
    view_.BoardChanged();
}

// The first click on an own ball that can move selects it; with a ball
// selected, a click on one of its lit cells moves there and any other
// click only drops the selection.
void TGameFlow::Click(TCellAddr cell) {
    if (!TakesClicks() || held_) return;
    CancelHint();
    if (selected_) {
        const TCellAddr from = *selected_;
        // Cleared before the move, since MakeMove can run straight into the next turn, which must
        // not find the old selection.
        selected_.reset();
        if (game_.IsLegal(from, cell))
            MakeMove(from, cell);
        else
            view_.BoardChanged();
        return;
    }
    if (!CanSelect(cell)) return;
    selected_ = cell;
    view_.BoardChanged();
}

bool TGameFlow::CanSelect(TCellAddr cell) const {
    return TakesClicks() && !held_ && !selected_ && !game_.Targets(cell).empty();
}

bool TGameFlow::Revisits() const { return CanStop(); }

bool TGameFlow::CanUndo() const {
    const bool showsEnd = state_ == TFlowState::Setup && game_.LastMove();
    return (Revisits() || showsEnd) && game_.UndoReach() < game_.MovesMade();
}

// In setup, back into the game whose end the board shows; playing on
// from there is another game.
void TGameFlow::Undo() {
    const std::size_t before = game_.MovesMade();
    if (!CanUndo() || !game_.Undo()) return;
    finished_.reset();
    Cancel();
    view_.BoardChanged();
    // The count has already dropped, so the range runs from the new count to the old: going from 7
    // moves to 5 reports indexes 5 and 6, in the order they were played.
    BeginTurn(TTurnCause::Undo, LineMoves(game_.MovesMade(), before));
}

void TGameFlow::Redo() {
    const std::size_t before = game_.MovesMade();
    if (!Revisits() || !game_.Redo()) return;
    // Comes after the redo has succeeded, so a refused one leaves the running step and any
    // selection alone.
    Cancel();
    view_.BoardChanged();
    BeginTurn(TTurnCause::Redo, LineMoves(before, game_.MovesMade()));
}

std::vector<TMoveResult> TGameFlow::LineMoves(std::size_t from, std::size_t to) const {
    std::vector<TMoveResult> moves;
    for (std::size_t index = from; index < to; ++index) moves.push_back(game_.LineMove(index));
    return moves;
}

void TGameFlow::ShowHint() {
    if (state_ != TFlowState::PersonToMove || held_) return;
    CancelHint();
    selected_.reset();
    view_.BoardChanged();
    hintSearch_.Start(game_.Position(), game_.Turn(), times_.HintThink);
    // The search runs on a worker, so the flow polls for its result. The timer is free for this
    // because a person's turn has no timed step of its own.
    After(times_.HintPoll, &TGameFlow::PollHint);
}

// Shown as a computer shows its move, without selecting the ball; then
// the person is still to move, and the hint stays marked.
void TGameFlow::PollHint() {
    const std::optional<TDeepChoice> choice = hintSearch_.Finished();
    if (!choice) {
        After(times_.HintPoll, &TGameFlow::PollHint);
        return;
    }
    // Nothing is armed when no move was found; the person simply stays to move without a hint.
    if (!choice->Found) return;
    const TBoardMasks& masks = *game_.Position().Masks;
    const THint hint{masks.Addr(choice->Move.From), masks.Addr(choice->Move.To)};
    hint_ = hint;
    hintBlinks_ = true;
    target_ = hint.To;
    targetLit_ = true;
    toggles_ = 0;
    view_.BoardChanged();
    view_.HintShown(hint.From, hint.To);
    After(times_.TargetBlink, &TGameFlow::BlinkHint);
}

void TGameFlow::CancelHintSearch() {
    // Without this test a call during another timed step, such as HoldForQuestion in the capture
    // pause, would stop that step's timer and lose it.
    if (!hintSearch_.Running()) return;
    hintSearch_.Cancel();
    timer_.Stop();
    step_ = nullptr;
}

void TGameFlow::CancelHint() {
    CancelHintSearch();
    if (!hint_) return;
    hint_.reset();
    // Only a blinking hint owns the timer; one that is merely marked has no step pending.
    if (std::exchange(hintBlinks_, false)) {
        timer_.Stop();
        step_ = nullptr;
    }
    view_.BoardChanged();
}

void TGameFlow::BlinkHint() {
    targetLit_ = !targetLit_;
    if (++toggles_ < kToggles)
        After(times_.TargetBlink, &TGameFlow::BlinkHint);
    else
        hintBlinks_ = false;
    view_.BoardChanged();
}

void TGameFlow::VideoEnded() {
    if (state_ != TFlowState::Video) return;
    // The clip's own time limit is still running and would otherwise show the result a second
    // time.
    timer_.Stop();
    step_ = nullptr;
    ShowResult();
}

void TGameFlow::ResultClosed() {
    if (state_ != TFlowState::Result) return;
    if (soundOn_) view_.StopSound();
    game_.ReturnToSetup();
    Enter(TFlowState::Setup);
    view_.BoardChanged();
}

bool TGameFlow::IsLit(TCellAddr cell) const {
    if (state_ == TFlowState::WinnerBlinks) return winnerLit_ && game_.At(cell) == Winner(result_);
    const std::optional<TCellAddr> ball = hintBlinks_ ? hint_->From : selected_;
    if (!ball) return false;
    const bool blinking = hintBlinks_ || state_ == TFlowState::ComputerShows;
    // Tested before the reach, because the target is one of the ball's targets and would otherwise
    // stay lit through its dark phases.
    if (blinking && cell == target_) return targetLit_;
    if (cell == *ball) return true;
    const auto targets = game_.Targets(*ball);
    return std::find(targets.begin(), targets.end(), cell) != targets.end();
}

TCellState TGameFlow::Shown(TCellAddr cell) const {
    // The game has already turned the captured cells to the mover's colour, so until the pause
    // ends they are shown as the opponent's.
    if (pendingCaptures_) {
        const auto& captured = pendingCaptures_->Captured;
        if (std::find(captured.begin(), captured.end(), cell) != captured.end())
            return Opponent(pendingCaptures_->Side);
    }
    return game_.At(cell);
}

int TGameFlow::ShownCount(TCellState side) const {
    const int count = game_.Count(side);
    if (!pendingCaptures_) return count;
    const int captured = static_cast<int>(pendingCaptures_->Captured.size());
    // If the mover has 10 balls after capturing 3 and the opponent 5, the pause shows 7 and 8.
    return side == pendingCaptures_->Side ? count - captured : count + captured;
}

TCellState TGameFlow::ShownTurn() const { return pendingCaptures_ ? pendingCaptures_->Side : game_.Turn(); }

void TGameFlow::Enter(TFlowState state) {
    state_ = state;
    view_.StateChanged();
}

void TGameFlow::After(int milliseconds, TStep step) {
    step_ = step;
    timer_.Start(milliseconds, [this] {
        // step_ is emptied before the step runs, because the step may arm the next one through
        // After; clearing it afterwards would wipe that out.
        const TStep due = std::exchange(step_, nullptr);
        (this->*due)();
    });
}

// Leaves state_ and held_ alone, so the caller must follow with Enter or BeginTurn.
void TGameFlow::Cancel() {
    hintSearch_.Cancel();
    timer_.Stop();
    step_ = nullptr;
    selected_.reset();
    hint_.reset();
    hintBlinks_ = false;
    pendingCaptures_.reset();
}

// The side to move is blocked, or a computer waits, or a person moves.
void TGameFlow::BeginTurn(TTurnCause cause, std::vector<TMoveResult> moves) {
    TTurnStart turn{cause, std::move(moves), std::nullopt};
    // Comes before the computer's case, as a blocked computer has no move to choose.
    if (game_.Blocked()) {
        result_ = game_.Finish();
        KeepFinished();
        view_.BoardChanged();
        turn.Ended = result_;
        view_.TurnBegan(turn);
        if (result_ == TGameResult::Draw) {
            ShowResult();
            return;
        }
        toggles_ = 0;
        winnerLit_ = false;
        Enter(TFlowState::WinnerBlinks);
        BlinkWinner();
    } else if (game_.ComputerToMove()) {
        Enter(TFlowState::ComputerWaits);
        view_.TurnBegan(turn);
        // The computer's move is told once shown and, with sound, its captures' pause.
        const int later = kToggles * times_.TargetBlink + (soundOn_ ? times_.CapturePause : 0);
        // Computed after TurnBegan, so that the speech time can include the announcement just
        // made.
        After(PacedWait(times_.ComputerWait, later), &TGameFlow::ComputerChooses);
    } else {
        Enter(TFlowState::PersonToMove);
        view_.TurnBegan(turn);
    }
}

void TGameFlow::MakeMove(TCellAddr from, TCellAddr to) {
    const TMoveResult move = game_.Play(from, to);
    if (!soundOn_) {
        view_.BoardChanged();
        BeginTurn(TTurnCause::Move, {move});
        return;
    }
    view_.PlaySound(move.Clone ? TSound::Copy : TSound::Move);
    // Set even when nothing was captured, and before the view is told, so its repaint already
    // finds the old colours.
    pendingCaptures_ = move;
    Enter(TFlowState::CapturePause);
    view_.BoardChanged();
    After(times_.CapturePause, &TGameFlow::ShowCaptures);
}

void TGameFlow::ShowCaptures() {
    // Emptied before the repaint, which then shows the captured cells in their new colour. The
    // value is present because MakeMove sets it before arming this step, and Cancel drops both
    // together.
    const TMoveResult move = *std::exchange(pendingCaptures_, std::nullopt);
    const bool captured = !move.Captured.empty();
    view_.BoardChanged();
    if (captured && soundOn_) view_.PlaySound(TSound::Capture);
    BeginTurn(TTurnCause::Move, {move});
}

// The choice is made at once; the ball and its reach light up and the
// target blinks before the move is made.
void TGameFlow::ComputerChooses() {
    const TChoice choice = ChooseMove(game_.Position(), game_.Turn(), game_.Player(game_.Turn()), LaterTieWins);
    // Using the person's selection lets IsLit light the ball and its reach; clicks are refused in
    // this state, so nothing else changes it.
    selected_ = choice.From;
    target_ = choice.To;
    targetLit_ = true;
    toggles_ = 0;
    Enter(TFlowState::ComputerShows);
    view_.BoardChanged();
    After(times_.TargetBlink, &TGameFlow::BlinkTarget);
}

void TGameFlow::BlinkTarget() {
    targetLit_ = !targetLit_;
    if (++toggles_ < kToggles) {
        view_.BoardChanged();
        After(times_.TargetBlink, &TGameFlow::BlinkTarget);
        return;
    }
    const TCellAddr from = *selected_;
    selected_.reset();
    MakeMove(from, target_);
}

// Starts dark and is called directly for the first toggle, so the balls are lit on toggles 1, 3
// and 5 and dark after the sixth.
void TGameFlow::BlinkWinner() {
    winnerLit_ = !winnerLit_;
    view_.BoardChanged();
    if (++toggles_ < kToggles)
        After(times_.WinnerBlink, &TGameFlow::BlinkWinner);
    else  // the result's dialog is read at once, over the end's announcement
        After(PacedWait(times_.WinnerBlink, 0), &TGameFlow::AfterWinner);
}

// With the default times and sound, later is 6 * 100 + 1000 = 1600: 3000 ms of speech left gives a
// wait of 1400, while 1800 left gives only 200, so the step's own 500 holds.
int TGameFlow::PacedWait(int wait, int later) const { return std::max(wait, view_.SpeechRemainingMs() - later); }

// A person who has beaten a computer gets the clip first.
void TGameFlow::AfterWinner() {
    const TCellState winner = Winner(result_);
    // Only a person's win over a computer passes; two persons or a winning computer go straight to
    // the result.
    if (game_.IsComputer(winner) || !game_.IsComputer(Opponent(winner))) {
        ShowResult();
        return;
    }
    // The clip's time runs from its request, however long the player takes to start.
    Enter(TFlowState::Video);
    After(times_.Video, &TGameFlow::ShowResult);
    view_.ShowVideo();
}

void TGameFlow::KeepFinished() { finished_ = TFinishedGame{game_.Record(), result_}; }

void TGameFlow::ShowResult() {
    // Has to look at the state before Enter replaces it; both the time limit and VideoEnded arrive
    // here with Video still set.
    if (state_ == TFlowState::Video) view_.CloseVideo();
    if (result_ != TGameResult::Draw && soundOn_) view_.PlaySound(TSound::Win);
    Enter(TFlowState::Result);
    // Called after Enter, so a ResultClosed that comes from within this call already finds the
    // Result state and is taken.
    view_.ShowResult(result_);
}
