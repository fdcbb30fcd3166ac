#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <map>
#include <vector>

namespace platform {
namespace {
struct TSubstitute {
    QString Family;
    int Stretch;  // per cent of the normal width
};

// The designed small sans serif runs narrower than its substitutes at the
// same height; condensed a little, the texts wrap inside their frames.
const std::map<QString, std::vector<TSubstitute>>& NearestFamilies() {
    static const std::map<QString, std::vector<TSubstitute>> nearest = {
        {QStringLiteral("MS Sans Serif"),
         {{QStringLiteral("Liberation Sans"), 95}, {QStringLiteral("DejaVu Sans"), 88}}},
        {QStringLiteral("Comic Sans MS"), {{QStringLiteral("Comic Neue"), 100}, {QStringLiteral("DejaVu Sans"), 100}}},
        {QStringLiteral("Times New Roman"),
         {{QStringLiteral("Liberation Serif"), 100}, {QStringLiteral("DejaVu Serif"), 100}}},
    };
    return nearest;
}

TSubstitute InstalledFamily(const QString& family) {
    if (QFontDatabase::hasFamily(family)) return {family, 100};
    const auto found = NearestFamilies().find(family);
    if (found != NearestFamilies().end())
        for (const TSubstitute& candidate : found->second)
            if (QFontDatabase::hasFamily(candidate.Family)) return candidate;
    return {family, 100};
}
}  // namespace

QFont MakeFont(const QString& family, int pixelHeight, bool bold, bool underline) {
    const TSubstitute installed = InstalledFamily(family);
    QFont font(installed.Family);
    font.setStretch(installed.Stretch);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

}  // namespace platform
