/*
 * Tests the game review by working one short recorded game through its text helpers, its window
 * and its opening from the main window. A reviewer run directly in the test gives the expected
 * scores, and the window's list, chart and summary must match them once its own work is over. The
 * choice of a move is checked by replaying the record up to it and comparing the board. Other
 * cases stop the review halfway, by closing or cancelling, and watch the threads or the unscored
 * rows. Moves are counted from 0 in the code and from 1 in the texts shown.
 */
#include "Evaluation.h"
#include "GameReview.h"
#include "ProgramFixture.h"
#include "ReviewBoard.h"
#include "ReviewChart.h"
#include "ReviewList.h"
#include "ReviewText.h"
#include "ReviewWindow.h"
#include "WindowActions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

// A size-4 game's first ten moves between the two weakest players, with
// mistakes the deep player finds at depth 3.
TGameRecord FixtureGame() {
    // Each layout line is a column from top to bottom, so the seven lines hold 4, 5, 6, 7, 6, 5
    // and 4 cells. A move is written as column and row from 0: "6,0 4,0" takes the red ball at the
    // top of the last column two columns to the left.
    const auto parsed = ParseGameFile(
        "zolvex-game 1\nsize 4\nfirst red\nred person\nblue person\nlayout\n"
        "r..b\n.....\n......\nb.....r\n......\n.....\nr..b\nmoves\n"
        "6,0 4,0\n6,3 5,3\n3,6 2,5\n6,3 4,4\n2,5 3,5\n5,3 4,5\n2,5 1,4\n3,5 2,4\n"
        "0,3 1,3\n3,5 3,4\n");
    // Should the text fail to parse, std::get throws, so a broken fixture fails the test instead
    // of giving an empty game.
    return std::get<TGameRecord>(parsed);
}

// The same on every run: one thread, no clock.
TReviewSettings SameEveryRun() {
    TReviewSettings settings;
    settings.ThinkMs = 0;
    settings.Threads = 1;
    // The depth, not the time, bounds the search, so a slow machine gets the same scores as a fast
    // one and two separate reviews of a game can be compared exactly.
    settings.Depth = 3;
    return settings;
}

// Polls the condition while serving Qt's events, without which the window could not take in what
// its workers send. The condition is looked at before the clock, so one that comes true during the
// last wait still counts; false means the limit has passed.
bool RunUntil(const std::function<bool()>& condition, int limitMs = 60000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limitMs) return false;
        QTest::qWait(5);
    }
    return true;
}

// The program's own threads: Qt's pool, which smooth picture scaling
// starts and which lets its threads go only after half a minute, is left out.
int ThreadCount() {
    // Linux lists a directory for each thread of the process here, the main one included, with the
    // thread's name in its comm file. A thread that ends between the listing and the opening is
    // not counted. The name is followed by a line break, hence the comparison by its beginning.
    int count = 0;
    const QString tasks = QStringLiteral("/proc/self/task");
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && !name.readAll().startsWith("Thread (pooled)")) ++count;
    }
    return count;
}

// The row's texts by column: 0 the number, 1 the side, 3 the captures, 4 the loss in balls, 5 the
// mark. The move counts from 0 and must be in the list, since item() gives null outside it.
QStringList Columns(TReviewWindow& window, int move) {
    return window.List().item(move)->data(TReviewList::kColumnsRole).toStringList();
}

QString Spoken(TReviewWindow& window, int move) {
    return window.List().item(move)->data(Qt::AccessibleTextRole).toString();
}

TEST(ReviewText, BallsTakeTheRussianPluralForms) {
    // The form follows the number as shown, rounded to a tenth: 2.97 becomes 3 and takes "шара",
    // 0.04 becomes 0 and takes "шаров". A fraction that remains, as in 2,5, takes "шара". 11, 12,
    // 14 and 111 keep "шаров" in spite of their last digit.
    const std::pair<double, const char*> cases[] = {
        {0, "0 шаров"},     {1, "1 шар"},      {2, "2 шара"},    {4, "4 шара"},     {5, "5 шаров"},
        {11, "11 шаров"},   {12, "12 шаров"},  {14, "14 шаров"}, {21, "21 шар"},    {22, "22 шара"},
        {111, "111 шаров"}, {2.5, "2,5 шара"}, {2.97, "3 шара"}, {0.04, "0 шаров"}, {1.04, "1 шар"},
    };
    for (const auto& [balls, text] : cases) EXPECT_EQ(BallsText(balls), QString::fromUtf8(text)) << balls;
}

