/*
 * Runs the command that the first word names and turns its outcome into an exit status. Help is
 * settled first, then a chain of comparisons hands the words and streams to one Run function. Bad
 * input and lost output arrive here as exceptions, and each becomes one line on err.
 */
#include "EngineTool.h"

#include "Commands.h"
#include "ToolIo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {

// A new command belongs both here and in the chain below: without its name here, --help after it
// would reach the command itself.
const std::array<std::string, 8> kCommandNames = {"analyse", "play",   "match",  "perft",
                                                  "gtp",     "replay", "review", "tune"};

bool IsHelp(const std::string& word) { return word == "--help" || word == "-h"; }

}  // namespace

// --help anywhere after a command, or in place of one, prints the help.
int RunEngineTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        if (args.empty())
            Fail("expected a command, analyse, play, match, perft, gtp, replay, review or tune (see --help)");
        const std::string& command = args[0];
        const bool known = std::find(kCommandNames.begin(), kCommandNames.end(), command) != kCommandNames.end();
        // An unknown first word followed by --help still ends in the unknown command message.
        if (IsHelp(command) || (known && std::any_of(args.begin(), args.end(), IsHelp))) {
            Send(out, kHelp);
            return 0;
        }
        if (command == "analyse") return RunAnalyse(args, in, out);
        if (command == "play") return RunPlay(args, out);
        if (command == "match") return RunMatch(args, out);
        if (command == "perft") return RunPerft(args, in, out);
        if (command == "gtp") return RunGtp(args, in, out);
        if (command == "replay") return RunReplay(args, in, out);
        if (command == "review") return RunReview(args, in, out, err);
        if (command == "tune") return RunTune(args, out);
        Fail("unknown command " + Quoted(command) +
             ", expected analyse, play, match, perft, gtp, replay, review or tune (see --help)");
    } catch (const TBadInput& bad) {
        // Answers already written go out before the error line, which keeps their order on a
        // shared terminal.
        out.flush();
        err << "zolvex-engine: " << bad.Message << '\n';
        return 2;
    } catch (const TLostOutput& lost) {
        // An Error of 0 carries no system reason, so the line then ends without one.
        err << "zolvex-engine: cannot write the output"
            << (lost.Error ? std::string(": ") + std::strerror(lost.Error) : "") << '\n';
        return 1;
    }
}
