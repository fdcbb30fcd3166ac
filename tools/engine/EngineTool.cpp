#include "EngineTool.h"

#include "Commands.h"
#include "Help.h"
#include "ToolIo.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace {

using TArgs = std::vector<std::string>;

struct TToolCommand {
    std::string Name;
    std::function<int(const TArgs&, std::istream&, std::ostream&, std::ostream&)> Run;
};

// The commands in the order the messages name them; a new command is one
// entry here and its help.
const std::vector<TToolCommand>& ToolCommands() {
    static const std::vector<TToolCommand> commands = {
        {"analyse", [](const TArgs& args, std::istream& in, std::ostream& out,
                       std::ostream&) { return RunAnalyse(args, in, out); }},
        {"play", [](const TArgs& args, std::istream&, std::ostream& out, std::ostream&) { return RunPlay(args, out); }},
        {"match",
         [](const TArgs& args, std::istream&, std::ostream& out, std::ostream&) { return RunMatch(args, out); }},
        {"perft",
         [](const TArgs& args, std::istream& in, std::ostream& out, std::ostream&) { return RunPerft(args, in, out); }},
        {"gtp",
         [](const TArgs& args, std::istream& in, std::ostream& out, std::ostream&) { return RunGtp(args, in, out); }},
        {"replay", [](const TArgs& args, std::istream& in, std::ostream& out,
                      std::ostream&) { return RunReplay(args, in, out); }},
        {"review", [](const TArgs& args, std::istream& in, std::ostream& out,
                      std::ostream& err) { return RunReview(args, in, out, err); }},
        {"tune", [](const TArgs& args, std::istream&, std::ostream& out, std::ostream&) { return RunTune(args, out); }},
    };
    return commands;
}

// "analyse, play, ... or tune".
std::string CommandNames() {
    const auto& commands = ToolCommands();
    std::string names;
    for (std::size_t k = 0; k < commands.size(); ++k)
        names += (k == 0 ? "" : k + 1 == commands.size() ? " or " : ", ") + commands[k].Name;
    return names;
}

bool IsHelp(const std::string& word) { return word == "--help" || word == "-h"; }

}  // namespace

// --help anywhere after a command, or in place of one, prints the help.
int RunEngineTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    try {
        if (args.empty()) Fail("expected a command, " + CommandNames() + " (see --help)");
        const std::string& command = args[0];
        const auto& commands = ToolCommands();
        const auto found = std::find_if(commands.begin(), commands.end(),
                                        [&command](const TToolCommand& c) { return c.Name == command; });
        const bool known = found != commands.end();
        if (IsHelp(command) || (known && std::any_of(args.begin(), args.end(), IsHelp))) {
            Send(out, HelpText());
            return 0;
        }
        if (known) return found->Run(args, in, out, err);
        Fail("unknown command " + Quoted(command) + ", expected " + CommandNames() + " (see --help)");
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
