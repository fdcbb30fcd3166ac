#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

// A wave file made on the fly: a "fmt " chunk as described, then the
// samples as they are given (already in the file's sample width).
struct TWaveFile {
    std::uint16_t Tag = 1;  // 1: PCM, 0xFFFE: extensible
    std::uint16_t Channels = 1;
    std::uint32_t Rate = 44100;
    std::uint16_t Bits = 16;
    bool PcmSubFormat = true;  // of an extensible one
    QByteArray Samples;
    std::optional<std::uint32_t> DeclaredDataBytes = std::nullopt;  // a size other than the samples'

    QByteArray Bytes() const;
};

// Little-endian samples of the given width, for TWaveFile::Samples.
QByteArray SamplesOf(const std::vector<std::int32_t>& values, int bytesEach);
