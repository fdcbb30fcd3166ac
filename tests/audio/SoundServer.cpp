/*
 * Runs a private PulseAudio daemon with one null sink and measures when sound is heard on it. The
 * server object points the process environment at a temporary directory, so the streams, which are
 * pacat children on pipes, reach that daemon. A feeder thread writes silence and regular ticks; a
 * reader thread splits the sink's monitor into audible signal and tick reference, stamping each
 * read with its arrival. Those stamps turn sample indexes into clock times and back. The
 * recorder's lookups take no lock, so recording must be stopped first.
 */
#include "SoundServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace {
const char* const kSink = "zolvex_test";
constexpr std::size_t kChunk = TSoundServer::kRate / 200;  // frames in 5 ms
constexpr int kTickLoud = 1000;                            // of the tick's 8000

// The config, the environment, the readiness check and Kill must agree on this path.
std::string Socket(const std::string& directory) { return directory + "/native"; }

// Both directions use 16-bit stereo at one rate, so a frame is 4 bytes, as TRecorder::Read
// assumes. Recording takes the sink's monitor, playback the sink itself.
std::vector<std::string> Stream(const char* mode) {
    return {"pacat",
            mode,
            std::string("--device=") + (std::strcmp(mode, "--record") == 0 ? std::string(kSink) + ".monitor" : kSink),
            "--raw",
            "--format=s16le",
            "--rate=" + std::to_string(TSoundServer::kRate),
            "--channels=2",
            "--latency-msec=5"};
}
}  // namespace

TChild::TChild(const std::vector<std::string>& command, TPipes pipes) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int ends[2] = {-1, -1};
    if (pipes != TPipes::None && pipe(ends) != 0) throw std::runtime_error("pipe failed");
    // The child keeps one end as its standard input or output; we keep the other.
    const int childEnd = pipes == TPipes::Input ? ends[0] : ends[1];
    const int ourEnd = pipes == TPipes::Input ? ends[1] : ends[0];
    // With no pipe, the child gets an empty input instead of sharing ours.
    if (pipes == TPipes::None) {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, childEnd, pipes == TPipes::Input ? STDIN_FILENO : STDOUT_FILENO);
        // If the child kept our writing end open, it would never see its own input end after
        // CloseInput.
        posix_spawn_file_actions_addclose(&actions, ourEnd);
    }
    const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipes != TPipes::None) {
        // Our copy of the child's end must go, or a read from the pipe would not end when the
        // child does.
        close(childEnd);
        pipe_ = ourEnd;
    }
    if (failed) throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(failed));
}

TChild::~TChild() { Stop(); }

// Blocks until the child has ended. Setting both members to -1 makes a second call harmless and
// keeps a reaped pid, which the system may reuse, from being signalled.
void TChild::Stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (pipe_ >= 0) close(pipe_);
    pipe_ = -1;
}

void TChild::CloseInput() {
    if (pipe_ >= 0) close(pipe_);
    pipe_ = -1;
}

void TChild::Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
}

