/*
 * Pins the exact Russian sentences built for moves, results, hints and player flags, comparing
 * them with literals. Columns and cells go in counted from 0 and come out counted from 1, and the
 * counts of balls go in red first, then blue.
 */
#include "Spoken.h"

#include <gtest/gtest.h>

namespace {

TEST(Spoken, MovesTellWhoseFromWhereToWhereAndTheCaptures) {
    const std::pair<TMoveResult, const char*> moves[] = {
        {{csRed, {0, 0}, {0, 1}, true, {{1, 1}}},
         "Красный: клон из столбца 1, клетки 1 в столбец 1, клетку 2, захвачено 1"},
        {{csBlue, {8, 4}, {6, 5}, false, {}},
         "Синий: прыжок из столбца 9, клетки 5 в столбец 7, клетку 6, захвачено 0"},
        {{csBlue, {10, 0}, {9, 0}, true, {{9, 1}, {8, 0}, {10, 1}}},
         "Синий: клон из столбца 11, клетки 1 в столбец 10, клетку 1, захвачено 3"},
    };
    for (const auto& [move, text] : moves) EXPECT_EQ(MoveText(move), QString::fromUtf8(text));
    const TMoveResult threeTaken = moves[2].first;
    // The second argument is the cell under the cursor; {8, 0} is among the three captures, so the
    // text gains a clause for it.
    EXPECT_EQ(MoveText(threeTaken, TCellAddr{8, 0}),
              QStringLiteral("Синий: клон из столбца 11, клетки 1 в столбец 10, клетку 1, захвачено 3, в том числе под "
                             "курсором"));
    EXPECT_EQ(MoveText(threeTaken, TCellAddr{9, 0}), MoveText(threeTaken)) << "the target is no capture";
}

// Red's count comes first here whoever wins, and the outcome closes the sentence.
TEST(Spoken, TheEndTellsTheCountsAndTheOutcome) {
    EXPECT_EQ(ResultText(TGameResult::RedWins, 40, 21),
              QStringLiteral("Игра окончена: красные 40, синие 21. Победа красных"));
    EXPECT_EQ(ResultText(TGameResult::BlueWins, 3, 58),
              QStringLiteral("Игра окончена: красные 3, синие 58. Победа синих"));
    EXPECT_EQ(ResultText(TGameResult::Draw, 30, 30), QStringLiteral("Игра окончена: красные 30, синие 30. Ничья"));
}

TEST(Spoken, TheResultDialogNamesTheWinnerFirst) {
    // The arguments stay red then blue, so 17 and 20 come out swapped when blue wins; a draw keeps
    // red first.
    EXPECT_EQ(ResultSummary(TGameResult::BlueWins, 17, 20), QStringLiteral("Победа синих: синие 20, красные 17"));
    EXPECT_EQ(ResultSummary(TGameResult::RedWins, 40, 21), QStringLiteral("Победа красных: красные 40, синие 21"));
    EXPECT_EQ(ResultSummary(TGameResult::Draw, 30, 30), QStringLiteral("Ничья: красные 30, синие 30"));
}

TEST(Spoken, TheHintTellsItsMove) {
    EXPECT_EQ(HintText({4, 2}, {4, 3}), QStringLiteral("Подсказка: из столбца 5, клетки 3 в столбец 5, клетку 4"));
}

// In setup a flag tells who moves first; in a game who moves and who
// waits, a computer side with its level.
TEST(Spoken, FlagNamesFollowTheState) {
    // A flag's state holds its own side, the side to move, whether the game is in setup, and the
    // player's kind. Greedy reads as level 1, LookAheadOne as 2 and LookAheadTwo as 3, but in
    // setup the level is left out, as the second case shows.
    const std::pair<TFlagState, const char*> flags[] = {
        {{csRed, csRed, true, TPlayerKind::Person}, "Красный игрок ходит первым"},
        {{csBlue, csRed, true, TPlayerKind::Greedy}, "Синий игрок"},
        {{csBlue, csBlue, true, TPlayerKind::Person}, "Синий игрок ходит первым"},
        {{csRed, csRed, false, TPlayerKind::Person}, "Ходит красный"},
        {{csRed, csRed, false, TPlayerKind::LookAheadOne}, "Ходит красный, ИИ 2"},
        {{csBlue, csBlue, false, TPlayerKind::LookAheadTwo}, "Ходит синий, ИИ 3"},
        {{csBlue, csRed, false, TPlayerKind::Greedy}, "Синий ждёт хода, ИИ 1"},
        {{csRed, csBlue, false, TPlayerKind::Person}, "Красный ждёт хода"},
    };
    for (const auto& [flag, name] : flags) EXPECT_EQ(FlagName(flag), QString::fromUtf8(name)) << name;
}

}  // namespace
