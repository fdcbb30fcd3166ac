#include "EngineTool.h"

#include <iostream>

int main(int argc, char** argv) {
    // Every answer is flushed as it is made, so reading need not flush the
    // output before each byte.
    std::cin.tie(nullptr);
    return RunEngineTool({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
