#include "Fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void MapFonts() {
    const auto map = [](const char* family, const char* nearest, const char* fallback) {
        QFont::insertSubstitutions(QString::fromLatin1(family),
                                   QStringList{QString::fromLatin1(nearest), QString::fromLatin1(fallback)});
    };
    map("MS Sans Serif", "Liberation Sans", "DejaVu Sans");
    map("Comic Sans MS", "Comic Neue", "DejaVu Sans");
    map("Times New Roman", "Liberation Serif", "DejaVu Serif");
}

}  // namespace platform
