#pragma once

#include <sys/types.h>
#include <chrono>
#include <string>
#include <string_view>

// A program that the shell starts as its own process group, with pipes to
// its standard input and output, none of which can hold the runner up: every
// read and write waits until a deadline at most, and the end is bounded.
class TEngineProcess {
public:
    using TDeadline = std::chrono::steady_clock::time_point;

    struct TIo {
        enum class TKind { Done, Ended, TimedOut, Failed } Kind = TKind::Done;
        int Error = 0;  // errno of a failure
    };

    // Throws std::system_error when it cannot be started.
    explicit TEngineProcess(const std::string& command);
    // Stop(), with a short grace.
    ~TEngineProcess();
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;

    // All of text to the program's input, by deadline. A program that has
    // ended is Ended only where SIGPIPE is ignored, as the tool's main does.
    TIo Write(std::string_view text, TDeadline deadline);
    // Whatever the program has written, at most most bytes, appended to
    // into as soon as there is any, by deadline; Ended at the end of its output.
    TIo Read(std::string& into, std::size_t most, TDeadline deadline);
    // Closes the pipes, gives the program grace to end, then SIGTERM and
    // as long again, then SIGKILL; the whole group is signalled, so nothing
    // the shell started stays behind, and the program is reaped.
    void Stop(std::chrono::milliseconds grace);

private:
    void ClosePipes();
    bool Reaped(std::chrono::milliseconds wait);

    pid_t pid_ = -1;
    int toProgram_ = -1;
    int fromProgram_ = -1;
};
