#pragma once

#include <QByteArray>
#include <QString>

// Writes the whole file beside the old one and renames it over it only
// once every byte is on the disk. Returns the reason in Russian when it
// could not, with the old file left as it was and nothing new left
// behind; an empty string when the file was written.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
