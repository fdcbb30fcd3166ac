/*
 * Reviews a saved game move by move and prints what each move cost, as a table or as one JSON
 * object a line, with a summary of both sides at the end. RunReview loads and checks the game,
 * then lets the reviewer call back with each move, which is formatted and sent at once. Scores
 * stay whole hundredths of a ball until Balls turns them into text.
 */
#include "Commands.h"
#include "GameFile.h"
#include "GameReview.h"
#include "MoveText.h"
#include "Options.h"
#include "PositionReader.h"
#include "ToolIo.h"

#include <unistd.h>
#include <cstdlib>
#include <iomanip>
#include <optional>
#include <sstream>

namespace {

// Hundredths of a ball with one decimal, rounded half away from zero, so a
// small negative score does not print as -0.0.
std::string Balls(int hundredths) {
    // Works on the magnitude, so both signs round alike: 125 makes 13 tenths and prints 1.3, -125
    // prints -1.3, and -4 makes 0 tenths and loses its sign in the return below.
    const int tenths = (std::abs(hundredths) + 5) / 10;
    if (tenths == 0) return "0.0";
    return (hundredths < 0 ? "-" : "") + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string PlayText(const TMoveResult& move) { return CellText(move.From) + " " + CellText(move.To); }

// Value and suffix are joined into one string so that a single setw pads them together in the
// table.
std::string ScoreText(int score, bool seenToEnd) { return Balls(score) + (seenToEnd ? " end" : ""); }

// The widths must match those in TableLine. setw holds for one item only and so is repeated, while
// left and right stay in force until changed.
std::string TableHead() {
    std::ostringstream out;
    out << std::left << std::setw(5) << "move" << std::setw(5) << "side" << std::setw(12) << "played" << std::setw(12)
        << "best" << std::right << std::setw(10) << "before" << std::setw(10) << "after" << std::setw(7) << "loss"
        << "  mark\n";
    return out.str();
}

std::string TableLine(const TMoveReview& move) {
    std::ostringstream out;
    out << std::left << std::setw(5) << move.Ply << std::setw(5) << SideName(move.Side) << std::setw(12)
        << PlayText(move.Played) << std::setw(12) << PlayText(move.Best) << std::right << std::setw(10)
        << ScoreText(move.Before, move.BeforeSeenToEnd) << std::setw(10) << ScoreText(move.After, move.AfterSeenToEnd)
        << std::setw(7) << Balls(move.Loss);
    // An unmarked move ends after its loss, without trailing spaces.
    const std::string_view mark = MarkText(move.Mark);
    if (!mark.empty()) out << "  " << mark;
    out << '\n';
    return out.str();
}

std::string TableSummary(TCellState side, const TSideReview& review) {
    return "summary " + std::string(SideName(side)) + " moves " + std::to_string(review.Moves) + " mistakes " +
           std::to_string(review.Mistakes) + " blunders " + std::to_string(review.Blunders) + " largest " +
           Balls(review.LargestLoss) + " average " + Balls(review.AverageLoss()) + "\n";
}

// Adds the quotes and escapes nothing, so it suits only text without quotes, backslashes or
// control characters, such as the cells, side names and marks passed here.
std::string JsonText(const std::string& text) { return "\"" + text + "\""; }

// Scores go in unquoted, since what Balls returns is also a valid JSON number. That is why the end
// flags are fields of their own here and not a suffix as in the table.
std::string JsonLine(const TMoveReview& move) {
    std::string captured = "[";
    // Only the opening bracket is there before the first cell, so a length above 1 means a comma
    // is due. A move without captures gives [].
    for (TCellAddr cell : move.Played.Captured) captured += (captured.size() > 1 ? "," : "") + JsonText(CellText(cell));
    const std::string_view mark = MarkText(move.Mark);
    return "{\"ply\":" + std::to_string(move.Ply) + ",\"side\":" + JsonText(std::string(SideName(move.Side))) +
           ",\"played\":" + JsonText(PlayText(move.Played)) + ",\"captured\":" + captured + "]" +
           ",\"best\":" + JsonText(PlayText(move.Best)) + ",\"before\":" + Balls(move.Before) +
           ",\"before_end\":" + (move.BeforeSeenToEnd ? "true" : "false") + ",\"after\":" + Balls(move.After) +
           ",\"after_end\":" + (move.AfterSeenToEnd ? "true" : "false") + ",\"loss\":" + Balls(move.Loss) +
           ",\"mark\":" + (mark.empty() ? "null" : JsonText(std::string(mark))) + "}\n";
}

std::string JsonSide(const TSideReview& review) {
    return "{\"moves\":" + std::to_string(review.Moves) + ",\"mistakes\":" + std::to_string(review.Mistakes) +
           ",\"blunders\":" + std::to_string(review.Blunders) + ",\"largest\":" + Balls(review.LargestLoss) +
           ",\"average\":" + Balls(review.AverageLoss()) + "}";
}

}  // namespace

int RunReview(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    TArguments words(args, "review");
    std::optional<int> think, threads, depth;
    bool json = false;
    std::optional<std::string> file;
    ReadOptions(words,
                {NumberOption("--think", think, kThinkRange), NumberOption("--threads", threads, kThreadsRange),
                 NumberOption("--depth", depth, kSearchDepthRange), FlagOption("--json", json)},
                OneFile(file, "review"));
    if (!file) Fail("review: expected a FILE");
    const std::string name = *file == "-" ? "standard input" : Quoted(*file);
    // Kept in a variable of its own because record below is a reference obtained from it and is
    // used until the review is done.
    const TGameFileResult result = *file == "-" ? ReadGameFile(in, name) : LoadGameFile(*file);
    const TGameRecord& record = RecordOfFile(result, name);
    // Refused before the table head is sent, so such a file leaves no output behind.
    if (record.Moves.empty()) Fail(name + ": a layout without moves, nothing to review");

    // With neither --think nor --depth a move gets 200 ms; with a depth alone the time is 0, and
    // with both the two are passed on together.
    TReviewSettings settings;
    // A depth alone is the same review on every run at one thread.
    settings.ThinkMs = think.value_or(depth ? 0 : 200);
    settings.Depth = depth.value_or(0);
    settings.Threads = threads.value_or(1);
    // The count only helps a person watching; a file or pipe gets none. It
    // is cleared before each line of the output, which may go to the same
    // terminal.
    const bool showProgress = isatty(STDERR_FILENO) == 1;
    const std::string total = std::to_string(record.Moves.size());
    // The carriage return lets each count overwrite the one before, and as no line end follows,
    // the text is flushed explicitly.
    const auto progress = [&](int scored) {
        if (showProgress) err << "\rreview: " << scored << " of " << total << " moves scored" << std::flush;
    };
    // Goes back to the start of the line and erases to its end, so no rest of the count remains
    // beside a shorter line.
    const auto clearProgress = [&] {
        if (showProgress) err << "\r\033[K" << std::flush;
    };
    if (!json) Send(out, TableHead());
    progress(0);
    TGameReviewer reviewer(settings);
    // Runs for each move as the reviewer delivers it: the count is wiped, the line sent, and the
    // count drawn again below it with the move's ply.
    const std::vector<TMoveReview> moves = reviewer.Review(record, [&](const TMoveReview& move) {
        clearProgress();
        Send(out, json ? JsonLine(move) : TableLine(move));
        progress(move.Ply);
    });
    // The callback leaves a count on the screen after the last move, which must go before the
    // summary is written.
    clearProgress();
    const std::array<TSideReview, 2> summary = SummaryOf(moves);
    if (json)
        Send(out,
             "{\"summary\":{\"red\":" + JsonSide(summary[csRed]) + ",\"blue\":" + JsonSide(summary[csBlue]) + "}}\n");
    else
        Send(out, TableSummary(csRed, summary[csRed]) + TableSummary(csBlue, summary[csBlue]));
    return 0;
}
