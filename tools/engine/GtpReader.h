#pragma once

#include <cstdint>
#include <istream>
#include <string>

// The command lines of a GTP session, read a byte at a time under the
// tool's input limits: a line of at most kMaxLineLength characters, and a
// command within every 64 lines, so that endless blank input ends at once.
// A control character (other than a tab, or a CR before the line end) or a
// read error is bad input (TBadInput).
class TGtpReader {
public:
    explicit TGtpReader(std::istream& in) : in_(in) {}

    // The next command line with its comment cut off and its tabs made
    // spaces; false at the end of the input.
    bool Next(std::string& command);

private:
    bool ReadLine(std::string& text);
    std::string Where() const { return "line " + std::to_string(line_) + ": "; }

    std::istream& in_;
    std::int64_t line_ = 0;
};
