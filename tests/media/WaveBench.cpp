// Google Benchmark timings of wave decoding, hostile files beside real
// ones: each must take the window's thread no longer than a frame or two.
// Run build/zolvex-wave-bench; it is not a test.
#include "TestWaves.h"
#include "WaveDecoder.h"

#include <benchmark/benchmark.h>

namespace {

// A file claiming 1 Hz, of the given size.
QByteArray OneHertz(int bytes) { return TWaveFile{.Rate = 1, .Samples = QByteArray(bytes - 44, '\x10')}.Bytes(); }

QByteArray Seconds(int seconds, std::uint32_t rate, std::uint16_t channels, std::uint16_t bits) {
    return TWaveFile{.Tag = channels > 2 ? std::uint16_t(0xFFFE) : std::uint16_t(1),
                     .Channels = channels,
                     .Rate = rate,
                     .Bits = bits,
                     .Samples = QByteArray(qsizetype(seconds) * rate * channels * bits / 8, '\x10')}
        .Bytes();
}

void Decode(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state) benchmark::DoNotOptimize(DecodeWave(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

}  // namespace

BENCHMARK_CAPTURE(Decode, one_hertz_40_kB, OneHertz(40 * 1024));
BENCHMARK_CAPTURE(Decode, one_hertz_1_MB, OneHertz(1024 * 1024));
BENCHMARK_CAPTURE(Decode, huge_declared_length_1_MB,
                  TWaveFile{.Samples = QByteArray(1024 * 1024, '\x10'), .DeclaredDataBytes = 0xFFFFFFF0}.Bytes());
BENCHMARK_CAPTURE(Decode, two_seconds_16_bit_mono, Seconds(2, 44100, 1, 16));
BENCHMARK_CAPTURE(Decode, thirty_seconds_96_kHz_24_bit_stereo, Seconds(30, 96000, 2, 24));
BENCHMARK_CAPTURE(Decode, ten_seconds_48_kHz_6_channels, Seconds(10, 48000, 6, 16));

BENCHMARK_MAIN();
