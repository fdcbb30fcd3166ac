#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// zolvex-engine: analyses positions and plays whole games with the
// computer players. args are the command-line words after the program
// name. Returns the exit status: 0 done, 1 the output could not be
// written, 2 bad input; for 1 and 2 one line on err says why.
int RunEngineTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
