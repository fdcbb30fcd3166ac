#include "EngineTool.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    // A reader that goes away is a lost output, reported and exit status 1,
    // and an engine of a match that has ended a message naming it, not a
    // silent death.
    std::signal(SIGPIPE, SIG_IGN);
    // Unsynchronised streams read the descriptor themselves and so report a
    // read error (a directory, a closed descriptor) as one, not as the end.
    std::ios::sync_with_stdio(false);
    // Every answer is flushed as it is made, so reading need not flush the
    // output before each byte.
    std::cin.tie(nullptr);
    return RunEngineTool({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
