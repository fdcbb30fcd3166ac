#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

// One scale for the design's pixels: every place, size and font of the
// window and its dialogs goes through it, so 100 % is the design exactly.
class TZoom {
public:
    static constexpr int kDesign = 100;
    static constexpr int kSmallest = 50;
    static constexpr int kLargest = 300;
    static constexpr int kStep = 25;

    constexpr TZoom() = default;
    explicit constexpr TZoom(int percent) : percent_(percent) {}

    constexpr int Percent() const { return percent_; }
    constexpr double Factor() const { return percent_ / 100.0; }
    constexpr bool IsDesign() const { return percent_ == kDesign; }

    int operator()(int pixels) const { return static_cast<int>(std::lround(pixels * Factor())); }
    QPoint operator()(QPoint point) const { return {(*this)(point.x()), (*this)(point.y())}; }
    QSize operator()(QSize size) const { return {(*this)(size.width()), (*this)(size.height())}; }
    // Corner and size each rounded, so every rectangle is the design's within a pixel.
    QRect operator()(const QRect& rect) const { return {(*this)(rect.topLeft()), (*this)(rect.size())}; }
    QFont operator()(QFont font) const {
        font.setPixelSize((*this)(font.pixelSize()));
        return font;
    }

    friend constexpr bool operator==(TZoom, TZoom) = default;

private:
    int percent_ = kDesign;
};
