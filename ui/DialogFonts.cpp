/*
 * Makes the dialogs' fonts through one helper that sets family, height and width.
 */
#include "DialogFonts.h"

namespace {
QFont Face(const QString& family, int pixelHeight, int stretch) {
    QFont font(family);
    // Pixels rather than points, so the text keeps to the pixel layout whatever the screen's
    // resolution.
    font.setPixelSize(pixelHeight);
    font.setStretch(stretch);
    return font;
}
}  // namespace

// 95 is a percentage of the normal width.
QFont DialogFont(int pixelHeight) { return Face(QStringLiteral("Liberation Sans"), pixelHeight, 95); }

QFont TitleFont(int pixelHeight) { return Face(QStringLiteral("Comic Neue"), pixelHeight, QFont::Unstretched); }

QFont SerifFont(int pixelHeight) { return Face(QStringLiteral("Liberation Serif"), pixelHeight, QFont::Unstretched); }
