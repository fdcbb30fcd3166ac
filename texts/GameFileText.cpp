/*
 * Words failed opens and saves of a game file in Russian. GameFileProblem builds its text from two
 * independent halves: Expected reads the error's Expected, Word, Count and Of, while Found reads
 * Found, FoundText and FoundNumber. Both return bare phrases; the labels, line breaks and full
 * stops around them come from GameFileProblem. SaveProblem gets its reason already worded and only
 * adds the path.
 */
#include "GameFileText.h"

#include "BoardSizes.h"

#include <QDir>

#include <cerrno>

namespace {

QString Listed(std::span<const int> numbers) { return QString::fromStdString(ListedText(numbers, ", ", " или ")); }

// Which of Word, Count and Of matter depends on the case. With Count 5 and Of 3, ColumnLength
// reads «5 клеток в столбце 3».
QString Expected(const TGameFileError& error) {
    switch (error.Expected) {
    case TFileExpected::RegularFile: return QStringLiteral("обычный файл");
    case TFileExpected::ReadableFile: return QStringLiteral("файл, доступный для чтения");
    case TFileExpected::SmallFile: return QStringLiteral("не больше %1 байт").arg(kMaxGameFileBytes);
    case TFileExpected::Text: return QStringLiteral("текст в UTF-8");
    case TFileExpected::Header: return QStringLiteral("заголовок «zolvex-game 1»");
    case TFileExpected::Version: return QStringLiteral("версия 1");
    case TFileExpected::Key: return QStringLiteral("ключ «%1»").arg(QString::fromStdString(error.Word));
    case TFileExpected::Size: return QStringLiteral("размер ") + Listed(kBoardSizes);
    case TFileExpected::Side: return QStringLiteral("red или blue");
    case TFileExpected::Player: return QStringLiteral("person или computer ") + Listed(kComputerLevelNumbers);
    case TFileExpected::ColumnCount:
        return QStringLiteral("%1 строк столбцов для размера %2").arg(error.Count).arg(error.Of);
    case TFileExpected::ColumnLength: return QStringLiteral("%1 клеток в столбце %2").arg(error.Count).arg(error.Of);
    case TFileExpected::Cell: return QStringLiteral("r, b, . или x");
    case TFileExpected::MoveText: return QStringLiteral("ход вида «столбец,номер столбец,номер»");
    case TFileExpected::BoardCell: return QStringLiteral("клетка доски");
    case TFileExpected::MovableLayout: return QStringLiteral("расстановка, где обе стороны могут ходить");
    case TFileExpected::LegalMove:
        // Word is compared with "red" alone, so whatever else it holds reads as blue.
        return error.Word == "red" ? QStringLiteral("ход по правилам за красных")
                                   : QStringLiteral("ход по правилам за синих");
    case TFileExpected::GameOver: return QStringLiteral("конец файла: игра уже окончена");
    case TFileExpected::Result: return QStringLiteral("итог по ходам «%1»").arg(QString::fromStdString(error.Word));
    }
    return {};
}

QString Found(const TGameFileError& error) {
    switch (error.Found) {
    case TFileFound::Text: return QStringLiteral("«%1»").arg(QString::fromStdString(error.FoundText));
    case TFileFound::EndOfFile: return QStringLiteral("конец файла");
    // Base 16 without padding: 255 gives 0xff and 10 gives 0xa.
    case TFileFound::Byte: return QStringLiteral("байт 0x%1").arg(error.FoundNumber, 0, 16);
    case TFileFound::Bytes: return QStringLiteral("%1 байт").arg(error.FoundNumber);
    case TFileFound::Lines: return QString::number(error.FoundNumber);
    case TFileFound::Directory: return QStringLiteral("папка");
    case TFileFound::Fifo: return QStringLiteral("канал");
    case TFileFound::Device: return QStringLiteral("устройство");
    case TFileFound::OtherFile: return QStringLiteral("особый файл");
    case TFileFound::SystemError:
        if (error.FoundNumber == ENOENT) return QStringLiteral("такого файла нет");
        if (error.FoundNumber == EACCES) return QStringLiteral("нет доступа");
        // Other system errors keep the text that came with them, decoded from the locale's
        // encoding and not from UTF-8 as in the Text case.
        return QString::fromLocal8Bit(error.FoundText.c_str());
    }
    return {};
}

}  // namespace

QString GameFileProblem(const QString& path, const TGameFileError& error) {
    // A line of 0 means the error belongs to no single line, and the phrase drops out.
    const QString where = error.Line > 0 ? QStringLiteral(", строка %1").arg(error.Line) : QString();
    // One arg call with all four strings fills the places in a single pass, so a path that itself
    // contains "%2" is left as it is. Chained calls would replace it.
    return QStringLiteral("Не удалось открыть файл «%1»%2.\nОжидалось: %3.\nНайдено: %4.")
        .arg(QDir::toNativeSeparators(path), where, Expected(error), Found(error));
}

QString SaveProblem(const QString& path, const QString& reason) {
    return QStringLiteral("Не удалось сохранить файл «%1».\n%2").arg(QDir::toNativeSeparators(path), reason);
}
