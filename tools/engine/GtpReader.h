#pragma once

#include <cstdint>
#include <istream>
#include <string>

// What the next line of a GTP session holds.
enum class TGtpLine { Command, TooLong, End };

// The command lines of a GTP session, read a byte at a time and
// preprocessed as the protocol has it: control characters other than tab
// and line feed dropped, comments cut off, tabs made spaces, and empty or
// blank lines skipped. A line is kept to kMaxLineLength characters, so the
// memory stays bounded; a longer one is reported once and skipped whole.
// A read error is bad input (TBadInput).
class TGtpReader {
public:
    explicit TGtpReader(std::istream& in) : in_(in) {}

    // The next command line into command, or what stood in its way.
    TGtpLine Next(std::string& command);

private:
    TGtpLine ReadLine(std::string& text);

    std::istream& in_;
};
