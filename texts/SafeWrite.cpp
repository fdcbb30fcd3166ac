#include "SafeWrite.h"

#include <QSaveFile>

#include <cerrno>

namespace {

// The system's reason, read from errno right after the step that failed:
// Qt's own text for it is in English.
QString SystemReason(int code, const QString& qtReason) {
    switch (code) {
    case ENOSPC: return QStringLiteral("На диске не осталось места.");
    case EDQUOT: return QStringLiteral("Превышена дисковая квота.");
    case EACCES:
    case EPERM: return QStringLiteral("Нет доступа к файлу или папке.");
    case EROFS: return QStringLiteral("Диск доступен только для чтения.");
    case ENOENT: return QStringLiteral("Такой папки нет.");
    case ENAMETOOLONG: return QStringLiteral("Слишком длинное имя файла.");
    case EISDIR: return QStringLiteral("Под этим именем уже есть папка.");
    case EIO: return QStringLiteral("Ошибка ввода-вывода.");
    default: return QStringLiteral("Системная ошибка: %1.").arg(qtReason);
    }
}

}  // namespace

// Qt 6.4's buffered QSaveFile::write() reports the whole size however much
// reached the disk, and commit() renames after a failed flush, so each
// step is checked here and any failure cancels the write.
QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.flush();
    const int failure = errno;
    if (!written) {
        const QString reason = SystemReason(failure, file.errorString());
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (file.commit()) return {};
    return SystemReason(errno, file.errorString());
}
