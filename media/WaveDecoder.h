#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// A decoded sound: mono 16-bit samples at kOutputRate.
using TWave = std::shared_ptr<const std::vector<std::int16_t>>;
inline constexpr int kOutputRate = 44100;

// What a wave file may be: outside these it is refused, so that a file
// claiming a rate of 1 Hz cannot ask for gigabytes.
inline constexpr int kMinWaveRate = 4000;
inline constexpr int kMaxWaveRate = 192000;
inline constexpr int kMaxWaveSeconds = 30;
// Larger files are not read at all; 30 s of 96 kHz 24-bit stereo is 17 MB.
inline constexpr qint64 kMaxWaveFileBytes = 32 * 1024 * 1024;

// Exactly one of them is set. The error is a short Russian reason, fit to
// follow "cannot open the file: ".
struct TDecodedWave {
    TWave Wave;
    QString Error;
};

// Integer PCM of 8, 16, 24 or 32 bits, plain or in the extensible format,
// any channel count mixed to mono, resampled to kOutputRate. Truncated data
// decodes as far as it goes.
TDecodedWave DecodeWave(const QByteArray& bytes);
