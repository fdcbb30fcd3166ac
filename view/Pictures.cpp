#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>

QPixmap LoadPicture(const QString& name) {
    const QString doubled = QStringLiteral(":/images/%1@2x.png").arg(name);
    const bool useDouble = qApp->devicePixelRatio() > 1.0 && QFile::exists(doubled);
    QPixmap picture(useDouble ? doubled : QStringLiteral(":/images/%1.png").arg(name));
    picture.setDevicePixelRatio(useDouble ? 2.0 : 1.0);
    return picture;
}
