#pragma once

#include "EngineTool.h"

#include <sstream>
#include <string>
#include <vector>

// A position of size 4; see Search.WorkedValuesOfOneAnswer.
inline const std::string kWorked = "xxxx\nxbxxx\nb..rxx\nb.bxxx.\nxxx.xx\nxxxxb\nxxxb\n";
inline const std::vector<std::string> kAnalyse = {"analyse", "--side", "red", "--level", "2", "--seed", "1"};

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
