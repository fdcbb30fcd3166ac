#pragma once

#include <QFont>
#include <QString>

namespace platform {

// A font by the family a window names, mapped to the nearest installed
// family with Cyrillic glyphs; the height is in pixels.
QFont MakeFont(const QString& family, int pixelHeight, bool bold = false, bool underline = false);

}  // namespace platform
