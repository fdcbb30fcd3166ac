#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A decoded wave: mono 16-bit samples at the output's rate.
using TWave = std::shared_ptr<const std::vector<std::int16_t>>;

// Reads a PCM wave file (8 or 16 bit, any channel count and rate) and
// converts it for the output; empty when the file is no such wave.
TWave DecodeWave(const QString& path);

// The one sound output of the program: a stream kept open on a thread of
// its own, playing silence between sounds, so that a sound starts as soon
// as it is asked for, whatever the window's thread is doing. One sound at
// a time: a new one cuts off the one playing.
class TWaveOutput {
public:
    static constexpr int kRate = 44100;

    // Opens the stream on first use.
    static TWaveOutput& Instance();
    void Play(TWave wave);
    void Stop();

    // What plays, shared with the stream on the sound thread.
    struct TState;

private:
    TWaveOutput();
    std::shared_ptr<TState> state_;
};

}  // namespace platform
