#include "Arguments.h"
#include "Commands.h"
#include "DeepText.h"
#include "Engine.h"
#include "Game.h"
#include "MoveText.h"
#include "PositionReader.h"
#include "PositionText.h"
#include "Tie.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

// The lines a level prints for one position.
std::string AnalyseAtLevel(const TPosition& position, TCellState side, int level, bool entries) {
    const TPlayerKind kind = PlayerKindOf(level);
    std::ostringstream out;
    if (entries && kind != TPlayerKind::Greedy)
        for (const TEntry& e : SearchEntries(position, side, SearchDepth(kind)))
            out << "entry " << CellText(e.From) << ' ' << CellText(e.To) << " gain " << e.Gain << " answer " << e.Answer
                << '\n';
    const TChoice choice = ChooseMove(position, side, kind, LaterTieWins);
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
                 std::ostream& out) {
    search.Clear();
    const TDeepChoice choice = search.Think(
        position, side, limits, [&](const TDepthInfo& info) { Send(out, InfoLine(*position.Masks, info)); });
    Send(out, choice.Found
                  ? "move " + MoveText(*position.Masks, choice.Move) + " value " + std::to_string(choice.Score) + "\n"
                  : "move none\n");
}

// A FIFO, a device or a directory is refused unread, as replay refuses it.
void OpenRegularFile(std::ifstream& stream, const std::string& path) {
    if (const std::optional<TGameFileError> problem = NotARegularFile(path))
        Fail(Quoted(path) + ": " + GameFileMessage(*problem));
    errno = 0;
    stream.open(path, std::ios::binary);
    if (!stream) Fail("cannot open " + Quoted(path) + (errno ? std::string(": ") + std::strerror(errno) : ""));
}

}  // namespace

int RunAnalyse(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    TArguments words(args, "analyse");
    std::optional<TCellState> side;
    std::optional<int> level;
    std::optional<int> think;
    std::optional<int> depth;
    std::optional<unsigned> seed;
    bool entries = false;
    std::optional<std::string> file;
    while (!words.Done()) {
        const std::string word = words.Take();
        if (word == "--side") {
            words.Once(word, side.has_value());
            side = ParseSide(word, words.ValueOf(word, "red or blue"));
        } else if (word == "--level") {
            words.Set(word, level, kLevelRange);
        } else if (word == "--think") {
            words.Set(word, think, kThinkRange);
        } else if (word == "--depth") {
            words.Set(word, depth, kSearchDepthRange);
        } else if (word == "--seed") {
            words.Set(word, seed, kSeedRange);
        } else if (word == "--entries") {
            words.Once(word, entries);
            entries = true;
        } else if (word.starts_with("-") && word != "-") {
            words.Unknown(word);
        } else {
            if (file) Fail("unexpected argument " + Quoted(word) + ": analyse reads one FILE");
            file = word;
        }
    }
    const bool deep = think || depth;
    if (level && deep) Fail("analyse: --level names a level, --think and --depth the deep player: give one");
    if (!level && !deep) Fail("analyse: expected --level 1|2|3, or --think MS or --depth D for the deep player");

    std::ifstream stream;
    if (file && *file != "-") OpenRegularFile(stream, *file);
    std::istream& input = stream.is_open() ? stream : in;
    const std::string name = stream.is_open() ? Quoted(*file) : "standard input";
    std::srand(seed ? *seed : static_cast<unsigned>(std::time(nullptr)));
    std::optional<TDeepSearch> search;
    if (deep) search.emplace();
    const auto answer = [&](const TPosition& position, TCellState analysed) {
        if (deep)
            AnalyseDeep(*search, position, analysed, {think.value_or(0), depth.value_or(0)}, out);
        else
            Send(out, AnalyseAtLevel(position, analysed, *level, entries));
    };
    // A game file's last position, for the side to move there unless --side is given.
    const TInputStart start = ReadInputStart(input, name);
    if (start.GameFile) {
        TGame game;
        game.Load(RecordOfFile(ReadGameFile(input, name, start.Taken), name));
        answer(game.Position(), side.value_or(game.Turn()));
        return 0;
    }
    if (!side) Fail("analyse: expected --side red|blue");
    TPositionReader reader(input, name, start.Taken);
    TPositionText text;
    while (reader.Next(text)) answer(PositionOfColumns(text.Columns), *side);
    return 0;
}
