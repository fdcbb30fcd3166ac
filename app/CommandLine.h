#pragma once

#include <optional>

// The game takes only --help and --version on its command line; both are
// answered without a display. Anything else is refused with one line on
// standard error. Returns the exit status when the program ends here.
std::optional<int> AnswerCommandLine(int argc, char** argv);
