#pragma once

#include <sys/types.h>
#include <string>

// An engine run as its own process by the shell and spoken to over GTP on
// its standard input and output, as a tournament manager runs one.
class TGtpEngine {
public:
    explicit TGtpEngine(std::string command);
    ~TGtpEngine();
    TGtpEngine(const TGtpEngine&) = delete;
    TGtpEngine& operator=(const TGtpEngine&) = delete;

    // The answer's text after "= "; an answer "? ..." or an engine that
    // ends or cannot be written to fails (TBadInput) naming the command.
    std::string Ask(const std::string& command);

private:
    std::string ReadLine();
    [[noreturn]] void Lost(const std::string& what) const;

    std::string command_;
    pid_t pid_ = -1;
    int toEngine_ = -1;
    int fromEngine_ = -1;
    std::string buffer_;
};
