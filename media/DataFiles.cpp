#include "DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef ZOLVEX_DATA_DIR
#define ZOLVEX_DATA_DIR ""
#endif

TDataFiles::TDataFiles(QStringList directories) : directories_(std::move(directories)) {}

QStringList TDataFiles::InstalledDirectories() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, programDir + QStringLiteral("/../share/zolvex"), QStringLiteral(ZOLVEX_DATA_DIR)};
}

// Never the current directory: a stray file of the same name in the folder
// a player starts from would be played as the program's own.
QStringList TDataFiles::SearchPath() const {
    QStringList places = directories_;
    places.removeAll(QString());
    return places;
}

QString TDataFiles::Find(const QString& name) const {
    if (name.isEmpty()) return {};
    for (const QString& place : SearchPath()) {
        const QFileInfo file(QDir(place), name);
        // A directory or an unreadable file of that name does not end the search; the next place
        // is tried.
        if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
    }
    return {};
}
