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

    // True while a TCanvasLock holds it: cell changes are not drawn then.
    bool Locked() const { return locks_ > 0; }

    const QImage& Buffer() const { return buffer_; }

private:
    friend class TCanvasLock;

    QWidget& owner_;
    QImage buffer_;
    int locks_ = 0;
};

// Locks a canvas for its own lifetime, so every way out of a rebuild
// unlocks it again.
class TCanvasLock {
public:
    explicit TCanvasLock(TCanvas& canvas) : canvas_(canvas) { ++canvas_.locks_; }
    ~TCanvasLock() { --canvas_.locks_; }
    TCanvasLock(const TCanvasLock&) = delete;
    TCanvasLock& operator=(const TCanvasLock&) = delete;

private:
    TCanvas& canvas_;
};

}  // namespace platform
