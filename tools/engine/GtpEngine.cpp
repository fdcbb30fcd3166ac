#include "GtpEngine.h"

#include "ToolIo.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>

// The pipes close on exec, so no other engine started beside this one holds
// them open past its end.
TGtpEngine::TGtpEngine(std::string command) : command_(std::move(command)) {
    // An engine that has ended is a message naming it, not the runner's end.
    std::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0) Lost(std::string("cannot make a pipe: ") + std::strerror(errno));
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        Lost(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        execl("/bin/sh", "sh", "-c", command_.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toEngine_ = in[1];
    fromEngine_ = out[0];
    if (pid_ < 0) {
        close(toEngine_);
        close(fromEngine_);
        Lost(std::string("cannot start it: ") + std::strerror(errno));
    }
}

TGtpEngine::~TGtpEngine() {
    if (pid_ <= 0) return;
    // The answer to quit is read before the pipes close, so the engine
    // never writes to a closed one.
    try {
        Ask("quit");
    } catch (const TBadInput&) {
    }
    close(toEngine_);
    close(fromEngine_);
    int status = 0;
    waitpid(pid_, &status, 0);
}

void TGtpEngine::Lost(const std::string& what) const { Fail("gtp engine " + Quoted(command_) + ": " + what); }

std::string TGtpEngine::ReadLine() {
    for (;;) {
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            if (line.ends_with('\r')) line.pop_back();
            return line;
        }
        char chunk[4096];
        const ssize_t got = read(fromEngine_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) Lost("it ended without an answer");
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }
}

std::string TGtpEngine::Ask(const std::string& command) {
    const std::string line = command + "\n";
    for (std::size_t sent = 0; sent < line.size();) {
        const ssize_t wrote = write(toEngine_, line.data() + sent, line.size() - sent);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) Lost("cannot send " + Quoted(command) + ": " + std::strerror(errno));
        sent += static_cast<std::size_t>(wrote);
    }
    std::string first;
    while ((first = ReadLine()).empty()) {
    }
    // An answer ends at an empty line; only the first line matters here.
    for (std::string more = first; !more.empty();) more = ReadLine();
    if (first.starts_with("=")) return first.size() > 2 ? first.substr(2) : "";
    Lost(Quoted(command) + " answered " + Quoted(first));
}
