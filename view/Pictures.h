#pragma once

#include <QPixmap>
#include <QString>

// A picture of the program's resources by name, at double size where the
// screen's pixel ratio asks for it, so nothing is blurry.
QPixmap LoadPicture(const QString& name);