TEST(ReviewText, ARowSaysTheMoveItsCapturesItsLossAndTheBetterMove) {
    // Cells count from 0 here and from 1 in the text, so {2, 3} is read as 3,4. The loss of a row
    // is already in balls, unlike TMoveReview's, which is divided by kBallScore first.
    const TReviewRow row{12, csBlue, {{2, 3}, {4, 4}}, 2, true, 3, TCellMove{{3, 3}, {3, 4}}};
    EXPECT_EQ(
        ReviewRowText(row, 5),
        QStringLiteral("Ход 12, синий: прыжок из 3,4 в 5,5, захвачено 2, потеря 3 шара; лучше: клон из 4,4 в 4,5"));
    // With no captures, no loss and no better move, those parts are left out rather than told as
    // zeros.
    const TReviewRow best{1, csRed, {{0, 0}, {0, 1}}, 0, true, 0, std::nullopt};
    EXPECT_EQ(ReviewRowText(best, 5), QStringLiteral("Ход 1, красный: клон из 1,1 в 1,2"));
    TReviewRow waiting = best;
    waiting.Scored = false;
    EXPECT_EQ(ReviewRowText(waiting, 5), QStringLiteral("Ход 1, красный: клон из 1,1 в 1,2, оценка ещё не готова"));
}

TEST(ReviewWindow, TheListAndTheChartAgreeWithTheReviewer) {
    const TGameRecord game = FixtureGame();
    // The reference is computed here in full before the window exists; the window must get the
    // same settings, or the scores could rightly differ.
    const std::vector<TMoveReview> expected = TGameReviewer(SameEveryRun()).Review(game);
    ASSERT_EQ(expected.size(), game.Moves.size());
    // With no mistake in the game, the comparison of marks below would pass even if the window
    // never showed one.
    ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [](const TMoveReview& review) {
        return review.Mark != TReviewMark::None;
    })) << "the fixture should hold a mistake";

    TReviewWindow window(game, TZoom(), nullptr, SameEveryRun());
    window.show();
    ASSERT_TRUE(RunUntil([&window] { return !window.Working(); }));
    EXPECT_EQ(window.Progress().value(), static_cast<int>(expected.size()));
    ASSERT_EQ(window.List().count(), static_cast<int>(expected.size()));
    ASSERT_EQ(window.Chart().Points().size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const TMoveReview& review = expected[k];
        const QStringList columns = Columns(window, static_cast<int>(k));
        SCOPED_TRACE(columns.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(columns[0], QString::number(k + 1));
        EXPECT_EQ(columns[1], review.Side == csRed ? QStringLiteral("красный") : QStringLiteral("синий"));
        EXPECT_EQ(columns[3], QString::number(review.Played.Captured.size()));
        // The list shows the loss in balls with one decimal and a Russian comma, while the
        // reviewer keeps it in score units.
        EXPECT_EQ(columns[4], QLocale(QLocale::Russian).toString(review.Loss / double(kBallScore), 'f', 1));
        EXPECT_EQ(columns[5], QString::fromUtf8(MarkText(review.Mark)));
        const auto& point = window.Chart().Points()[k];
        ASSERT_TRUE(point.has_value());
        EXPECT_DOUBLE_EQ(point->RedLead, review.After / double(kBallScore));
        EXPECT_EQ(point->Mistake, static_cast<int>(review.Mark));
        // The better move is named where the played one lost.
        const QString better = ReviewMoveWay({review.Best.From, review.Best.To}, 4);
        // Both conditions count: a move that differs from the best one but loses nothing must not
        // be told that another was better.
        EXPECT_EQ(Spoken(window, static_cast<int>(k)).contains(QStringLiteral("; лучше: ") + better),
                  !review.PlayedBest && review.Loss > 0);
    }
    const auto sides = SummaryOf(expected);
    EXPECT_TRUE(window.Summary().text().contains(QStringLiteral("Красный: ошибок %1").arg(sides[csRed].Mistakes)));
    EXPECT_TRUE(window.Summary().text().contains(QStringLiteral("Синий: ошибок %1").arg(sides[csBlue].Mistakes)));
}

