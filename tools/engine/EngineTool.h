#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// zolvex-engine: analyses positions and plays whole games with the
// computer players. args are the command-line words after the program
// name. Returns the exit status: 0 done, 2 bad input.
int RunEngineTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
