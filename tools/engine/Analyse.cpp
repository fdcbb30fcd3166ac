/*
 * Runs the analyse command: it reads the options, settles on either a numbered level or the deep
 * player, and prints an answer for each position. The input is a game file, of which only the last
 * position is answered, or a run of positions answered one after another. Both go through the same
 * answer lambda, which picks AnalyseAtLevel or AnalyseDeep. The option checks must come first,
 * because the lambda relies on exactly one of the two players being chosen.
 */
#include "Commands.h"
#include "DeepText.h"
#include "Engine.h"
#include "Game.h"
#include "GameFile.h"
#include "ListedText.h"
#include "MoveText.h"
#include "Options.h"
#include "PositionReader.h"
#include "PositionText.h"
#include "Tie.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <ext/stdio_filebuf.h>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <variant>

namespace {

// The lines a level prints for one position.
std::string AnalyseAtLevel(const TPosition& position, TCellState side, int level, bool entries) {
    const TPlayerKind kind = PlayerKindOf(level);
    std::ostringstream out;
    // For the Greedy kind the entries are left out even when asked for, and only the move line is
    // printed.
    if (entries && kind != TPlayerKind::Greedy)
        for (const TEntry& e : SearchEntries(position, side, SearchDepth(kind)))
            out << "entry " << CellText(e.From) << ' ' << CellText(e.To) << " gain " << e.Gain << " answer " << e.Answer
                << '\n';
    const TChoice choice = ChooseMove(position, side, kind, LaterTieWins);
    // A position without a move still gets its line, so the output has one move line for each
    // position read.
    if (!choice.Found) {
        out << "move none\n";
        return out.str();
    }
    out << "move " << CellText(choice.From) << ' ' << CellText(choice.To) << " value " << choice.Value << '\n';
    return out.str();
}

// The deep player prints each finished depth as it comes, then its move.
// Each position is searched afresh, so its answer does not depend on the
// positions before it.
void AnalyseDeep(TDeepSearch& search, const TPosition& position, TCellState side, const TDeepLimits& limits,
                 TDeepTextStyle style, std::ostream& out) {
    search.Clear();
    // The callback runs inside Think, which is how the depth lines get out before the choice is
    // known. Masks is dereferenced for each line, so the position must have it set.
    const TDeepChoice choice = search.Think(
        position, side, limits, [&](const TDepthInfo& info) { Send(out, InfoLine(*position.Masks, info, style)); });
    Send(out, ChoiceLine(*position.Masks, choice, style));
}

// A FIFO, a device or a directory is refused unread, as replay refuses it,
// and so is one swapped in for the file while it opens.
std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> OpenRegularFileBuffer(const std::string& path) {
    std::variant<TOpenedFile, TGameFileError> opened = OpenRegularFile(path);
    // Fail must not return: after it the variant holds no TOpenedFile, and the std::get below
    // would throw.
    if (const auto* error = std::get_if<TGameFileError>(&opened)) Fail(Quoted(path) + ": " + GameFileMessage(*error));
    // The buffer closes the descriptor.
    return std::make_unique<__gnu_cxx::stdio_filebuf<char>>(std::get<TOpenedFile>(opened).Release(), std::ios::in);
}

// An answer that is the same on every machine asks for --threads 1.
int AllCores() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxSearchThreads); }

}  // namespace

int RunAnalyse(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    TArguments words(args, "analyse");
    std::optional<TCellState> side;
    // Optionals tell an option left out from one given, which the checks below and the defaults
    // depend on.
    std::optional<int> level, think, depth, lines, threads;
    std::optional<unsigned> seed;
    bool entries = false, json = false;
    std::optional<std::string> file;
    ReadOptions(words,
                {SideOption("--side", side), NumberOption("--level", level, kLevelRange),
                 NumberOption("--think", think, kThinkRange), NumberOption("--depth", depth, kSearchDepthRange),
                 NumberOption("--seed", seed, kSeedRange), FlagOption("--entries", entries),
                 NumberOption("--multipv", lines, kLinesRange), NumberOption("--threads", threads, kThreadsRange),
                 FlagOption("--json", json)},
                OneFile(file, "analyse"));
    const bool deep = think || depth;
    // After this check and the next, exactly one of level and deep is set. That is why the answer
    // lambda can dereference level without asking.
    if (level && deep) Fail("analyse: --level names a level, --think and --depth the deep player: give one");
    if (!level && !deep)
        Fail("analyse: expected --level " + ListedText(kComputerLevelNumbers, "|", "|") +
             ", or --think MS or --depth D for the deep player");
    if ((lines || json || threads) && !deep) Fail("analyse: --multipv, --threads and --json are for the deep player");
    // The first field is set from two lines up, so --multipv 1 prints as if it had not been given.
    const TDeepTextStyle style{lines.value_or(1) > 1, json};

    const bool fromFile = file && *file != "-";
    const std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> buffer = fromFile ? OpenRegularFileBuffer(*file) : nullptr;
    // The buffer is declared before the stream that uses it and so outlives it. For standard input
    // the buffer is null, and this stream is never read.
    std::istream fileStream(buffer.get());
    std::istream& input = fromFile ? fileStream : in;
    const std::string name = fromFile ? Quoted(*file) : "standard input";
    // The same --seed repeats the same sequence of std::rand; without one the clock chooses it.
    std::srand(seed ? *seed : static_cast<unsigned>(std::time(nullptr)));
    // Built only for the deep player, then shared by all the positions of the run.
    std::optional<TDeepSearch> search;
    if (deep) search.emplace();
    TDeepLimits limits;
    // A limit that was not given is passed as 0.
    limits.ThinkMs = think.value_or(0);
    limits.Depth = depth.value_or(0);
    limits.Lines = lines.value_or(1);
    limits.Threads = threads.value_or(AllCores());
    const auto answer = [&](const TPosition& position, TCellState analysed) {
        if (deep)
            AnalyseDeep(*search, position, analysed, limits, style, out);
        else
            Send(out, AnalyseAtLevel(position, analysed, *level, entries));
    };
    // A game file's last position, for the side to move there unless --side is given.
    const TInputStart start = ReadInputStart(input, name);
    // ReadInputStart has already read from the stream to tell the two kinds of input apart, so its
    // Taken is handed to whichever reader goes on.
    if (start.GameFile) {
        TGame game;
        game.Load(RecordOfFile(ReadGameFile(input, name, start.Taken), name));
        answer(game.Position(), side.value_or(game.Turn()));
        return 0;
    }
    // Needed only here, since a game supplies its own turn. The check therefore waits until the
    // kind of input is known.
    if (!side) Fail("analyse: expected --side red|blue");
    TPositionReader reader(input, name, start.Taken);
    TPositionText text;
    while (reader.Next(text)) answer(PositionOfColumns(text.Columns), *side);
    return 0;
}
