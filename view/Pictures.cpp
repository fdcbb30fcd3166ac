/*
 * Loads a picture from the program's resources at the wanted zoom and screen density. At the
 * design zoom ready-made art is used as it is; at other zooms the large 6x art is scaled down or
 * up to the exact pixel size, and cell pictures then get a fresh hard edge.
 */
#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
// Only these are cut again after scaling; other pictures, such as the cursor frame, keep their
// smoothed edges.
const QSet<QString> kCellPictures = {QStringLiteral("EMPTY"),  QStringLiteral("EMPTY_H"), QStringLiteral("BLUE"),
                                     QStringLiteral("BLUE_H"), QStringLiteral("RED"),     QStringLiteral("RED_H"),
                                     QStringLiteral("BLACK")};

QPixmap DesignPicture(const QString& name) {
    const QString doubled = QStringLiteral(":/images/%1@2x.png").arg(name);
    const bool useDouble = qApp->devicePixelRatio() > 1.0 && QFile::exists(doubled);
    QPixmap picture(useDouble ? doubled : QStringLiteral(":/images/%1.png").arg(name));
    // A ratio of 2 makes the doubled art take up the same space on screen as the plain one.
    picture.setDevicePixelRatio(useDouble ? 2.0 : 1.0);
    return picture;
}

// A cell's hexagon cut anew at its new size, every pixel either inside or
// out as the art's own cut is, so that neighbouring cells meet without a
// light seam. The formula is the art's, for a cell 48 units high.
void CutToHexagon(QImage& picture) {
    // This format stores 32-bit pixels with unmultiplied colour, which the QRgb access below
    // depends on.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = picture.width();
    const int height = picture.height();
    const double scale = height / 48.0;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // At height 48 the scale is 1. Row 0 gives 18 - 0.5 = 17.5, so 18 pixels are cut from each
        // side; row 11 gives 8.5 and cuts 9; row 22 gives -0.5 and cuts none. The lower half
        // mirrors the upper.
        const double slant = 18.0 / 22.0 * std::max(0.0, 22.0 * scale - std::min(y, height - 1 - y)) - 0.5;
        for (int x = 0; x < width; ++x) {
            const bool inside = std::min(x, width - 1 - x) >= slant;
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), inside ? 255 : 0);
        }
    }
}
}  // namespace

QPixmap LoadPicture(const QString& name, TZoom zoom) {
    if (zoom.IsDesign()) return DesignPicture(name);
    const qreal ratio = qApp->devicePixelRatio();
    // The plain art sets the size: 73 x 48 at factor 1.5 and ratio 2 becomes 219 x 144 pixels.
    // Each side is rounded by itself, so the aspect ratio is not enforced when scaling.
    const QSize design = QImage(QStringLiteral(":/images/%1.png").arg(name)).size();
    const QSize pixels(static_cast<int>(std::lround(design.width() * zoom.Factor() * ratio)),
                       static_cast<int>(std::lround(design.height() * zoom.Factor() * ratio)));
    QImage picture = QImage(QStringLiteral(":/images/%1@6x.png").arg(name))
                         .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (kCellPictures.contains(name)) CutToHexagon(picture);
    QPixmap result = QPixmap::fromImage(picture);
    result.setDevicePixelRatio(ratio);
    return result;
}