// The position before move k, as the game itself reaches it.
TPosition PositionBefore(const TGameRecord& game, std::size_t k) {
    // Keeps moves 0 to k - 1 and lets the game replay them, so k = 0 gives the bare layout and k =
    // 6 the position after six moves. The board size is fixed at 4, which suits the fixture's game
    // alone.
    TGameRecord prefix = game;
    prefix.Moves.resize(k);
    TGame replayed(4);
    EXPECT_TRUE(replayed.Load(prefix));
    return replayed.Position();
}

// The window, list, chart and board must agree on one choice, whichever of them it was made in.
// The board holds the position with move k still to be made, and names it by k + 1. k must be a
// valid index of the game's moves.
void ExpectShows(TReviewWindow& window, const TGameRecord& game, int k) {
    SCOPED_TRACE("move " + std::to_string(k + 1));
    EXPECT_EQ(window.Chosen(), k);
    EXPECT_EQ(window.List().currentRow(), k);
    EXPECT_EQ(window.Chart().Chosen(), k);
    const TPosition expected = PositionBefore(game, k);
    EXPECT_EQ(window.Board().Position().Balls, expected.Balls);
    EXPECT_EQ(window.Board().Position().Empty, expected.Empty);
    EXPECT_EQ(window.Board().Played(), game.Moves[k]);
    EXPECT_EQ(window.Board().accessibleName(), QStringLiteral("Позиция перед ходом %1").arg(k + 1));
}

TEST(ReviewWindow, ChoosingAMoveShowsThePositionBeforeIt) {
    const TGameRecord game = FixtureGame();
    TReviewWindow window(game, TZoom(), nullptr, SameEveryRun());
    window.show();
    window.activateWindow();
    // A widget has the focus only in an active window, so the focus checks below would fail
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.List().hasFocus());
    ExpectShows(window, game, 0);
    TReviewChart& chart = window.Chart();
    // Up to the wait for the scores, choices are made without waiting for the review to end: a
    // move can be looked at before it is scored.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.PointOf(6, 0).toPoint());
    ExpectShows(window, game, 6);
    window.List().setFocus();
    QTest::keyClick(&window.List(), Qt::Key_Up);
    ExpectShows(window, game, 5);
    chart.setFocus();
    QTest::keyClick(&chart, Qt::Key_Right);
    QTest::keyClick(&chart, Qt::Key_Right);
    ExpectShows(window, game, 7);
    EXPECT_TRUE(chart.hasFocus()) << "the chart keeps the keys";
    QTest::keyClick(&chart, Qt::Key_End);
    ExpectShows(window, game, 9);
    // Move 9 is the last of the ten, so the key must leave the choice where it is.
    QTest::keyClick(&chart, Qt::Key_Right);
    ExpectShows(window, game, 9);
    window.List().setCurrentRow(2);
    ExpectShows(window, game, 2);
    ASSERT_TRUE(RunUntil([&window] { return !window.Working(); }));
    // Scored, a lost move shows the better one; the best move none.
    for (int k = 0; k < window.List().count(); ++k) {
        // This waits for the scores because an unscored row names no better move. The board's
        // arrow and the spoken row must then agree on whether there is one.
        window.Choose(k);
        const bool named = Spoken(window, k).contains(QStringLiteral("лучше"));
        EXPECT_EQ(window.Board().Better().has_value(), named) << k;
    }
}

// A long think per position, so the workers are mid-search.
TReviewSettings Slow() {
    TReviewSettings settings;
    settings.ThinkMs = 5000;
    settings.Threads = 2;
    return settings;
}

