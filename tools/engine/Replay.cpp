/*
 * Replays a game record through the game rules and prints what happened. RunReplay picks the input
 * and sends the finished text; ReplayText loads the record's starting layout, plays the moves in
 * order and builds the whole answer before anything is written. After the moves come the position,
 * the ball counts, and either the side to move or the final result. A bad file is refused by
 * RecordOfFile, so it yields no partial replay.
 */
#include "Replay.h"

#include "Commands.h"
#include "Game.h"
#include "MoveText.h"
#include "Options.h"
#include "PositionPlay.h"
#include "PositionReader.h"
#include "PositionText.h"
#include "Rules.h"

#include <optional>
#include <sstream>

namespace {

std::string Balls(const TPosition& position) {
    return "red " + std::to_string(position.Balls[csRed].Count()) + " blue " +
           std::to_string(position.Balls[csBlue].Count());
}
}  // namespace

std::string ReplayText(const TGameRecord& record) {
    // The moves are stripped from a copy so that the game loads at its start; playing them one by
    // one is what yields the clone flag and the captures printed below.
    TGameRecord layout = record;
    layout.Moves.clear();
    TGame game;
    game.Load(layout);
    std::ostringstream out;
    if (!record.Moves.empty()) game.Start();
    int number = 0;
    for (const TCellMove& move : record.Moves) {
        const TMoveResult made = game.Play(move.From, move.To);
        // A clone that captures three balls gains kCloneGain + 3 * kCaptureGain; a jump that
        // captures none gains 0.
        const int gain = (made.Clone ? kCloneGain : 0) + kCaptureGain * static_cast<int>(made.Captured.size());
        out << "move " << ++number << ' ' << SideName(made.Side) << ' ' << CellText(made.From) << ' '
            << CellText(made.To) << (made.Clone ? " clone" : " jump") << " gain " << gain << " captured";
        if (made.Captured.empty()) out << " none";
        for (TCellAddr cell : made.Captured) out << ' ' << CellText(cell);
        out << '\n';
    }
    out << "position\n";
    // A copy, because the final count below fills it in; the columns and balls are printed first,
    // as the last move left them.
    TPosition position = game.Position();
    for (const std::string& column : ColumnsOfPosition(position)) out << column << '\n';
    out << "balls " << Balls(position) << '\n';
    const TCellState turn = game.Turn();
    if (CanMove(position, turn)) {
        out << "next " << SideName(turn) << '\n';
        return out.str();
    }
    // The side to move is stuck, so the empty cells go to its opponent before counting. With red
    // stuck at 20 against 30 and 8 cells empty, the balls line says 20 and 30, but this one says
    // 20 and 38, winner blue.
    FillEmpty(position, Opponent(turn));
    const int red = position.Balls[csRed].Count();
    const int blue = position.Balls[csBlue].Count();
    out << "over " << SideName(turn) << " cannot move, " << Balls(position) << " winner "
        << (red > blue   ? "red"
            : red < blue ? "blue"
                         : "draw")
        << '\n';
    return out.str();
}

int RunReplay(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    TArguments words(args, "replay");
    std::optional<std::string> file;
    ReadOptions(words, {}, OneFile(file, "replay"));
    if (!file) Fail("replay: expected a FILE");
    // A lone dash means standard input; a file of that name can still be given as ./-.
    const std::string name = *file == "-" ? "standard input" : Quoted(*file);
    // Held in a variable because RecordOfFile hands back a reference, which is used until the text
    // is built.
    const TGameFileResult result = *file == "-" ? ReadGameFile(in, name) : LoadGameFile(*file);
    Send(out, ReplayText(RecordOfFile(result, name)));
    return 0;
}
