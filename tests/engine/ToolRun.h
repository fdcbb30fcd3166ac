#pragma once

#include "EngineTool.h"

#include <sstream>
#include <string>
#include <vector>

// One run of the engine tool on text input, with what it wrote.
struct TRun {
    int Status = 0;
    std::string Out;
    std::string Err;
};

inline TRun RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunEngineTool(args, in, out, err);
    return {status, out.str(), err.str()};
}
