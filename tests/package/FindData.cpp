// Looks each named file up as the game does and prints where it was found,
// one "NAME PATH" line each; exits 1 if any was not found. Placed beside an
// unpacked program, it shows what that program would find.
#include "DataFiles.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const TDataFiles files;
    int status = 0;
    for (const QString& name : QCoreApplication::arguments().mid(1)) {
        const QString path = files.Find(name);
        if (path.isEmpty()) status = 1;
        std::printf("%s %s\n", qPrintable(name), path.isEmpty() ? "(not found)" : qPrintable(path));
    }
    return status;
}
