#pragma once

#include <QFont>

// The faces of the dialogs by the installed families; heights in pixels.

// The small sans serif of the dialog texts, condensed a little so that they
// wrap inside their frames as designed.
QFont DialogFont(int pixelHeight = 11);
// The playful face of the about box's title.
QFont TitleFont(int pixelHeight);
// The serif of the about box's programmer line.
QFont SerifFont(int pixelHeight);
