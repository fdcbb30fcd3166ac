#pragma once

#include <ostream>
#include <string>

// How the tool's commands fail: bad input ends with status 2, a lost
// output with status 1, each with one line on standard error.
struct TBadInput {
    std::string Message;
};

[[noreturn]] inline void Fail(const std::string& message) { throw TBadInput{message}; }

struct TLostOutput {
    int Error = 0;  // errno of the failed write, 0 if unknown
};

// Each answer is flushed as soon as it is known, so a reader at the other
// end of a pipe gets it at once and a lost write is caught at the answer.
void Send(std::ostream& out, const std::string& text);

inline std::string Quoted(const std::string& text) { return "'" + text + "'"; }
