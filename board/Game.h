#pragma once

#include "BoardSizes.h"
#include "CellState.h"
#include "GameFile.h"
#include "GameResult.h"
#include "History.h"
#include "MoveResult.h"
#include "PlayerKind.h"
#include "Position.h"

#include <array>
#include <optional>
#include <vector>

// What a setup press does to a cell: places or turns a ball, or clears it.
enum class TCellEdit { Place, Clear };

// The game: the position, the side to move, who plays each side, the
// layout a game starts from and returns to, and the game's history. It
// knows nothing of time, pictures or sounds; every change of cells goes
// through the rules' move effect and fill.
class TGame {
public:
    explicit TGame(int size = kDefaultBoardSize);

    int Size() const { return position_.Masks->Size(); }
    const TPosition& Position() const { return position_; }
    TCellState At(TCellAddr cell) const { return position_.At(cell); }
    int Count(TCellState side) const { return position_.Balls[side].Count(); }
    TCellState Turn() const { return turn_; }
    // Who moves first: in setup the side to move, in a game who moved first.
    TCellState First() const { return setup_ ? turn_ : first_; }
    bool InSetup() const { return setup_; }
    TPlayerKind Player(TCellState side) const { return players_[side]; }
    bool IsComputer(TCellState side) const { return IsComputerKind(Player(side)); }
    bool ComputerToMove() const { return !setup_ && IsComputer(turn_); }
    // The move that led to the position; none at a game's start and in
    // setup, but for the end StayInSetup shows.
    const TMoveResult* LastMove() const { return history_.LastMove(); }
    // The moves that led to the position, and the line they and the moves
    // taken back make, for telling what an undo or redo passed over.
    std::size_t MovesMade() const { return history_.MovesMade(); }
    const TMoveResult& LineMove(std::size_t index) const { return history_.LineMove(index); }
    // Where Undo and Redo would stop, as a count of moves made.
    std::size_t UndoReach() const;
    std::size_t RedoReach() const;

    // Setup only: a new board of the size with the default layout.
    void SetSize(int size);
    // Setup only: who moves first.
    void SetFirst(TCellState side);
    void SetPlayer(TCellState side, TPlayerKind kind);
    void EditCell(TCellAddr cell, TCellEdit edit);
    // Setup only: the cells of a position of the board's size or another.
    void SetCells(const TPosition& position);

    // Both sides must be able to move; false, with nothing changed, otherwise.
    bool Start();
    // Back to setup with the layout the game started from; the side to
    // move stays.
    void ReturnToSetup();
    // Back to setup with the cells as they stand, the end of a finished
    // game; its history stays, so Undo steps back into the game until a
    // setup edit or a start drops it.
    void StayInSetup();

    // Setup only: the record's size, first side, players and layout; with
    // moves, the game started from it and every move played, so the
    // history holds every position. False, with nothing changed, for a
    // record whose layout cannot start or whose moves break the rules.
    bool Load(const TGameRecord& record);
    // What a file keeps of the game: in setup the cells as the layout and
    // no moves; in a game its layout, first side, players and the moves
    // that led to the current position.
    TGameRecord Record() const;

    // The empty cells within reach of the ball, in reach order; none for
    // a cell that is not a ball of the side to move.
    std::vector<TCellAddr> Targets(TCellAddr from) const;
    bool IsLegal(TCellAddr from, TCellAddr to) const;
    // Makes a legal move of the side to move and passes the turn.
    TMoveResult Play(TCellAddr from, TCellAddr to);
    // The side to move has no legal move: the game is over.
    bool Blocked() const;
    // The other side takes every empty cell; the result follows from the counts.
    TGameResult Finish();

    // Back to the latest position where a person was to move, and forward
    // again; false, with nothing changed, when there is none. Undo in setup
    // steps back into the game StayInSetup left.
    bool Undo();
    bool Redo();
    bool CanRedo() const { return !setup_ && history_.CanRedo(); }

private:
    // Undo and redo stop where a person is to move.
    TStopAt PersonToMove() const;
    TGamePosition Snapshot() const;
    void Restore(const TGamePosition& position);

    TPosition position_;
    TPosition layout_;
    TCellState turn_ = csRed;
    TCellState first_ = csRed;  // who moved first in the game under way
    bool setup_ = true;
    std::array<TPlayerKind, 2> players_{TPlayerKind::Person, TPlayerKind::Person};
    TGameHistory history_;
};
