/*
 * Puts a reviewed move into Russian words, for the list's column and for a screen reader.
 * ReviewRowText builds its sentence from ReviewMoveWay and BallsText. Both forms of a move take
 * its kind from Kind, so the column and the sentence name it alike.
 */
#include "ReviewText.h"

#include "Geometry.h"
#include "Spoken.h"

#include <QLocale>

#include <cmath>

QString BallsText(double balls) {
    // Rounded to a tenth before the noun is chosen, so the word fits the number shown: 2.96
    // becomes 3 and counts as whole, while 2.46 becomes 2.5 and keeps its fraction.
    const double tenths = std::round(balls * 10) / 10;
    const double whole = std::round(tenths);
    if (std::abs(tenths - whole) > 1e-9)
        return QStringLiteral("%1 шара").arg(QLocale(QLocale::Russian).toString(tenths, 'f', 1));
    // The last digit picks the noun, save that 11 to 14 take «шаров»: 21 gives «шар», 12 and 112
    // give «шаров». The sign is dropped for this choice only.
    const long long n = std::llabs(static_cast<long long>(whole));
    const char* noun = "шаров";
    if (n % 10 == 1 && n % 100 != 11)
        noun = "шар";
    else if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        noun = "шара";
    return QStringLiteral("%1 %2").arg(static_cast<long long>(whole)).arg(QString::fromUtf8(noun));
}

namespace {
QString Kind(TCellMove move, int boardSize) {
    return TGeometry::For(boardSize).Distance(move.From, move.To) == 1 ? QStringLiteral("клон")
                                                                       : QStringLiteral("прыжок");
}
}  // namespace

QString ReviewMoveWay(TCellMove move, int boardSize) {
    return QStringLiteral("%1 из %2 в %3").arg(Kind(move, boardSize), CellText(move.From), CellText(move.To));
}

QString ReviewMoveCell(TCellMove move, int boardSize) {
    return QStringLiteral("%1 %2 → %3").arg(Kind(move, boardSize), CellText(move.From), CellText(move.To));
}

QString ReviewRowText(const TReviewRow& row, int boardSize) {
    QString text = QStringLiteral("Ход %1, %2: %3")
                       .arg(row.Number)
                       .arg(row.Side == csRed ? QStringLiteral("красный") : QStringLiteral("синий"),
                            ReviewMoveWay(row.Move, boardSize));
    if (row.Captured > 0) text += QStringLiteral(", захвачено %1").arg(row.Captured);
    // Loss and Better are read only past this point, so their values do not matter until the move
    // is scored.
    if (!row.Scored) return text + QStringLiteral(", оценка ещё не готова");
    if (row.Loss > 0) text += QStringLiteral(", потеря ") + BallsText(row.Loss);
    if (row.Better) text += QStringLiteral("; лучше: ") + ReviewMoveWay(*row.Better, boardSize);
    return text;
}
