#pragma once

#include <QPixmap>
#include <QString>

#include <utility>

// A picture of the program's resources by name, at double size where the
// screen's pixel ratio asks for it, so nothing is blurry.
QPixmap LoadPicture(const QString& name);

// A picture read when it is first drawn, so that a window shows without
// waiting for pictures it does not draw yet.
class TPicture {
public:
    explicit TPicture(QString name) : name_(std::move(name)) {}
    const QPixmap& Pixmap() const {
        if (pixmap_.isNull()) pixmap_ = LoadPicture(name_);
        return pixmap_;
    }

private:
    QString name_;
    mutable QPixmap pixmap_;
};
