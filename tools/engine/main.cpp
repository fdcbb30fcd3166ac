#include "EngineTool.h"

#include <iostream>

int main(int argc, char** argv) { return RunEngineTool({argv + 1, argv + argc}, std::cin, std::cout, std::cerr); }
