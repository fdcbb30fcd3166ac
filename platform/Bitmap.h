#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace platform {

// A picture loaded by resource name. Where the screen's pixel ratio is
// above 1 the double-size rendering is taken, so nothing is blurry.
// When Transparent is on, the colour of the bottom-left pixel is left out.
class TBitmap {
public:
    TBitmap() = default;
    void LoadFromResourceName(const QString& name);

    bool Empty() const { return image_.isNull(); }
    int Width() const;   // in client pixels
    int Height() const;  // in client pixels

    bool Transparent = false;

    const QImage& Opaque() const { return image_; }
    // The picture with its transparent colour cut out.
    const QImage& Keyed() const { return keyed_; }

private:
    QImage image_;
    QImage keyed_;
};

}  // namespace platform
