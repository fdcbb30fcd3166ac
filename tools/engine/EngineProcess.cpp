#include "EngineProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>

namespace {

using TClock = std::chrono::steady_clock;

int MsUntil(TEngineProcess::TDeadline deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, 1 << 30));
}

// Waits for events on fd until the deadline: false when it passed first.
bool Ready(int fd, short events, TEngineProcess::TDeadline deadline) {
    for (;;) {
        pollfd wanted{fd, events, 0};
        const int got = poll(&wanted, 1, MsUntil(deadline));
        if (got > 0) return true;
        if (got == 0) return false;
        // A failed poll is tried again until the deadline, so it cannot spin for ever.
        if (errno != EINTR && TClock::now() >= deadline) return false;
    }
}

[[noreturn]] void SystemFailure(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

// The pipes close on exec, so no other engine started beside this one holds
// them open past its end.
TEngineProcess::TEngineProcess(const std::string& command) {
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0) SystemFailure("cannot make a pipe");
    if (pipe2(out, O_CLOEXEC) != 0) {
        const int error = errno;
        close(in[0]);
        close(in[1]);
        errno = error;
        SystemFailure("cannot make a pipe");
    }
    pid_ = fork();
    if (pid_ == 0) {
        setpgid(0, 0);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const int forkError = errno;
    close(in[0]);
    close(out[1]);
    toProgram_ = in[1];
    fromProgram_ = out[0];
    if (pid_ < 0) {
        ClosePipes();
        errno = forkError;
        SystemFailure("cannot start it");
    }
    // Set here too, so that no signal to the group can come before the
    // child has made it.
    setpgid(pid_, pid_);
    fcntl(toProgram_, F_SETFL, fcntl(toProgram_, F_GETFL) | O_NONBLOCK);
    fcntl(fromProgram_, F_SETFL, fcntl(fromProgram_, F_GETFL) | O_NONBLOCK);
}

TEngineProcess::~TEngineProcess() { Stop(std::chrono::milliseconds(0)); }

TEngineProcess::TIo TEngineProcess::Write(std::string_view text, TDeadline deadline) {
    while (!text.empty()) {
        const ssize_t wrote = write(toProgram_, text.data(), text.size());
        if (wrote >= 0) {
            text.remove_prefix(static_cast<std::size_t>(wrote));
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return {errno == EPIPE ? TIo::TKind::Ended : TIo::TKind::Failed, errno};
        if (!Ready(toProgram_, POLLOUT, deadline)) return {TIo::TKind::TimedOut, 0};
    }
    return {};
}

TEngineProcess::TIo TEngineProcess::Read(std::string& into, std::size_t most, TDeadline deadline) {
    const std::size_t had = into.size();
    into.resize(had + most);
    for (;;) {
        const ssize_t got = read(fromProgram_, into.data() + had, most);
        if (got > 0) {
            into.resize(had + static_cast<std::size_t>(got));
            return {};
        }
        const int error = errno;
        if (got < 0 && error == EINTR) continue;
        if (got < 0 && error == EAGAIN && Ready(fromProgram_, POLLIN, deadline)) continue;
        into.resize(had);
        if (got == 0) return {TIo::TKind::Ended, 0};
        return error == EAGAIN ? TIo{TIo::TKind::TimedOut, 0} : TIo{TIo::TKind::Failed, error};
    }
}

void TEngineProcess::ClosePipes() {
    for (int* fd : {&toProgram_, &fromProgram_}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
}

bool TEngineProcess::Reaped(std::chrono::milliseconds wait) {
    const TDeadline deadline = TClock::now() + wait;
    // The process's descriptor turns readable when it ends. Without one
    // (an old kernel) the stop goes on to the next signal at once. The
    // system call itself, as glibc 2.36's header lacks C linkage.
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    bool reaped = false;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        reaped = done == pid_ || (done < 0 && errno != EINTR);
        if (reaped || ended < 0 || !Ready(ended, POLLIN, deadline)) break;
    }
    if (ended >= 0) close(ended);
    return reaped;
}

void TEngineProcess::Stop(std::chrono::milliseconds grace) {
    if (pid_ <= 0) return;
    ClosePipes();
    if (!Reaped(grace)) {
        kill(-pid_, SIGTERM);
        if (!Reaped(std::max(grace, std::chrono::milliseconds(200)))) {
            kill(-pid_, SIGKILL);
            while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
    // What the shell started and left running goes with it.
    kill(-pid_, SIGKILL);
    pid_ = -1;
}
