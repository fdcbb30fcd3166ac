#include "EngineTool.h"

#include <cstdint>
#include <sstream>
#include <string>

// The engine tool's analyse reads the bytes as its input, positions or a
// game file, and answers with a status of 0 or 2.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunEngineTool({"analyse", "--side", "red", "--level", "1", "--seed", "1"}, in, out, err);
    if (status != 0 && status != 2) __builtin_trap();
    if (status == 2 && err.str().empty()) __builtin_trap();
    return 0;
}
