/*
 * Checks, word for word, the Russian sentences that tell the game's events and state. The tests
 * call plain functions with hand-made moves, counts and sides, so no window or running game is
 * needed. They go from a single move, through undo and redo, to the speech at the start of a turn,
 * which is built of the same parts, and then to status lines, results and the flags' names. Cells
 * go in counted from 0 and come out counted from 1.
 */
#include "Spoken.h"

#include <gtest/gtest.h>

namespace {

TEST(Spoken, MovesTellWhoseFromWhereToWhereAndTheCaptures) {
    // A move holds its side, source, target, whether it is a clone, and its captures. {8, 4} to
    // {6, 5} with false is read as a jump from 9,5 to 7,6. Captures are told in the order given,
    // and a move without them says nothing of captures.
    const std::pair<TMoveResult, const char*> moves[] = {
        {{csRed, {0, 0}, {0, 1}, true, {{1, 1}}}, "Красный: клон 1,1 → 1,2, взято 1: 2,2"},
        {{csBlue, {8, 4}, {6, 5}, false, {}}, "Синий: прыжок 9,5 → 7,6"},
        {{csBlue, {10, 0}, {9, 0}, true, {{9, 1}, {8, 0}, {10, 1}}},
         "Синий: клон 11,1 → 10,1, взято 3: 10,2, 9,1, 11,2"},
    };
    for (const auto& [move, text] : moves) EXPECT_EQ(MoveText(move), QString::fromUtf8(text));
    const TMoveResult threeTaken = moves[2].first;
    // The second argument is the cursor's cell. {8, 0} is among the three captures, so the text
    // adds that the ball under the cursor was taken too.
    EXPECT_EQ(MoveText(threeTaken, TCellAddr{8, 0}),
              QStringLiteral("Синий: клон 11,1 → 10,1, взято 3: 10,2, 9,1, 11,2, в том числе под курсором"));
    EXPECT_EQ(MoveText(threeTaken, TCellAddr{9, 0}), MoveText(threeTaken)) << "the target is no capture";
}

TEST(Spoken, UndoAndRedoNameEveryMoveOrThatThereIsNone) {
    const TMoveResult red{csRed, {0, 0}, {0, 1}, true, {}};
    const TMoveResult blue{csBlue, {6, 3}, {6, 2}, true, {{5, 2}}};
    // An empty list means there was nothing to undo or redo, and gets a sentence of its own.
    EXPECT_EQ(UndoText({}), QStringLiteral("Нечего отменять"));
    EXPECT_EQ(RedoText({}), QStringLiteral("Нечего повторять"));
    // One move takes the singular "Ход отменён", two the plural "Ходы отменены", with the moves in
    // the order given and a semicolon between them.
    EXPECT_EQ(UndoText({blue}), QStringLiteral("Ход отменён: Синий: клон 7,4 → 7,3, взято 1: 6,3"));
    EXPECT_EQ(UndoText({red, blue}),
              QStringLiteral("Ходы отменены: Красный: клон 1,1 → 1,2; Синий: клон 7,4 → 7,3, взято 1: 6,3"));
    EXPECT_EQ(RedoText({red, blue}),
              QStringLiteral("Ходы повторены: Красный: клон 1,1 → 1,2; Синий: клон 7,4 → 7,3, взято 1: 6,3"));
}

// Why the turn began, then, for a person, the score and whose turn it is,
// unless the start or the opened game said so; or the end.
TEST(Spoken, ATurnTellsWhyItBegan) {
    // Red's capture at {1, 1} is also the cursor's cell in the speeches below, so the words about
    // the cursor are due when this move is told as just made.
    const TMoveResult red{csRed, {0, 0}, {0, 1}, true, {{1, 1}}};
    const TMoveResult blue{csBlue, {6, 3}, {6, 2}, true, {}};
    // Builds a speech with what the cases share: 4 red balls, 2 blue ones, move number 3 and the
    // cursor at {1, 1}. The cases differ in the cause, the moves, the side to move, whether a
    // person plays it and whether the opponent is the computer.
    const auto turn = [](TTurnCause cause, std::vector<TMoveResult> moves, TCellState side, bool person,
                         bool againstComputer, std::optional<TGameResult> ended = std::nullopt) {
        return TTurnSpeech{{cause, std::move(moves), ended}, side, person, againstComputer, 4, 2, 3, TCellAddr{1, 1}};
    };
    // Against the computer a person hears "Ваш ход", between two persons the side's name. When a
    // computer is to move, the score and the turn are left out after a move. Undo and redo leave
    // out the words about the cursor, though red's capture is the same. With a result given, the
    // end replaces the score and the turn.
    const std::pair<TTurnSpeech, const char*> cases[] = {
        {turn(TTurnCause::Start, {}, csRed, true, false), "Игра началась, ходит красный"},
        {turn(TTurnCause::Start, {}, csRed, true, true), "Игра началась, ходит красный. Счёт 4:2. Ваш ход"},
        {turn(TTurnCause::Start, {}, csBlue, false, false), "Игра началась, ходит синий"},
        {turn(TTurnCause::Move, {red}, csBlue, true, false),
         "Красный: клон 1,1 → 1,2, взято 1: 2,2, в том числе под курсором. Счёт 4:2. Ходит синий"},
        {turn(TTurnCause::Move, {blue}, csRed, true, true), "Синий: клон 7,4 → 7,3. Счёт 4:2. Ваш ход"},
        {turn(TTurnCause::Move, {red}, csBlue, false, false),
         "Красный: клон 1,1 → 1,2, взято 1: 2,2, в том числе под курсором"},
        {turn(TTurnCause::Move, {blue}, csRed, true, false, TGameResult::RedWins),
         "Синий: клон 7,4 → 7,3. Игра окончена: красные 4, синие 2. Победа красных"},
        {turn(TTurnCause::Undo, {red, blue}, csRed, true, true),
         "Ходы отменены: Красный: клон 1,1 → 1,2, взято 1: 2,2; Синий: клон 7,4 → 7,3. Счёт 4:2. Ваш ход"},
        {turn(TTurnCause::Redo, {red}, csBlue, true, false),
         "Ход повторён: Красный: клон 1,1 → 1,2, взято 1: 2,2. Счёт 4:2. Ходит синий"},
        {turn(TTurnCause::Redo, {blue}, csRed, true, false, TGameResult::Draw),
         "Ход повторён: Синий: клон 7,4 → 7,3. Игра окончена: красные 4, синие 2. Ничья"},
        {turn(TTurnCause::Load, {}, csBlue, true, true), "Открыта игра: ход 3, ходит синий, счёт 4:2"},
        {turn(TTurnCause::Load, {}, csBlue, false, false), "Открыта игра: ход 3, ходит синий, счёт 4:2"},
    };
    for (const auto& [speech, text] : cases) EXPECT_EQ(TurnBeganText(speech), QString::fromUtf8(text));
}

TEST(Spoken, TheStateIsToldInFewWords) {
    // The counts are red, blue and free, and add up to the 61 cells of a size-5 board: 15 + 18 +
    // 28. The flag before them tells setup, where the side is named as the one to move first.
    EXPECT_EQ(StatusText(csRed, false, 15, 18, 28), QStringLiteral("Ходит красный. Красные 15, синие 18, свободно 28"));
    EXPECT_EQ(StatusText(csBlue, true, 3, 3, 55),
              QStringLiteral("Первым ходит синий. Красные 3, синие 3, свободно 55"));
    EXPECT_EQ(ScoreText(15, 12), QStringLiteral("Счёт 15:12"));
    EXPECT_EQ(CountName(csRed, 15), QStringLiteral("Красные: 15"));
    EXPECT_EQ(CountName(csBlue, 3), QStringLiteral("Синие: 3"));
    EXPECT_EQ(LoadedGameText(12, csBlue, 15, 12), QStringLiteral("Открыта игра: ход 12, ходит синий, счёт 15:12"));
    EXPECT_EQ(LoadedLayoutText(4, csRed), QStringLiteral("Открыта расстановка: размер доски 4, первым ходит красный"));
    EXPECT_EQ(LoadedFinishedText(TGameResult::RedWins, 31, 30),
              QStringLiteral("Открыта оконченная игра: красные 31, синие 30. Победа красных"));
    EXPECT_EQ(SelectedText(3, 5), QStringLiteral("Выбран: клон 3, прыжок 5"));
}

TEST(Spoken, TheEndTellsTheCountsAndTheOutcome) {
    // The counts are told red first, whoever won; the outcome follows them.
    EXPECT_EQ(ResultText(TGameResult::RedWins, 40, 21),
              QStringLiteral("Игра окончена: красные 40, синие 21. Победа красных"));
    EXPECT_EQ(ResultText(TGameResult::BlueWins, 3, 58),
              QStringLiteral("Игра окончена: красные 3, синие 58. Победа синих"));
    EXPECT_EQ(ResultText(TGameResult::Draw, 30, 30), QStringLiteral("Игра окончена: красные 30, синие 30. Ничья"));
}

TEST(Spoken, TheResultDialogNamesTheWinnerFirst) {
    // The arguments stay red, then blue, while the text turns them round for a blue win: 17 and 20
    // become "синие 20, красные 17". A draw keeps red first.
    EXPECT_EQ(ResultSummary(TGameResult::BlueWins, 17, 20), QStringLiteral("Победа синих: синие 20, красные 17"));
    EXPECT_EQ(ResultSummary(TGameResult::RedWins, 40, 21), QStringLiteral("Победа красных: красные 40, синие 21"));
    EXPECT_EQ(ResultSummary(TGameResult::Draw, 30, 30), QStringLiteral("Ничья: красные 30, синие 30"));
}

// Cells are counted from 1 here too, and neither the side nor the kind of move is told.
TEST(Spoken, TheHintTellsItsMove) { EXPECT_EQ(HintText({4, 2}, {4, 3}), QStringLiteral("Подсказка: 5,3 → 5,4")); }

// In setup a flag tells who moves first; in a game who moves and who
// waits, a computer side with its level.
TEST(Spoken, FlagNamesFollowTheState) {
    // A flag holds its own side, the side to move, whether it is setup, and the player. Greedy,
    // LookAheadOne and LookAheadTwo are told as levels 1, 2 and 3, but not in setup, where a
    // Greedy blue that does not move first is just "Синий игрок".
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
