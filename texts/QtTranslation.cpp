/*
 * Loads Qt's Russian texts from Qt's translations folder and installs them, or warns and goes on
 * without them.
 */
#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtDebug>

void LoadQtTranslation(QCoreApplication& application) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        qWarning().noquote() << "Qt's Russian translation (qtbase_ru.qm) is not in" << folder
                             << "(Debian package qt6-translations-l10n); Qt's own texts stay in English";
        delete translator;
        return;
    }
    // Installing does not pass ownership: the application, as the translator's parent, deletes it,
    // so it must not be a local object.
    QCoreApplication::installTranslator(translator);
}
