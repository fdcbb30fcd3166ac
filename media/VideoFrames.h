#pragma once

#include <QImage>
#include <QVideoFrame>

// A decoded frame as a picture, converted by hand: Qt's own conversion
// opens a rendering context that stays for the whole run. Null when the
// frame's pixel format is not one of the packed RGB or common YUV ones.
QImage FramePicture(QVideoFrame frame);
