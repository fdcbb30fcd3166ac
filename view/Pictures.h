#pragma once

#include "Zoom.h"

#include <QPixmap>
#include <QString>

#include <utility>

// A picture of the program's resources by name, sharp at the screen's
// pixel ratio and at the zoom: at 100 % the design's own rendering (the
// double one where the ratio asks for it), at any other zoom the large
// master rendering scaled down to the pixels needed, never a small one
// scaled up.
QPixmap LoadPicture(const QString& name, TZoom zoom = TZoom());

// A picture read when it is first drawn, so that a window shows without
// waiting for pictures it does not draw yet; kept for the last zoom asked.
class TPicture {
public:
    explicit TPicture(QString name) : name_(std::move(name)) {}
    const QPixmap& Pixmap(TZoom zoom = TZoom()) const {
        if (pixmap_.isNull() || zoom != zoom_) {
            pixmap_ = LoadPicture(name_, zoom);
            zoom_ = zoom;
        }
        return pixmap_;
    }

private:
    QString name_;
    mutable QPixmap pixmap_;
    mutable TZoom zoom_;
};
