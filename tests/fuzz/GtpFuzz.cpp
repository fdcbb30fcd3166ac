#include "EngineTool.h"

#include <cstdint>
#include <sstream>
#include <string>

// GTP sessions on arbitrary input: every line gets an answer or is skipped,
// and nothing escapes. Each session thinks 1 ms a move, and inputs that
// would set a longer time are left out: they test the clock, not the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.find("think") != std::string::npos) return -1;
    std::istringstream in("zolvex-think 1\n" + input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunEngineTool({"gtp"}, in, out, err);
    if (status != 0 || !err.str().empty()) __builtin_trap();
    return 0;
}
