#pragma once

#include "EngineProcess.h"

#include <memory>
#include <string>

// An engine run as its own process by the shell and spoken to over GTP on
// its standard input and output, as a tournament manager runs one. Nothing
// it does can hold the runner up for longer than an answer's deadline, nor
// make it keep more than one bounded answer.
class TGtpEngine {
public:
    // Each answer is due within marginMs, past the think time its command is
    // given.
    TGtpEngine(std::string command, int marginMs);
    // quit, then the process's bounded end.
    ~TGtpEngine();
    TGtpEngine(const TGtpEngine&) = delete;
    TGtpEngine& operator=(const TGtpEngine&) = delete;

    // The answer's text after "= "; an answer "? ..." or an engine that
    // ends, cannot be written to, is late or writes past the bounds fails
    // (Fault).
    std::string Ask(const std::string& command, int thinkMs = 0);
    // Fails (TBadInput) with what went wrong, naming the engine; the engine
    // is asked nothing more and ends without quit.
    [[noreturn]] void Fault(const std::string& what);

private:
    std::string AskBy(const std::string& command, TEngineProcess::TDeadline deadline);
    std::string ReadLine(const std::string& command, TEngineProcess::TDeadline deadline);
    void Fill(const std::string& command, TEngineProcess::TDeadline deadline);

    std::string command_;
    int marginMs_;
    std::unique_ptr<TEngineProcess> process_;
    bool broken_ = false;
    std::string buffer_;
    std::size_t scanned_ = 0;  // bytes of buffer_ known to hold no line end
    std::size_t answerBytes_ = 0;
};

// Text from elsewhere, as it may stand in a message: control bytes, bytes
// past ASCII (GTP's text is ASCII) and the backslash shown as \xNN, so that
// it cannot drive the terminal.
std::string Escaped(const std::string& text);
