#pragma once

#include <QString>
#include <QStringList>

// Where the program's sounds and video are, looked up by bare file name.
class TDataFiles {
public:
    // Looked for in these, in order; never in the current directory.
    explicit TDataFiles(QStringList directories = InstalledDirectories());
    // Beside the program, ../share/zolvex relative to it, and the data
    // directory the program was built for.
    static QStringList InstalledDirectories();
    // The absolute path of a readable regular file, or empty.
    QString Find(const QString& name) const;
    QStringList SearchPath() const;

private:
    QStringList directories_;
};
