/*
 * Writes wave files field by field from a TWaveFile, checking nothing, so that tests can also make
 * files with impossible values. Chunk sizes come from the bytes gathered, unless DeclaredDataBytes
 * replaces that of the samples.
 */
#include "TestWaves.h"

#include "LittleEndian.h"

QByteArray TWaveFile::Bytes() const {
    QByteArray format;
    AppendLittleEndian<std::uint16_t>(format, Tag);
    AppendLittleEndian<std::uint16_t>(format, Channels);
    AppendLittleEndian<std::uint32_t>(format, Rate);
    AppendLittleEndian<std::uint32_t>(format, Rate * Channels * Bits / 8);
    AppendLittleEndian<std::uint16_t>(format, static_cast<std::uint16_t>(Channels * Bits / 8));
    AppendLittleEndian<std::uint16_t>(format, Bits);
    if (Tag == 0xFFFE) {
        // Size of the extension: 2 bytes of valid bits, 4 of channel mask and 16 of sub-format,
        // the latter being the 2-byte number and the 14 bytes after it.
        AppendLittleEndian<std::uint16_t>(format, 22);
        AppendLittleEndian<std::uint16_t>(format, Bits);                  // valid bits
        AppendLittleEndian<std::uint32_t>(format, 0);                     // channel mask
        AppendLittleEndian<std::uint16_t>(format, PcmSubFormat ? 1 : 3);  // 3: float
        // The length is needed because the literal contains zero bytes, which would otherwise end
        // it.
        format.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    QByteArray body("WAVE");
    body.append("fmt ");
    AppendLittleEndian<std::uint32_t>(body, static_cast<std::uint32_t>(format.size()));
    body.append(format);
    body.append("data");
    AppendLittleEndian<std::uint32_t>(body, DeclaredDataBytes.value_or(static_cast<std::uint32_t>(Samples.size())));
    body.append(Samples);
    QByteArray file("RIFF");
    AppendLittleEndian<std::uint32_t>(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

QByteArray SamplesOf(const std::vector<std::int32_t>& values, int bytesEach) {
    QByteArray bytes;
    for (const std::int32_t value : values) {
        // With the low byte first, cutting to bytesEach (at most 4) drops the high bytes: 0x123456
        // in 3 bytes becomes 56 34 12.
        const auto little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), bytesEach);
    }
    return bytes;
}
