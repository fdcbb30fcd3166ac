/*
 * Runs DecodeWave over a table of wave files made in memory, good and bad. Cases builds the bytes
 * with TWaveFile and SamplesOf and states the expected outcome; the single test goes through them
 * and takes one of two branches, depending on whether a length is expected. Samples are constant
 * within each channel, so checking the first and last decoded value is enough to notice wrong
 * scaling, mixing or resampling at the edges.
 */
#include "TestWaves.h"
#include "WaveDecoder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A frame holds one value for each channel, interleaved as in the file: three values repeated 480
// times give 1440 samples.
std::vector<std::int32_t> Repeat(std::vector<std::int32_t> frame, int times) {
    std::vector<std::int32_t> values;
    for (int n = 0; n < times; ++n) values.insert(values.end(), frame.begin(), frame.end());
    return values;
}

// FirstSample is compared only when Length is set, and ErrorPart only when it is not.
struct TCase {
    const char* Name;
    QByteArray Bytes;
    std::optional<std::size_t> Length;  // decoded samples; none: refused
    int FirstSample = 0;
    const char* ErrorPart = "";
};

std::vector<TCase> Cases() {
    // A tenth of a second at the default 44100 Hz, in 16 bits: 4410 samples, 8820 bytes.
    const QByteArray tenth = SamplesOf(Repeat({1000}, 4410), 2);
    // Output is 16-bit mono at 44100 Hz. An 8-bit 192 becomes (192 - 128) * 256 = 16384, 24 bits
    // keep their upper 16, and 480 frames at 48 kHz last 10 ms, thus 441 samples, with 3000, 6000
    // and 9000 averaged to 6000. Of 201 stereo values the odd last one is dropped, leaving 100
    // frames.
    return {
        {"16-bit mono", TWaveFile{.Samples = tenth}.Bytes(), 4410, 1000},
        {"8-bit, unsigned", TWaveFile{.Bits = 8, .Samples = SamplesOf(Repeat({192}, 441), 1)}.Bytes(), 441, 16384},
        {"24-bit stereo",
         TWaveFile{.Channels = 2, .Bits = 24, .Samples = SamplesOf(Repeat({0x123456}, 882), 3)}.Bytes(), 441, 0x1234},
        {"32-bit", TWaveFile{.Bits = 32, .Samples = SamplesOf(Repeat({0x40000000}, 441), 4)}.Bytes(), 441, 0x4000},
        {"extensible PCM, 3 channels at 48 kHz, mixed to mono",
         TWaveFile{
             .Tag = 0xFFFE, .Channels = 3, .Rate = 48000, .Samples = SamplesOf(Repeat({3000, 6000, 9000}, 480), 2)}
             .Bytes(),
         441, 6000},
        {"192 kHz, resampled", TWaveFile{.Rate = 192000, .Samples = SamplesOf(Repeat({-500}, 1920), 2)}.Bytes(), 441,
         -500},
        {"a huge declared length over little data",
         TWaveFile{.Samples = tenth, .DeclaredDataBytes = 0xFFFFFFF0}.Bytes(), 4410, 1000},
        {"truncated within a frame", TWaveFile{.Channels = 2, .Samples = SamplesOf(Repeat({7}, 201), 2)}.Bytes(), 100,
         7},
        {"rate 1 Hz", TWaveFile{.Rate = 1, .Samples = QByteArray(40000, 0)}.Bytes(), std::nullopt, 0, "частота 1 Гц"},
        {"rate 0", TWaveFile{.Rate = 0, .Samples = tenth}.Bytes(), std::nullopt, 0, "частота 0 Гц"},
        {"longer than 30 s", TWaveFile{.Rate = 8000, .Bits = 8, .Samples = QByteArray(31 * 8000, char(128))}.Bytes(),
         std::nullopt, 0, "длиннее 30 с"},
        {"extensible float", TWaveFile{.Tag = 0xFFFE, .PcmSubFormat = false, .Samples = tenth}.Bytes(), std::nullopt, 0,
         "сжатый"},
        {"12-bit", TWaveFile{.Bits = 12, .Samples = tenth}.Bytes(), std::nullopt, 0, "12 бит"},
        {"no channels", TWaveFile{.Channels = 0, .Samples = tenth}.Bytes(), std::nullopt, 0, "число каналов 0"},
        {"no samples", TWaveFile{}.Bytes(), std::nullopt, 0, "нет звука"},
        {"cut inside its header", TWaveFile{.Samples = tenth}.Bytes().left(30), std::nullopt, 0, "неполно"},
        {"not a wave", QByteArray("plain text, not a sound at all"), std::nullopt, 0, "не звуковой файл"},
        {"empty", QByteArray(), std::nullopt, 0, "не звуковой файл"},
    };
}

TEST(DecodeWave, DecodesPcmWithinItsBoundsAndRefusesTheRestWithAReason) {
    for (const TCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        TDecodedWave decoded;
        ASSERT_NO_THROW(decoded = DecodeWave(c.Bytes));
        // The two conditions must differ: a wave together with an error fails here, and so does
        // neither of them.
        ASSERT_NE(decoded.Wave == nullptr, decoded.Error.isEmpty()) << "exactly one of them";
        if (c.Length) {
            // Has to be fatal, since the lines below dereference the wave; the remaining cases are
            // then not run.
            ASSERT_TRUE(decoded.Wave) << decoded.Error.toStdString();
            EXPECT_EQ(decoded.Wave->size(), *c.Length);
            EXPECT_EQ(decoded.Wave->front(), c.FirstSample);
            EXPECT_EQ(decoded.Wave->back(), c.FirstSample);
            EXPECT_LE(decoded.Wave->size(), std::size_t(kMaxWaveSeconds) * kOutputRate);
        } else {
            // Only a part of the message is compared, so its other wording may change freely.
            EXPECT_TRUE(decoded.Error.contains(QString::fromUtf8(c.ErrorPart))) << decoded.Error.toStdString();
        }
    }
}

}  // namespace
