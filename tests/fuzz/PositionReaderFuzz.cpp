#include "PositionReader.h"
#include "PositionText.h"
#include "ToolIo.h"

#include <cstdint>
#include <sstream>
#include <string>

// The engine tool's readers of its input, as analyse uses them: a game file
// or positions. Each position read makes a board; bad input is refused
// with a line saying why, and nothing else escapes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const std::string name = "standard input";
    try {
        const TInputStart start = ReadInputStart(in, name);
        if (start.GameFile) {
            RecordOfFile(ReadGameFile(in, name, start.Taken), name);
            return 0;
        }
        TPositionReader reader(in, name, start.Taken);
        TPositionText text;
        while (reader.Next(text)) PositionOfColumns(text.Columns);
    } catch (const TBadInput& bad) {
        if (bad.Message.empty()) __builtin_trap();
    }
    return 0;
}