TEST(ReviewWindow, ClosingItMidReviewEndsTheWorkers) {
    // A thread started and ended first, so that what a runtime starts with
    // the first thread for good (ThreadSanitizer's own) is counted before.
    std::thread([] {}).join();
    const int before = ThreadCount();
    // Nothing here deletes the window, and it has no parent, so the pointer turning null proves
    // that closing it destroys it.
    QPointer<TReviewWindow> window = new TReviewWindow(FixtureGame(), TZoom(), nullptr, Slow());
    window->show();
    ASSERT_TRUE(window->Working());
    EXPECT_GT(ThreadCount(), before);
    QTest::qWait(100);
    window->close();
    ASSERT_TRUE(RunUntil([&window] { return window.isNull(); }, 5000));
    // Polled, since a finished thread may stay in the system's list for a moment.
    EXPECT_TRUE(RunUntil([before] { return ThreadCount() == before; }, 5000)) << ThreadCount() << " vs " << before;
}

TEST(ReviewWindow, CancelStopsTheWorkersAndKeepsWhatWasScored) {
    TReviewWindow window(FixtureGame(), TZoom(), nullptr, Slow());
    window.show();
    QTest::qWait(100);
    // Takes the first push button found in the window to be the cancel button.
    QPushButton* cancel = window.findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(RunUntil([&window] { return !window.Working(); }, 5000));
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(window.Progress().text().startsWith(QStringLiteral("Разбор остановлен")))
        << window.Progress().text().toStdString();
    // After a cancel the progress stays at the number of moves scored, which must be short of the
    // whole game.
    const int scored = window.Progress().value();
    EXPECT_LT(scored, window.List().count());
    // A move left without a score shows an ellipsis for its loss, and its spoken row says the
    // score is not ready.
    EXPECT_EQ(Columns(window, window.List().count() - 1)[4], QStringLiteral("…"));
    EXPECT_TRUE(Spoken(window, window.List().count() - 1).endsWith(QStringLiteral("оценка ещё не готова")));
}

class ReviewFromTheMainWindow : public ProgramTest {};

TEST_F(ReviewFromTheMainWindow, KeepsItsOwnGameWhileTheMainWindowPlaysOn) {
    QAction* review = Window().Actions().Action(TKeyCommand::Review);
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_R)));
    EXPECT_FALSE(review->isEnabled()) << "a layout has no moves";
    // The shortcut must do nothing while its action is disabled.
    QTest::keyClick(&Window(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Window().findChild<TReviewWindow*>(), nullptr);

    const TGameRecord game = FixtureGame();
    ASSERT_TRUE(Window().Flow().ShowLoaded(game));
    ASSERT_TRUE(review->isEnabled());
    QTest::keyClick(&Window(), Qt::Key_R, Qt::ControlModifier);
    auto* opened = Window().findChild<TReviewWindow*>();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    // A child of the main window, yet a window of its own and not modal, so that the game behind
    // it can still be played.
    EXPECT_TRUE(opened->isWindow());
    EXPECT_FALSE(opened->isModal());
    opened->Choose(4);

    // A new game on another board, at another zoom.
    Window().Flow().Stop();
    // The sizes start at 4, so item 2 is size 6; the review must stay on its own size-4 game.
    ChooseItem(Window().SizeGroup(), 2);
    Click(Window().StartButton());
    ASSERT_EQ(Game().Size(), 6);
    // Taken before the main window's zoom, which the open review has to follow.
    const QSize boardAt100 = opened->Board().size();
    Window().ZoomTo(150);
    ExpectShows(*opened, game, 4);
    EXPECT_EQ(opened->Board().size(), TZoom(150)(boardAt100));
    // A step the screen cannot hold stops at the largest that it can.
    opened->SetZoom(TZoom(300));
    EXPECT_LT(opened->Zoom().Percent(), 300);
    EXPECT_GE(opened->Zoom().Percent(), 150);
    EXPECT_LE(opened->height(), opened->screen()->availableGeometry().height());
    opened->close();
}

}  // namespace
