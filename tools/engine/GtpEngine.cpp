#include "GtpEngine.h"

#include "ToolIo.h"

#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

using TClock = std::chrono::steady_clock;
using TIoKind = TEngineProcess::TIo::TKind;

// No answer of the protocol comes near these: a longer line or answer is a
// fault, which keeps the memory bounded whatever the engine writes.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
// quit's answer and the end after it, then as long after SIGTERM.
constexpr std::chrono::milliseconds kQuitGrace(1000);

}  // namespace

std::string Escaped(const std::string& text) {
    std::string shown;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte >= 0x7f || ch == '\\') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += ch;
        }
    }
    return shown;
}

TGtpEngine::TGtpEngine(std::string command, int marginMs) : command_(std::move(command)), marginMs_(marginMs) {
    try {
        process_ = std::make_unique<TEngineProcess>(command_);
    } catch (const std::system_error& failure) {
        Fault(std::string(failure.what()));
    }
}

TGtpEngine::~TGtpEngine() {
    if (!process_) return;
    // The answer to quit is read before the pipes close, so the engine
    // never writes to a closed one.
    if (!broken_) {
        try {
            AskBy("quit", TClock::now() + kQuitGrace);
        } catch (const TBadInput&) {
        }
    }
    process_->Stop(kQuitGrace);
}

void TGtpEngine::Fault(const std::string& what) {
    broken_ = true;
    Fail("gtp engine " + Quoted(command_) + ": " + what);
}

void TGtpEngine::Fill(const std::string& command, TEngineProcess::TDeadline deadline) {
    const TEngineProcess::TIo io = process_->Read(buffer_, kMaxLineBytes, deadline);
    switch (io.Kind) {
    case TIoKind::Done: return;
    case TIoKind::Ended: Fault("it ended without an answer to " + Quoted(command));
    case TIoKind::TimedOut:
        Fault("no answer to " + Quoted(command) + " within its deadline (" + std::to_string(marginMs_) +
              " ms past its think time, see --gtp-timeout)");
    case TIoKind::Failed: Fault("cannot read its answer to " + Quoted(command) + ": " + std::strerror(io.Error));
    }
}

// The search for a line end goes on where it stopped, so each byte is
// looked at once however the answer comes in pieces.
std::string TGtpEngine::ReadLine(const std::string& command, TEngineProcess::TDeadline deadline) {
    for (;;) {
        const std::size_t end = buffer_.find('\n', scanned_);
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            scanned_ = 0;
            answerBytes_ += end + 1;
            if (answerBytes_ > kMaxAnswerBytes)
                Fault("its answer to " + Quoted(command) + " ran past " + std::to_string(kMaxAnswerBytes) +
                      " bytes without the empty line that ends it");
            if (line.ends_with('\r')) line.pop_back();
            return line;
        }
        scanned_ = buffer_.size();
        if (buffer_.size() > kMaxLineBytes)
            Fault("it wrote a line of more than " + std::to_string(kMaxLineBytes) + " bytes in answer to " +
                  Quoted(command));
        Fill(command, deadline);
    }
}

std::string TGtpEngine::Ask(const std::string& command, int thinkMs) {
    return AskBy(command, TClock::now() + std::chrono::milliseconds(thinkMs + marginMs_));
}

std::string TGtpEngine::AskBy(const std::string& command, TEngineProcess::TDeadline deadline) {
    if (broken_) Fault("it is asked nothing more after a fault");
    const TEngineProcess::TIo sent = process_->Write(command + "\n", deadline);
    if (sent.Kind == TIoKind::TimedOut) Fault("it took no command " + Quoted(command) + " within its deadline");
    if (sent.Kind != TIoKind::Done) {
        const std::string reason = sent.Kind == TIoKind::Ended ? "it has ended" : std::strerror(sent.Error);
        Fault("cannot send " + Quoted(command) + ": " + reason);
    }
    answerBytes_ = 0;
    std::string first;
    while ((first = ReadLine(command, deadline)).empty()) {
    }
    // An answer ends at an empty line; only the first line matters here.
    for (std::string more = first; !more.empty();) more = ReadLine(command, deadline);
    if (first.starts_with("=")) return first.size() > 2 ? first.substr(2) : "";
    Fault(Quoted(command) + " answered " + Quoted(Escaped(first)));
}
