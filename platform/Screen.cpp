/*
 * Keeps a table of cursors by number, filled from PNG resources; a number without an entry yields
 * the arrow.
 */
#include "Screen.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <map>
#include <stdexcept>

namespace platform::Screen {
namespace {
std::map<int, QCursor>& Cursors() {
    static std::map<int, QCursor> cursors;
    return cursors;
}
}  // namespace

void RegisterCursor(int number, const QString& resourceName) {
    const QString plain = QStringLiteral(":/cursors/%1.png").arg(resourceName);
    const QString doubled = QStringLiteral(":/cursors/%1@2x.png").arg(resourceName);
    // The doubled picture is optional; without it the plain one serves dense screens too.
    const bool useDouble = qApp->devicePixelRatio() > 1.0 && QFile::exists(doubled);
    QPixmap picture(useDouble ? doubled : plain);
    if (picture.isNull()) throw std::runtime_error("Не найден курсор " + resourceName.toStdString());
    // Marks the pixel density, so a 64 pixel doubled picture appears 32 units wide.
    picture.setDevicePixelRatio(useDouble ? 2.0 : 1.0);
    // Registering a number again replaces its cursor.
    Cursors()[number] = QCursor(picture, 0, 0);  // hot spot at the arrow's tip
}

QCursor Cursor(int number) {
    const auto found = Cursors().find(number);
    return found == Cursors().end() ? QCursor(Qt::ArrowCursor) : found->second;
}

}  // namespace platform::Screen
