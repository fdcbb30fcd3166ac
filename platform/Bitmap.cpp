/*
 * Loads a resource image and keeps two copies, one opaque and one with the key colour cut out,
 * whatever Transparent says at that moment. Both carry the same pixel ratio.
 */
#include "Bitmap.h"

#include <QFile>
#include <QGuiApplication>
#include <stdexcept>

namespace platform {

void TBitmap::LoadFromResourceName(const QString& name) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString plain = QStringLiteral(":/images/%1.png").arg(name);
    const QString doubled = QStringLiteral(":/images/%1@2x.png").arg(name);
    const bool useDouble = ratio > 1.0 && QFile::exists(doubled);
    QImage loaded(useDouble ? doubled : plain);
    // Thrown before either member changes, so a failed load keeps the earlier picture.
    if (loaded.isNull()) throw std::runtime_error("Не найден ресурс " + name.toStdString());
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
    image_.setDevicePixelRatio(useDouble ? 2.0 : 1.0);

    keyed_ = loaded.convertToFormat(QImage::Format_ARGB32);
    // The comparison below leaves alpha out, as keyed_ may hold alpha from the file while image_
    // is opaque.
    const QRgb key = image_.pixel(0, image_.height() - 1);
    for (int y = 0; y < keyed_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed_.scanLine(y));
        for (int x = 0; x < keyed_.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
    }
    keyed_.setDevicePixelRatio(image_.devicePixelRatio());
}

// A double-size image 64 pixels wide counts as 32.
int TBitmap::Width() const { return qRound(image_.width() / image_.devicePixelRatio()); }
int TBitmap::Height() const { return qRound(image_.height() / image_.devicePixelRatio()); }

}  // namespace platform
