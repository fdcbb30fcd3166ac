#include "WaveDecoder.h"

#include <cstdint>

// Exactly one of the wave and the reason is set, and a wave stays within
// the decoder's bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TDecodedWave decoded =
        DecodeWave(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (static_cast<bool>(decoded.Wave) == !decoded.Error.isEmpty()) __builtin_trap();
    if (decoded.Wave && decoded.Wave->size() > std::size_t{kOutputRate} * kMaxWaveSeconds + 1) __builtin_trap();
    return 0;
}
