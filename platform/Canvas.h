#pragma once

#include "Bitmap.h"

#include <QImage>
#include <QWidget>

namespace platform {

enum class TCopyMode { Copy, And };

// A form's drawing surface: a back buffer at the screen's pixel ratio that
// the form shows. Draws reach it at once, outside any paint event.
class TCanvas {
public:
    explicit TCanvas(QWidget& owner);

    // A new, blank surface of the given size.
    void Resize(int width, int height);
    void Clear(const QColor& colour);
    TCopyMode CopyMode = TCopyMode::Copy;
    // Draws the picture with its own transparency; in And mode an opaque
    // picture is combined with what is there by bitwise AND.
    void Draw(int x, int y, const TBitmap& picture);

    void Lock() { ++locks_; }
    void Unlock() { --locks_; }
    bool Locked() const { return locks_ > 0; }

    const QImage& Buffer() const { return buffer_; }

private:
    QWidget& owner_;
    QImage buffer_;
    int locks_ = 0;
};

}  // namespace platform
