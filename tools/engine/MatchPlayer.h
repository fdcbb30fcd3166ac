#pragma once

#include "CellState.h"
#include "DeepSearch.h"
#include "GameFile.h"
#include "MoveGen.h"
#include "Position.h"

#include <cstdint>
#include <memory>
#include <string>

// A player of the match runner, as its option names it.
struct TPlayerChoice {
    enum class TKind { Level, Deep, Gtp } Kind = TKind::Level;
    int Level = 0;
    TDeepLimits Limits;
    std::string Command;  // of a GTP engine
    std::string Text;     // as given
};

// 1, 2 or 3; deep:MS or deep:MS:DEPTH (MS 0 for no time limit with a
// depth), each part also as ms=, depth=, nodes= or threads=N, e.g.
// deep:100:threads=4 or deep:nodes=20000; gtp:COMMAND.
TPlayerChoice ParsePlayerChoice(const std::string& option, const std::string& text);

class TMatchPlayer {
public:
    virtual ~TMatchPlayer() = default;
    // A new game from position with side to move; seed settles a level's ties.
    virtual void NewGame(const TPosition& position, TCellState toMove, std::uint64_t seed) = 0;
    // The other side's move, already played on the runner's board.
    virtual void Heard(TCellState side, TMove move) = 0;
    // Side's move in position, which the player plays on its own board if it
    // keeps one, with what the player says of it.
    struct TChosen {
        TMove Move;
        TMoveNote Note;
    };
    virtual TChosen Choose(const TPosition& position, TCellState side) = 0;
};

// The engine and its settings as a saved game names them.
std::string EngineName(const TPlayerChoice& choice, int gtpThinkMs);

// How the runner speaks to a GTP engine.
struct TGtpTimes {
    int ThinkMs = 0;        // sent as its time a move, when not 0
    int TimeoutMs = 10000;  // how late past that an answer may come
};

std::unique_ptr<TMatchPlayer> MakePlayer(const TPlayerChoice& choice, const TGtpTimes& gtpTimes);
