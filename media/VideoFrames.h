#pragma once

class QImage;
class QVideoFrame;

// A decoded frame as a picture. The packed RGB and common YUV formats are
// converted by hand: Qt's own conversion may open a rendering context that
// stays for the whole run, so it only takes the rare others. Null when the
// frame cannot be shown.
QImage FramePicture(QVideoFrame frame);
