#include "EngineTool.h"

#include "Commands.h"
#include "ToolIo.h"

#include <cstring>
#include <string>

int RunEngineTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        for (const std::string& word : args)
            if (word == "--help" || word == "-h") {
                Send(out, kHelp);
                return 0;
            }
        if (args.empty()) Fail("expected a command, analyse, play, match, perft, gtp or replay (see --help)");
        if (args[0] == "analyse") return RunAnalyse(args, in, out);
        if (args[0] == "play") return RunPlay(args, out);
        if (args[0] == "match") return RunMatch(args, out);
        if (args[0] == "perft") return RunPerft(args, in, out);
        if (args[0] == "gtp") return RunGtp(args, in, out);
        if (args[0] == "replay") return RunReplay(args, in, out);
        Fail("unknown command " + Quoted(args[0]) +
             ", expected analyse, play, match, perft, gtp or replay (see --help)");
    } catch (const TBadInput& bad) {
        out.flush();
        err << "zolvex-engine: " << bad.Message << '\n';
        return 2;
    } catch (const TLostOutput& lost) {
        err << "zolvex-engine: cannot write the output"
            << (lost.Error ? std::string(": ") + std::strerror(lost.Error) : "") << '\n';
        return 1;
    }
}
