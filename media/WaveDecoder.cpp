/*
 * Decodes a WAVE file held in memory to mono 16-bit samples at kOutputRate, or gives the reason
 * for refusing it. DecodeWave walks the chunks: ReadFormat checks the format chunk and fills a
 * TWaveFormat, which must happen before the data chunk is met. That chunk goes to Decode, whose
 * result ends the walk. Decode resamples by interpolation and mixes the channels of each source
 * frame as it reads it, through MonoSample and Sample16.
 */
#include "WaveDecoder.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr std::uint16_t kPcmTag = 1;
constexpr std::uint16_t kExtensibleTag = 0xFFFE;
// The PCM sub-format's GUID after its leading tag of 1.
constexpr char kPcmGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
constexpr int kMaxChannels = 64;

// Copied, not read through a cast pointer, as a field may lie at an unaligned address. The caller
// makes sure that the bytes are there.
template <typename T> T ReadLittle(const char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);  // the platforms built for are little-endian
    return value;
}

// A frame is one sample for every channel: 6 bytes for 24-bit stereo. Once ReadFormat succeeds
// FrameBytes() is at least 1, so dividing by it is sound.
struct TWaveFormat {
    int Channels = 0;
    qint64 Rate = 0;
    int SampleBytes = 0;
    int FrameBytes() const { return Channels * SampleBytes; }
};

TDecodedWave Refused(const QString& reason) { return {nullptr, reason}; }

// Empty when the format chunk describes PCM this decoder plays.
QString ReadFormat(const char* body, qint64 size, TWaveFormat& format) {
    // The fields read below end at byte 16, the bits per sample being the last.
    if (size < 16) return QStringLiteral("описание формата неполно");
    const auto tag = ReadLittle<std::uint16_t>(body);
    // The extensible form keeps the real tag at byte 24, followed by 14 more GUID bytes, hence the
    // need for 40.
    if (tag == kExtensibleTag) {
        if (size < 40) return QStringLiteral("описание формата неполно");
        if (ReadLittle<std::uint16_t>(body + 24) != kPcmTag || std::memcmp(body + 26, kPcmGuidTail, 14) != 0)
            return QStringLiteral("сжатый звук не поддерживается");
    } else if (tag != kPcmTag) {
        return QStringLiteral("формат %1 не поддерживается, только PCM").arg(tag);
    }
    format.Channels = ReadLittle<std::uint16_t>(body + 2);
    format.Rate = ReadLittle<std::uint32_t>(body + 4);
    const int bits = ReadLittle<std::uint16_t>(body + 14);
    if (format.Channels < 1 || format.Channels > kMaxChannels)
        return QStringLiteral("число каналов %1 вне пределов 1–%2").arg(format.Channels).arg(kMaxChannels);
    if (format.Rate < kMinWaveRate || format.Rate > kMaxWaveRate)
        return QStringLiteral("частота %1 Гц вне пределов %2–%3 Гц")
            .arg(format.Rate)
            .arg(kMinWaveRate)
            .arg(kMaxWaveRate);
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return QStringLiteral("%1 бит на отсчёт не поддерживается").arg(bits);
    format.SampleBytes = bits / 8;
    return {};
}

// One sample scaled to 16 bits: 8-bit PCM is unsigned, the wider signed.
int Sample16(const unsigned char* at, int bytes) {
    // Silence in 8 bits is 128 and becomes 0; 0 becomes -32768 and 255 becomes 32512. Wider
    // samples keep their top two bytes, and the cast restores the sign: FF FF is -1, not 65535.
    switch (bytes) {
    case 1: return (at[0] - 128) * 256;
    case 2: return static_cast<std::int16_t>(at[0] | at[1] << 8);
    case 3: return static_cast<std::int16_t>(at[1] | at[2] << 8);
    default: return static_cast<std::int16_t>(at[2] | at[3] << 8);
    }
}

int MonoSample(const unsigned char* frame, const TWaveFormat& format) {
    // Can't overflow: 64 channels of -32768 sum to -2097152.
    int sum = 0;
    for (int channel = 0; channel < format.Channels; ++channel)
        sum += Sample16(frame + channel * format.SampleBytes, format.SampleBytes);
    return sum / format.Channels;
}

TDecodedWave Decode(const unsigned char* data, qint64 frames, const TWaveFormat& format) {
    if (frames == 0) return Refused(QStringLiteral("в файле нет звука"));
    // Bounds the output before it is allocated: 30 s at 44100 Hz is 1323000 samples.
    if (frames > format.Rate * kMaxWaveSeconds)
        return Refused(QStringLiteral("звук длиннее %1 с").arg(kMaxWaveSeconds));
    // A single frame at 192000 Hz would round down to no output, so at least one sample is made.
    const qint64 outFrames = std::max<qint64>(1, frames * kOutputRate / format.Rate);
    auto samples = std::make_shared<std::vector<std::int16_t>>(static_cast<std::size_t>(outFrames));
    // The last frame is repeated past the end, since interpolation may ask for the one after it.
    const auto frameAt = [&](qint64 n) { return data + std::min(n, frames - 1) * format.FrameBytes(); };
    // Linear interpolation between the two nearest source frames.
    for (qint64 n = 0; n < outFrames; ++n) {
        // Counts in 1/kOutputRate parts of a source frame. At 22050 Hz, n = 3 gives 66150: index 1
        // and fraction 22050, halfway between frames 1 and 2. The fraction is 64-bit, as its
        // product with a sample difference may exceed an int.
        const qint64 position = n * format.Rate;
        const qint64 index = position / kOutputRate;
        const qint64 fraction = position % kOutputRate;
        const int before = MonoSample(frameAt(index), format);
        const int after = fraction ? MonoSample(frameAt(index + 1), format) : before;
        (*samples)[static_cast<std::size_t>(n)] =
            static_cast<std::int16_t>(before + (after - before) * fraction / kOutputRate);
    }
    return {std::move(samples), {}};
}

}  // namespace

TDecodedWave DecodeWave(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return Refused(QStringLiteral("это не звуковой файл WAVE"));
    TWaveFormat format;
    bool haveFormat = false;
    qint64 at = 12;
    // A chunk header takes 8 bytes; a shorter rest is ignored.
    while (at + 8 <= bytes.size()) {
        const char* chunk = bytes.constData() + at;
        const qint64 size = ReadLittle<std::uint32_t>(chunk + 4);
        const qint64 body = at + 8;
        const qint64 present = std::min(size, bytes.size() - body);  // truncated files end early
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (const QString error = ReadFormat(chunk + 8, present, format); !error.isEmpty()) return Refused(error);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Refused(QStringLiteral("данные звука идут раньше описания формата"));
            try {
                // The division drops an incomplete last frame: 1003 bytes of 4-byte frames give
                // 250.
                return Decode(reinterpret_cast<const unsigned char*>(chunk + 8), present / format.FrameBytes(), format);
            } catch (const std::bad_alloc&) {
                return Refused(QStringLiteral("не хватает памяти"));
            }
        }
        // Chunks are padded to an even length, so one of 5 bytes takes 8 + 5 + 1 = 14. The sum is
        // 64-bit: a huge size ends the loop instead of wrapping back.
        at = body + size + (size & 1);
    }
    return Refused(haveFormat ? QStringLiteral("в файле нет данных звука") : QStringLiteral("нет описания формата"));
}