// Polls every 5 ms. On false the child is still running and unreaped, so a later Stop ends it; on
// true pid_ is -1 and Stop has only the pipe left to close.
bool TChild::EndsWithin(std::chrono::milliseconds time) {
    const TClock::time_point giveUp = TClock::now() + time;
    while (pid_ > 0) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        if (TClock::now() >= giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A pipe may take only part of the data, so this loops over the rest. A full pipe blocks the
// caller until the child reads.
void TChild::Write(const std::int16_t* samples, std::size_t count) {
    const char* data = reinterpret_cast<const char*>(samples);
    std::size_t left = count * sizeof(std::int16_t);
    while (left > 0) {
        const ssize_t written = write(pipe_, data, left);
        if (written <= 0) throw std::runtime_error("the player stopped reading");
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

// The reader starts once every member it fills has been made.
TRecorder::TRecorder(std::vector<std::string> command)
    : child_(command, TChild::TPipes::Output), output_(child_.Pipe()) {
    reader_ = std::thread([this] { Read(); });
}

TRecorder::~TRecorder() { Stop(); }

// Does nothing after the first call, so the destructor may follow an explicit Stop. Once the join
// returns, no thread writes the samples or arrivals any more.
void TRecorder::Stop() {
    if (!reader_.joinable()) return;
    child_.Stop();  // closes the pipe under the reader, which then ends
    reader_.join();
}

void TRecorder::Read() {
    constexpr std::size_t kFrameBytes = 2 * sizeof(std::int16_t);
    std::string bytes;  // what has come, less the whole frames taken
    for (;;) {
        char block[16384];
        const ssize_t got = read(output_, block, sizeof block);
        if (got <= 0) return;
        // Taken before the lock, so that waiting for it cannot make the arrival look later.
        const TClock::time_point now = TClock::now();
        bytes.append(block, static_cast<std::size_t>(got));
        const std::size_t frames = bytes.size() / kFrameBytes;
        std::lock_guard lock(mutex_);
        for (std::size_t f = 0; f < frames; ++f) {
            std::int16_t left = 0;
            std::int16_t right = 0;
            std::memcpy(&left, bytes.data() + f * kFrameBytes, sizeof left);
            std::memcpy(&right, bytes.data() + f * kFrameBytes + sizeof left, sizeof right);
            // The sums are made in int and halved, so they fit again. A tick of 8000 left and
            // -8000 right gives 0 here and 8000 in the reference; equal channels give the reverse.
            samples_.push_back(static_cast<std::int16_t>((left + right) / 2));
            reference_.push_back(static_cast<std::int16_t>((left - right) / 2));
        }
        // A read may end inside a frame: of 10 bytes, two frames are taken and 2 bytes wait for
        // the next read.
        bytes.erase(0, frames * kFrameBytes);
        arrivals_.push_back({samples_.size(), now});
    }
}

TClock::time_point TRecorder::TimeOf(std::size_t sample) const {
    const auto span = [](std::size_t samples) {
        return std::chrono::duration_cast<TClock::duration>(
            std::chrono::duration<double>(static_cast<double>(samples) / TSoundServer::kRate));
    };
    // End is a count, so the chunk holding a sample is the first whose End is at least sample + 1.
    auto chunk = std::lower_bound(arrivals_.begin(), arrivals_.end(), sample + 1,
                                  [](const TArrival& a, std::size_t n) { return a.End < n; });
    TClock::time_point heard = TClock::time_point::max();
    // The earliest estimate within 2205 frames wins. For sample 1000, an arrival of End 1441 at
    // 100 ms gives 90 ms, and one of End 1882 at 105 ms gives 85 ms, so the answer is 85 ms.
    for (auto later = chunk; later != arrivals_.end() && later->End - sample < TSoundServer::kRate / 20; ++later)
        heard = std::min(heard, later->At - span(later->End - sample));
    return heard;
}

// The smallest pipe, so silence written before the stream runs cannot pile
// up in front of the tone.
std::size_t TRecorder::SampleAt(TClock::time_point time) const {
    // Binary search by TimeOf. If every probed sample is earlier than the time, the result is the
    // sample count, from which FirstLoud finds nothing.
    std::size_t low = 0;
    std::size_t high = samples_.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (TimeOf(middle) < time)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

double TRecorder::TickLateMs(const std::vector<TClock::time_point>& ticks, TClock::time_point at) const {
    const auto after = std::upper_bound(ticks.begin(), ticks.end(), at);
    if (after == ticks.begin()) return 1e9;
    const TClock::time_point tick = *std::prev(after);
    // Starting 20 ms early allows for error in the estimated times, yet stays far from the
    // previous tick, some 250 ms before.
    const std::size_t heard = FirstLoud(reference_, SampleAt(tick - std::chrono::milliseconds(20)), kTickLoud);
    if (heard == std::string::npos) return 1e9;
    return std::chrono::duration<double, std::milli>(TimeOf(heard) - tick).count();
}

TFeeder::TFeeder(std::vector<std::string> command) : child_(command, TChild::TPipes::Input) {
    // 4096 bytes hold 1024 frames, about 23 ms. The 49 silent chunks before the first tick need
    // 43120 bytes, so that tick shows that pacat is reading.
    fcntl(child_.Pipe(), F_SETPIPE_SZ, 4096);
    writer_ = std::thread([this] { Feed(); });
    // A fresh server takes a second or two before a stream plays: until then
    // the writes wait, and a sound would be judged against no tick.
    const TClock::time_point giveUp = TClock::now() + std::chrono::seconds(10);
    while (Ticks().empty() && TClock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TFeeder::~TFeeder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // The writer uses child_ and the mutex, so it must end before the members are destroyed.
    writer_.join();
}

// A 5 ms chunk a little slower than the real pace, so no backlog builds up
// and a tick sounds as soon as it is written.
void TFeeder::Feed() {
    const std::vector<std::int16_t> silence(2 * kChunk, 0);
    std::vector<std::int16_t> tick(2 * kChunk);
    for (std::size_t n = 0; n < kChunk; ++n) {
        const auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 880 * n / TSoundServer::kRate));
        tick[2 * n] = sample;
        tick[2 * n + 1] = static_cast<std::int16_t>(-sample);
    }
    constexpr int kChunksPerTick = TFeeder::kTickEvery.count() / 5;
    TClock::time_point next = TClock::now();
    for (int chunk = 0;; ++chunk) {
        // With 50 chunks per tick, chunks 49, 99 and so on are ticks.
        const bool ticks = chunk % kChunksPerTick == kChunksPerTick - 1;
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
            // Stamped before the write, so time spent blocked on a full pipe counts as lateness.
            if (ticks) ticks_.push_back(TClock::now());
        }
        try {
            child_.Write((ticks ? tick : silence).data(), 2 * kChunk);
        } catch (const std::runtime_error&) {
            return;  // the server went
        }
        // 220 frames last about 4989 µs, while the step is 5038 µs, 1% longer. Adding to a fixed
        // schedule keeps sleep errors from accumulating.
        next += std::chrono::microseconds(1010000 * static_cast<long>(kChunk) / TSoundServer::kRate);
        std::this_thread::sleep_until(next);
    }
}

std::vector<TClock::time_point> TFeeder::Ticks() {
    std::lock_guard lock(mutex_);
    return ticks_;
}

TSoundServer::TSoundServer() {
    char pattern[] = "/tmp/zolvex-sound-XXXXXX";
    directory_ = mkdtemp(pattern);
    const std::string config = directory_ + "/server.pa";
    std::ofstream(config) << "load-module module-null-sink sink_name=" << kSink << " rate=" << kRate << " channels=2\n"
                          << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << Socket(directory_)
                          << "\nset-default-sink " << kSink << "\n";
    // Set before Start, because the daemon, pactl and pacat inherit this environment.
    setenv("XDG_RUNTIME_DIR", directory_.c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", directory_.c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + Socket(directory_)).c_str(), 1);
    setenv("HOME", directory_.c_str(), 1);
    Start();
}

// Kill must come before a second Start: a socket left from the old daemon would pass for the new
// one's.
void TSoundServer::Start() {
    ready_ = false;
    const std::string config = directory_ + "/server.pa";
    // A server left behind by a test that died goes once no client is left.
    daemon_ = std::make_unique<TChild>(
        std::vector<std::string>{"pulseaudio", "--daemonize=no", "-n", "-F", config, "--exit-idle-time=20",
                                 "--use-pid-file=no", "--log-target=file:" + directory_ + "/server.log"},
        TChild::TPipes::None);
    // Waits at least 5 s before giving up. pactl runs only once the socket exists, and its success
    // shows that the server answers.
    for (int tries = 0; tries < 100 && !ready_; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ready_ = std::filesystem::exists(Socket(directory_)) && std::system("pactl info >/dev/null 2>&1") == 0;
    }
}

bool TSoundServer::Restart() {
    Kill();
    return StartAgain();
}

// The directory stays, so the paths in the environment still hold for StartAgain. Until then
// daemon_ is null, and Pause and Resume must not be called.
void TSoundServer::Kill() {
    daemon_.reset();
    std::filesystem::remove(Socket(directory_));
    ready_ = false;
}

bool TSoundServer::StartAgain() {
    Start();
    return ready_;
}

// Resume must come before Kill or destruction: a stopped process does not act on SIGTERM, and
// TChild::Stop would wait for it.
void TSoundServer::Pause() { daemon_->Signal(SIGSTOP); }

void TSoundServer::Resume() { daemon_->Signal(SIGCONT); }

TSoundServer::~TSoundServer() {
    // The daemon ends first, as its socket and log lie in the directory.
    daemon_.reset();
    std::filesystem::remove_all(directory_);
}

std::unique_ptr<TRecorder> TSoundServer::Record() const { return std::make_unique<TRecorder>(Stream("--record")); }

std::unique_ptr<TFeeder> TSoundServer::Feed() const { return std::make_unique<TFeeder>(Stream("--playback")); }

// Either sign counts as loud. A start at or past the end gives npos.
std::size_t FirstLoud(const std::vector<std::int16_t>& samples, std::size_t from, int threshold) {
    for (std::size_t n = from; n < samples.size(); ++n)
        if (std::abs(samples[n]) >= threshold) return n;
    return std::string::npos;
}
