/*
 * Runs one game as a small state machine. Setup edits change the cells, Start saves them as the
 * layout and leaves setup, and each Play snapshots the position, applies the move's effect, passes
 * the turn and records both in the history. Undo and Redo hand the history the current snapshot
 * and put back the one it returns. Edits test the setup flag themselves, but Play and Finish test
 * nothing, so callers ask IsLegal and Blocked first.
 */
#include "Game.h"

#include "PositionPlay.h"

// The layout is copied from the position, so position_ has to stay declared before layout_ in the
// class.
TGame::TGame(int size) : position_(StartingPosition(size)), layout_(position_) {}

void TGame::SetSize(int size) {
    if (!setup_) return;
    position_ = StartingPosition(size);
    layout_ = position_;
    history_.Clear();
}

void TGame::SetFirst(TCellState side) {
    if (setup_) turn_ = side;
}

void TGame::SetPlayer(TCellState side, TPlayerKind kind) {
    if (!setup_) return;
    players_[side] = kind;
    history_.Clear();
}

// A left press turns a ball to the other colour and puts a blue ball on an
// empty or knocked-out cell; a right press empties a ball and switches an
// empty cell between empty and knocked out.
void TGame::EditCell(TCellAddr cell, TCellEdit edit) {
    if (!setup_) return;
    // Both tables are indexed by the state the cell has now, so their entries must follow the
    // order of TCellState's values.
    static constexpr TCellState afterPlace[] = {csBlue, csRed, csBlue, csBlue};
    static constexpr TCellState afterClear[] = {csEmpty, csEmpty, csBlocked, csEmpty};
    const TCellState before = position_.At(cell);
    position_.Put(cell, edit == TCellEdit::Place ? afterPlace[before] : afterClear[before]);
    history_.Clear();
}

void TGame::SetCells(const TPosition& position) {
    if (!setup_) return;
    position_ = position;
    history_.Clear();
}

bool TGame::Start() {
    if (!setup_ || !CanMove(position_, csRed) || !CanMove(position_, csBlue)) return false;
    // Saved before any move, since ReturnToSetup and Record read the layout and the first side
    // long after position_ and turn_ have moved on.
    layout_ = position_;
    first_ = turn_;
    setup_ = false;
    history_.Clear();
    return true;
}

void TGame::ReturnToSetup() {
    setup_ = true;
    position_ = layout_;
    history_.Clear();
}

void TGame::StayInSetup() { setup_ = true; }

bool TGame::Load(const TGameRecord& record) {
    if (!setup_) return false;
    // The record is replayed on a separate game, which replaces this one only after the last move
    // has passed; an early return therefore leaves this game as it was. A record without moves
    // stays in setup.
    TGame loaded(record.Layout.Masks->Size());
    loaded.position_ = record.Layout;
    loaded.layout_ = record.Layout;
    loaded.turn_ = record.First;
    loaded.players_ = record.Players;
    if (!record.Moves.empty() && !loaded.Start()) return false;
    for (const TCellMove& move : record.Moves) {
        if (!loaded.IsLegal(move.From, move.To) || loaded.Blocked()) return false;
        loaded.Play(move.From, move.To);
    }
    *this = std::move(loaded);
    return true;
}

TGameRecord TGame::Record() const {
    if (setup_) return {position_, turn_, players_, {}, {}, {}};
    return {layout_, first_, players_, history_.Moves(), {}, {}};
}

std::vector<TCellAddr> TGame::Targets(TCellAddr from) const {
    std::vector<TCellAddr> targets;
    if (position_.At(from) != turn_) return targets;
    const TBoardMasks& masks = *position_.Masks;
    for (int bit : TargetsFrom(position_, masks.Bit(from))) targets.push_back(masks.Addr(bit));
    return targets;
}

bool TGame::IsLegal(TCellAddr from, TCellAddr to) const {
    const TBoardMasks& masks = *position_.Masks;
    return !setup_ && IsLegalMove(position_, turn_, masks.Bit(from), masks.Bit(to));
}

TMoveResult TGame::Play(TCellAddr from, TCellAddr to) {
    // The snapshot must come before Apply, and the effect is worked out from the opponent's balls
    // as they stand before the capture.
    TGamePosition before = Snapshot();
    const TBoardMasks& masks = *position_.Masks;
    const TMoveEffect effect = EffectOf(masks, position_.Balls[Opponent(turn_)], masks.Bit(from), masks.Bit(to));
    Apply(position_, turn_, effect);
    TMoveResult move{turn_, from, to, !effect.Source.Any(), {}};
    for (int bit : effect.Captured) move.Captured.push_back(masks.Addr(bit));
    turn_ = Opponent(turn_);
    history_.Record(std::move(before), move);
    return move;
}

bool TGame::Blocked() const { return !setup_ && !CanMove(position_, turn_); }

TGameResult TGame::Finish() {
    // The side to move is the blocked one, so its opponent gets the empty cells. The turn and the
    // history stay as they are.
    FillEmpty(position_, Opponent(turn_));
    const int red = Count(csRed);
    const int blue = Count(csBlue);
    return red > blue ? TGameResult::RedWins : red < blue ? TGameResult::BlueWins : TGameResult::Draw;
}

bool TGame::Undo() {
    const auto reached = history_.Undo(Snapshot(), PersonToMove());
    if (!reached) return false;
    Restore(*reached);
    // Undo can start from the setup that StayInSetup left, so a successful step also brings the
    // game back under way.
    setup_ = false;
    return true;
}

bool TGame::Redo() {
    if (setup_) return false;
    const auto reached = history_.Redo(Snapshot(), PersonToMove());
    if (reached) Restore(*reached);
    return reached.has_value();
}

std::size_t TGame::UndoReach() const { return history_.UndoReach(PersonToMove()); }

std::size_t TGame::RedoReach() const { return setup_ ? MovesMade() : history_.RedoReach(PersonToMove()); }

TStopAt TGame::PersonToMove() const {
    // The predicate holds this game's address and reads the players when called, so it must not
    // outlive the game.
    return [this](TCellState side) { return !IsComputer(side); };
}

// Cells in scan order, which is the order of the position's bits.
TGamePosition TGame::Snapshot() const {
    TGamePosition snapshot;
    snapshot.Turn = turn_;
    for (int bit : position_.Masks->Valid) snapshot.Cells.push_back(position_.At(position_.Masks->Addr(bit)));
    return snapshot;
}

void TGame::Restore(const TGamePosition& snapshot) {
    std::size_t k = 0;
    // Relies on the same bit order as Snapshot and on a board of the same size; SetSize and
    // SetCells clear the history, so no snapshot of another board is left to restore.
    for (int bit : position_.Masks->Valid) position_.Put(position_.Masks->Addr(bit), snapshot.Cells[k++]);
    turn_ = snapshot.Turn;
}
