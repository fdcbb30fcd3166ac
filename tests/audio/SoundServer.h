#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using TClock = std::chrono::steady_clock;

// A child process, ended when this goes.
class TChild {
public:
    enum class TPipes { None, Input, Output };
    // Starts the command, with a pipe to its standard input or from its
    // standard output.
    TChild(const std::vector<std::string>& command, TPipes pipes);
    ~TChild();
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;

    int Pipe() const { return pipe_; }
    void Write(const std::int16_t* samples, std::size_t count);
    void CloseInput();
    void Signal(int signal) const;
    // True, and reaped, once the child has ended within the time.
    bool EndsWithin(std::chrono::milliseconds time);
    void Stop();

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
};

// Records the sink's monitor, in stereo: Samples() is what a listener hears
// (the mean of the two channels), Reference() half their difference, where
// only a feeder's ticks sound (a mono stream is alike on both channels, so
// it never reaches it). Each frame's time comes from
// when it arrived: a sample was heard no later than the arrival of the
// chunk it came in, less what followed it there, and the arrivals in the
// next 50 ms bound it tighter. So a late arrival can only make a sound look
// late, never early, and samples the recorder drops do not skew the clock.
class TRecorder {
public:
    explicit TRecorder(std::vector<std::string> command);
    ~TRecorder();
    // Stops recording; the samples and the clock stay. What follows is
    // read once recording has stopped.
    void Stop();
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    const std::vector<std::int16_t>& Reference() const { return reference_; }
    TClock::time_point TimeOf(std::size_t sample) const;
    // The first sample heard at or after the time.
    std::size_t SampleAt(TClock::time_point time) const;
    // How late the last of the ticks written at or before the time was
    // heard: the delay that the machine and the recording add just then,
    // to be taken off a sound's own.
    double TickLateMs(const std::vector<TClock::time_point>& ticks, TClock::time_point at) const;

private:
    void Read();

    TChild child_;
    int output_ = -1;
    std::thread reader_;
    std::vector<std::int16_t> samples_;
    std::vector<std::int16_t> reference_;
    struct TArrival {
        std::size_t End;  // frames received so far
        TClock::time_point At;
    };
    std::vector<TArrival> arrivals_;
    std::mutex mutex_;
};

// A stream kept running at the real pace, so that the sink runs (an idle
// sink sends its monitor nothing). Every kTickEvery it writes a 5 ms tick in
// opposite phase on the two channels: silent to a listener, heard on the
// recorder's reference, a clock for judging each sound in the same recording.
class TFeeder {
public:
    static constexpr std::chrono::milliseconds kTickEvery{250};

    // Returns once the stream plays, as its first tick shows.
    explicit TFeeder(std::vector<std::string> command);
    ~TFeeder();
    // When each tick so far was handed to the stream.
    std::vector<TClock::time_point> Ticks();

private:
    void Feed();

    TChild child_;
    std::thread writer_;
    std::mutex mutex_;
    std::vector<TClock::time_point> ticks_;
    bool stop_ = false;
};

// A private PulseAudio server of our own: its own runtime directory, one
// null sink whose monitor can be recorded, no system daemon. The process
// environment points every client at it.
class TSoundServer {
public:
    static constexpr int kRate = 44100;

    TSoundServer();
    ~TSoundServer();
    bool Ready() const { return ready_; }
    // Ends the server and starts it afresh on the same socket, as a desktop's
    // sound server restarts; its streams, a feeder's and a recorder's, end
    // with it. False if it did not come back.
    bool Restart();
    // The two halves of a restart, for a server that stays away a while.
    void Kill();
    bool StartAgain();
    // SIGSTOP and SIGCONT: a server that has stalled, its clients' calls
    // waiting on it.
    void Pause();
    void Resume();

    std::unique_ptr<TRecorder> Record() const;
    std::unique_ptr<TFeeder> Feed() const;

private:
    void Start();

    std::string directory_;
    std::unique_ptr<TChild> daemon_;
    bool ready_ = false;
};

// The first sample at or after `from` that reaches the threshold, or npos.
std::size_t FirstLoud(const std::vector<std::int16_t>& samples, std::size_t from, int threshold);
