/*
 * Counts move sequences to a given depth and prints the totals, either from the starting layout of
 * one board size or from every position read from a file or standard input. RunPerft checks the
 * options first, then hands one position at a time to PerftLines and sends its text before reading
 * the next.
 */
#include "BoardSizes.h"
#include "Commands.h"
#include "MoveText.h"
#include "Options.h"
#include "Perft.h"
#include "PositionPlay.h"
#include "PositionReader.h"
#include "PositionText.h"

#include <fstream>
#include <optional>

namespace {

std::string PerftLines(const TPosition& position, TCellState side, int depth, bool divide) {
    if (!divide) return "count " + std::to_string(Perft(position, side, depth)) + "\n";
    std::string lines;
    std::uint64_t total = 0;
    for (const TPerftShare& share : PerftDivide(position, side, depth)) {
        lines += "divide " + MoveText(*position.Masks, share.Move) + " " + std::to_string(share.Count) + "\n";
        // The shares of the first moves add up to the count that the plain form prints.
        total += share.Count;
    }
    // Depth 0 has no first move but still counts the one empty sequence.
    return lines + "count " + std::to_string(depth == 0 ? 1 : total) + "\n";
}

}  // namespace

int RunPerft(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
    TArguments words(args, "perft");
    std::optional<int> size, depth;
    std::optional<TCellState> side;
    bool divide = false;
    std::optional<std::string> file;
    ReadOptions(words,
                {NumberOption("--size", size, kSizeRange), NumberOption("--depth", depth, kPerftDepthRange),
                 SideOption("--side", side), FlagOption("--divide", divide)},
                OneFile(file, "perft"));
    // The lines below read depth unchecked, so this has to end the run when it is not given.
    if (!depth) Fail("perft: expected --depth D");
    if (size && (side || file)) Fail("perft: --size is for the default layout, --side for positions read");
    if (file && !side) Fail("perft: expected --side red|blue for the positions of FILE");
    if (!size && !side)
        Fail("perft: expected --size " + BoardSizesText("|", "|") + ", or --side red|blue and positions to read");

    if (size) {
        Send(out, PerftLines(StartingPosition(*size), csRed, *depth, divide));
        return 0;
    }
    std::ifstream stream;
    // For - the stream stays closed, and the reader below then takes standard input, as it does
    // when no file is named.
    if (file && *file != "-") {
        stream.open(*file);
        if (!stream) Fail("cannot open " + Quoted(*file));
    }
    TPositionReader reader(stream.is_open() ? stream : in, stream.is_open() ? Quoted(*file) : "standard input");
    TPositionText text;
    while (reader.Next(text)) Send(out, PerftLines(PositionOfColumns(text.Columns), *side, *depth, divide));
    return 0;
}
