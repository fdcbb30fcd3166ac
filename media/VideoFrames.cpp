/*
 * Turns a decoded video frame into a QImage. FramePicture maps the frame into memory, and Convert
 * picks a route by pixel format: packed 32-bit RGB through byte offsets, YUV through a layout
 * table, other formats that QImage knows through a plain copy. These routes return an image with
 * pixels of its own, so it stays valid once the frame is unmapped. If none of them fits, Qt's
 * conversion is tried on the unmapped frame.
 */
#include "VideoFrames.h"

#include <QImage>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <array>
#include <optional>

namespace {

using TFrameFormat = QVideoFrameFormat;

// Some YUV triples lie outside the RGB range, and qRgb keeps just the low 8 bits, so without this
// 256 would turn into 0.
int Clamp(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

// BT.601; studio range unless the frame says full range (as JPEG frames do).
struct TYuvToRgb {
    bool Full = false;
    // Fixed-point arithmetic: the factors are scaled by 256, adding 128 rounds, and the shift by 8
    // scales back. Studio white, y = 235 with u = v = 128, gives 298 * 219 + 128 = 65390, and
    // 65390 >> 8 = 255.
    QRgb operator()(int y, int u, int v) const {
        const int c = Full ? 256 * y : 298 * (y - 16);
        const int d = u - 128;
        const int e = v - 128;
        const int scale = Full ? 359 : 409;
        return qRgb(Clamp((c + scale * e + 128) >> 8),
                    Clamp((c - (Full ? 88 : 100) * d - (Full ? 183 : 208) * e + 128) >> 8),
                    Clamp((c + (Full ? 454 : 516) * d + 128) >> 8));
    }
};

// Byte offsets of red, green and blue in a 32-bit pixel, named in Qt's
// byte order (Format_XBGR8888: X, B, G, R in memory).
std::optional<std::array<int, 3>> PackedRgb(TFrameFormat::PixelFormat format) {
    // Alpha is dropped, so premultiplied formats share the offsets of the straight ones, and their
    // colours look as if laid over black.
    switch (format) {
    case TFrameFormat::Format_ARGB8888:
    case TFrameFormat::Format_ARGB8888_Premultiplied:
    case TFrameFormat::Format_XRGB8888: return std::array{1, 2, 3};
    case TFrameFormat::Format_BGRA8888:
    case TFrameFormat::Format_BGRA8888_Premultiplied:
    case TFrameFormat::Format_BGRX8888: return std::array{2, 1, 0};
    case TFrameFormat::Format_ABGR8888:
    case TFrameFormat::Format_XBGR8888: return std::array{3, 2, 1};
    case TFrameFormat::Format_RGBA8888:
    case TFrameFormat::Format_RGBX8888: return std::array{0, 1, 2};
    default: return std::nullopt;
    }
}

// Where a pixel's luma and chroma are, for the planar, semi-planar and
// packed YUV formats.
struct TYuvLayout {
    // Planes are indices for bits() and bytesPerLine(). The two chroma planes may be the same one,
    // told apart by their offsets, and in packed formats they are the luma plane too.
    int LumaPlane, UPlane, VPlane;
    int LumaStep, ChromaStep;  // bytes from one pixel, or pixel pair, to the next
    int LumaOffset, UOffset, VOffset;
    int ChromaRows;  // 2: one chroma row serves two rows
};

// UYVY stores two pixels in four bytes: U, Y, V, Y. Pixel 3 thus has its luma at 1 + 3 * 2 = 7 and
// belongs to pair 1, with U at 4 and V at 6. YV12 differs from YUV420P just in the order of its
// chroma planes, NV21 from NV12 in the order of the bytes.
std::optional<TYuvLayout> YuvLayout(TFrameFormat::PixelFormat format) {
    switch (format) {
    case TFrameFormat::Format_YUV420P: return TYuvLayout{0, 1, 2, 1, 1, 0, 0, 0, 2};
    case TFrameFormat::Format_YV12: return TYuvLayout{0, 2, 1, 1, 1, 0, 0, 0, 2};
    case TFrameFormat::Format_YUV422P: return TYuvLayout{0, 1, 2, 1, 1, 0, 0, 0, 1};
    case TFrameFormat::Format_NV12: return TYuvLayout{0, 1, 1, 1, 2, 0, 0, 1, 2};
    case TFrameFormat::Format_NV21: return TYuvLayout{0, 1, 1, 1, 2, 0, 1, 0, 2};
    case TFrameFormat::Format_UYVY: return TYuvLayout{0, 0, 0, 2, 4, 1, 0, 2, 1};
    case TFrameFormat::Format_YUYV: return TYuvLayout{0, 0, 0, 2, 4, 0, 1, 3, 1};
    default: return std::nullopt;
    }
}

QImage Packed(const QVideoFrame& frame, std::array<int, 3> rgb) {
    QImage picture(frame.size(), QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        // Rows are found by bytesPerLine, not by width * 4, as a row may end in padding.
        const uchar* in = frame.bits(0) + y * frame.bytesPerLine(0);
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < frame.width(); ++x, in += 4) out[x] = qRgb(in[rgb[0]], in[rgb[1]], in[rgb[2]]);
    }
    return picture;
}

QImage Yuv(const QVideoFrame& frame, const TYuvLayout& layout) {
    const TYuvToRgb toRgb{frame.surfaceFormat().colorRange() == TFrameFormat::ColorRange_Full};
    QImage picture(frame.size(), QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        // With ChromaRows of 2, rows 4 and 5 both read chroma row 2.
        const int chromaRow = y / layout.ChromaRows;
        const uchar* luma = frame.bits(layout.LumaPlane) + y * frame.bytesPerLine(layout.LumaPlane) + layout.LumaOffset;
        const uchar* u = frame.bits(layout.UPlane) +
                         (layout.UPlane == layout.LumaPlane ? y : chromaRow) * frame.bytesPerLine(layout.UPlane) +
                         layout.UOffset;
        const uchar* v = frame.bits(layout.VPlane) +
                         (layout.VPlane == layout.LumaPlane ? y : chromaRow) * frame.bytesPerLine(layout.VPlane) +
                         layout.VOffset;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            // The division must come before the multiplication: pixels 6 and 7 share pair 3, which
            // in NV12 starts at byte 6, while 7 * 2 / 2 would give 7.
            const int pair = x / 2 * layout.ChromaStep;
            out[x] = toRgb(luma[x * layout.LumaStep], u[pair], v[pair]);
        }
    }
    return picture;
}

QImage Convert(const QVideoFrame& frame) {
    const TFrameFormat::PixelFormat format = frame.pixelFormat();
    if (const auto rgb = PackedRgb(format)) return Packed(frame, *rgb);
    if (const auto layout = YuvLayout(format)) return Yuv(frame, *layout);
    // A QImage built over outside memory doesn't own it; copy() takes the pixels before the caller
    // unmaps the frame.
    if (const QImage::Format direct = TFrameFormat::imageFormatFromPixelFormat(format);
        direct != QImage::Format_Invalid)
        return QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), direct).copy();
    return {};
}

}  // namespace

QImage FramePicture(QVideoFrame frame) {
    // A frame that fails to map gives a null picture, without a try at Qt's conversion.
    if (!frame.isValid() || frame.width() <= 0 || frame.height() <= 0 || !frame.map(QVideoFrame::ReadOnly)) return {};
    QImage picture = Convert(frame);
    frame.unmap();
    return picture.isNull() ? frame.toImage() : picture;
}
