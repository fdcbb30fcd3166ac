/*
 * Builds a whole AVI file in memory from the inside out. A chunk states the size of its body, so
 * each body is finished before Chunk or List wraps it. RawBgrAvi first nests the headers, then
 * repeats one picture for each frame while noting its place in the index, and at last joins
 * headers, frames and index in the outer RIFF chunk.
 */
#include "RawVideo.h"

#include "LittleEndian.h"

#include <cstdint>

namespace {

// The size leaves out the padding that keeps chunks at even offsets: a body of 3 bytes states 3
// but takes 12 in all, with 8 of header and one zero.
QByteArray Chunk(const char* id, const QByteArray& body) {
    QByteArray chunk(id, 4);
    AppendLittleEndian<std::uint32_t>(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.append(body);
    if (body.size() % 2) chunk.append('\0');
    return chunk;
}

QByteArray List(const char* type, const QByteArray& body) { return Chunk("LIST", QByteArray(type, 4) + body); }

void Words(QByteArray& bytes, std::initializer_list<std::uint32_t> words) {
    for (const std::uint32_t word : words) AppendLittleEndian(bytes, word);
}

}  // namespace

QByteArray RawBgrAvi(int width, int height, int frames, int framesPerSecond, QColor colour) {
    // Rows are filled up to a multiple of four bytes: a width of 33 needs 99 bytes and gets 100.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const auto frameBytes = static_cast<std::uint32_t>(rowBytes * height);
    const auto w = static_cast<std::uint32_t>(width), h = static_cast<std::uint32_t>(height);
    const auto count = static_cast<std::uint32_t>(frames);

    QByteArray mainHeader;
    // The rate divides here, so it must not be zero; 10 frames a second give 100000 microseconds
    // each.
    Words(mainHeader, {1000000u / framesPerSecond, frameBytes * framesPerSecond, 0, 0x10 /* has an index */, count, 0,
                       1, frameBytes, w, h, 0, 0, 0, 0});
    QByteArray streamHeader("vidsDIB ", 8);
    Words(streamHeader, {0, 0, 0, 1, std::uint32_t(framesPerSecond), 0, count, frameBytes, 0xFFFFFFFF, 0});
    AppendLittleEndian<std::uint16_t>(streamHeader, 0);
    AppendLittleEndian<std::uint16_t>(streamHeader, 0);
    AppendLittleEndian<std::uint16_t>(streamHeader, static_cast<std::uint16_t>(width));
    AppendLittleEndian<std::uint16_t>(streamHeader, static_cast<std::uint16_t>(height));
    QByteArray bitmap;
    Words(bitmap, {40, w, h});
    AppendLittleEndian<std::uint16_t>(bitmap, 1);
    AppendLittleEndian<std::uint16_t>(bitmap, 24);
    Words(bitmap, {0 /* uncompressed */, frameBytes, 0, 0, 0, 0});
    const QByteArray header =
        List("hdrl", Chunk("avih", mainHeader) + List("strl", Chunk("strh", streamHeader) + Chunk("strf", bitmap)));

    QByteArray row;
    for (int x = 0; x < width; ++x)
        row.append(char(colour.blue())).append(char(colour.green())).append(char(colour.red()));
    row.append(QByteArray(rowBytes - row.size(), '\0'));
    // Equal rows make the bottom-up order irrelevant.
    const QByteArray picture = row.repeated(height);
    QByteArray movie;
    QByteArray index;
    for (std::uint32_t n = 0; n < count; ++n) {
        index.append("00db");
        // Offsets count from the list's type "movi", hence the 4, and are taken before the frame
        // is appended. With frames of 1536 bytes the first is at 4 and the second at 4 + 1544 =
        // 1548.
        Words(index, {0x10 /* key frame */, 4 + std::uint32_t(movie.size()), frameBytes});
        movie.append(Chunk("00db", picture));
    }
    return Chunk("RIFF", QByteArray("AVI ") + header + List("movi", movie) + Chunk("idx1", index));
}
