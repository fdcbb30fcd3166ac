#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <map>

namespace platform {
namespace {
const std::map<QString, QStringList>& NearestFamilies() {
    static const std::map<QString, QStringList> nearest = {
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
    };
    return nearest;
}

QString InstalledFamily(const QString& family) {
    if (QFontDatabase::hasFamily(family)) return family;
    const auto found = NearestFamilies().find(family);
    if (found != NearestFamilies().end())
        for (const QString& candidate : found->second)
            if (QFontDatabase::hasFamily(candidate)) return candidate;
    return family;
}
}  // namespace

QFont MakeFont(const QString& family, int pixelHeight, bool bold, bool underline) {
    QFont font(InstalledFamily(family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace platform
