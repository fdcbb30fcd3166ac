/*
 * Replays a recorded game into played_ and scores_, which share one index counted from 0, and
 * keeps the list, chart, board and summary in step with them. Reviews come from TReviewWork
 * through its scored signal; Scored stores each one and refreshes the parts that show it. A choice
 * made in the list, on the chart or by key goes through Choose, which sets chosen_ and lets
 * ShowChosen pass it on. The parts must exist before a row is shown, and the work starts last,
 * once its signals are connected.
 */
#include "ReviewWindow.h"

#include "DialogFonts.h"
#include "Evaluation.h"
#include "Placement.h"
#include "PositionPlay.h"
#include "ReviewBoard.h"
#include "ReviewChart.h"
#include "ReviewList.h"
#include "ReviewText.h"
#include "ReviewWork.h"
#include "WindowZoom.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace {
// Hundredths of a ball, as the reviewer scores, in balls to a tenth.
QString Balls(int hundredths) { return QLocale(QLocale::Russian).toString(hundredths / double(kBallScore), 'f', 1); }

// Left unrounded, unlike Balls: the chart takes it as it is and BallsText does its own rounding.
double InBalls(int hundredths) { return hundredths / double(kBallScore); }

int ChartMark(TReviewMark mark) { return mark == TReviewMark::Blunder ? 2 : mark == TReviewMark::Mistake ? 1 : 0; }
}  // namespace

TReviewSettings TReviewWindow::DefaultSettings() {
    TReviewSettings settings;
    settings.Threads = 2;
    return settings;
}

TReviewWindow::TReviewWindow(TGameRecord game, TZoom zoom, QWidget* parent, TReviewSettings settings)
    : QWidget(parent, Qt::Window), game_(std::move(game)), zoom_(zoom) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Разбор партии"));
    setAccessibleName(windowTitle());
    // The moves as played, each with the position before it; sides take
    // turns, as a side that cannot move ends the game.
    TPosition position = game_.Layout;
    TCellState side = game_.First;
    for (const TCellMove& move : game_.Moves) {
        // Copied before ApplyMove carries the position on to the next move.
        const TPosition before = position;
        const int captured = ApplyMove(position, side, move.From, move.To).Count();
        played_.push_back({before, side, move, captured});
        side = Opponent(side);
    }
    scores_.resize(played_.size());
    CreateParts();
    for (int move = 0; move < static_cast<int>(played_.size()); ++move) ShowRow(move);
    // Laid out once at the default zoom to measure designSize_, which SetZoom needs to find the
    // step that fits the screen.
    ApplyZoom(TZoom());
    designSize_ = sizeHint();
    SetZoom(zoom);
    Choose(0);
    // It has no parent, since the unique_ptr owns it and the destructor has to end it before the
    // widgets go.
    work_ = std::make_unique<TReviewWork>(game_, settings, nullptr);
    connect(work_.get(), &TReviewWork::scored, this, &TReviewWindow::Scored);
    connect(work_.get(), &TReviewWork::finished, this, &TReviewWindow::Finished);
    CenterByFrame(*this, ScreenAreaFor(parent));
    work_->Start();
}

// The workers are stopped and joined before any part they report to goes.
TReviewWindow::~TReviewWindow() { work_.reset(); }

void TReviewWindow::CreateParts() {
    board_ = new TReviewBoard(this);
    legend_ = new QLabel(QStringLiteral("Тёмная стрелка — сыгранный ход; зелёная пунктирная стрелка с искрами — "
                                        "лучший ход"),
                         this);
    legend_->setWordWrap(true);
    list_ = new TReviewList(this);
    chart_ = new TReviewChart(this);
    chart_->SetMoves(static_cast<int>(played_.size()));
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, static_cast<int>(played_.size()));
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("Оценено ходов: %v из %m"));
    progress_->setAccessibleName(QStringLiteral("Ход разбора"));
    cancel_ = new QPushButton(QStringLiteral("Отмена"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(board_, 0, Qt::AlignHCenter);
    left->addWidget(legend_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(list_, 1);
    right->addWidget(summary_);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progress_, 1);
    bottom->addWidget(cancel_);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top, 1);
    whole->addWidget(chart_);
    whole->addLayout(bottom);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // ShowChosen sets the list's row, which calls back here: Choose(5) stores 5 first, so the
        // row 5 that returns equals chosen_ and the round ends. A row of -1 means the list has no
        // current item.
        if (row >= 0 && row != chosen_) Choose(row);
    });
    // The list's current item follows, which a screen reader reads.
    connect(chart_, &TReviewChart::moveChosen, this, &TReviewWindow::Choose);
    connect(cancel_, &QPushButton::clicked, this, &TReviewWindow::Cancel);
    setTabOrder(list_, chart_);
    setTabOrder(chart_, cancel_);
    list_->setFocus();
}

// The main window's zoom, or the largest step below it that the screen holds.
void TReviewWindow::SetZoom(TZoom zoom) { ApplyZoom(FittingZoom(zoom.Percent(), designSize_, ClientRoom(*this))); }

void TReviewWindow::ApplyZoom(TZoom zoom) {
    zoom_ = zoom;
    setFont(DialogFont(zoom_(12)));
    board_->SetZoom(zoom_);
    chart_->SetZoom(zoom_);
    list_->SetZoom(zoom_);
    // Read after the board has its new zoom, so the wrapped legend grows no wider than the board
    // asks to be.
    legend_->setMaximumWidth(board_->sizeHint().width());
    list_->setMinimumWidth(zoom_(460));
    // This finds the window's own layout as well as the nested ones, so the outer margins are set
    // after the loop; set earlier, they would be cleared again.
    for (QLayout* layout : findChildren<QLayout*>()) {
        layout->setSpacing(zoom_(8));
        layout->setContentsMargins(QMargins());
    }
    layout()->setContentsMargins(zoom_(10), zoom_(10), zoom_(10), zoom_(10));
    // A shown window keeps its centre, as the main window does.
    const QPoint centre = frameGeometry().center();
    adjustSize();
    // adjustSize keeps the top left corner, so a window grown 100 wider has its centre 50 further
    // right, and this moves it 50 back.
    if (isVisible()) move(pos() + centre - frameGeometry().center());
}

// Writes the whole row anew from played_ and scores_, so it serves both for the first showing,
// with «…» for the loss and no mark, and again when the score comes.
void TReviewWindow::ShowRow(int move) {
    const TPlayed& played = played_[move];
    const auto& score = scores_[move];
    const int size = game_.Layout.Masks->Size();
    const QStringList cells = {
        QString::number(move + 1),
        played.Side == csRed ? QStringLiteral("красный") : QStringLiteral("синий"),
        ReviewMoveCell(played.Move, size),
        QString::number(played.Captured),
        score ? Balls(score->Loss) : QStringLiteral("…"),
        score ? QString::fromUtf8(MarkText(score->Mark)) : QString(),
    };
    const TReviewRow row{move + 1,        played.Side,       played.Move,
                         played.Captured, score.has_value(), score ? InBalls(score->Loss) : 0,
                         BetterMove(move)};
    list_->SetRow(move, cells, played.Side == csRed, ReviewRowText(row, size));
}

// A better move is named only where the one played lost something.
std::optional<TCellMove> TReviewWindow::BetterMove(int move) const {
    const auto& score = scores_[move];
    // The row's sentence and the board both ask here, so they agree on whether there is a better
    // move to show.
    if (!score || score->PlayedBest || score->Loss <= 0) return std::nullopt;
    return TCellMove{score->Best.From, score->Best.To};
}

void TReviewWindow::Choose(int move) {
    // An empty game is turned away first, as std::clamp needs an upper bound not below the lower
    // one. With 40 moves, Left on the first asks for -1 and stays at 0, and Right on the last asks
    // for 40 and stays at 39.
    if (played_.empty()) return;
    chosen_ = std::clamp(move, 0, static_cast<int>(played_.size()) - 1);
    ShowChosen();
}

void TReviewWindow::ShowChosen() {
    const TPlayed& played = played_[chosen_];
    board_->Show(played.Before, played.Move, BetterMove(chosen_));
    board_->setAccessibleName(QStringLiteral("Позиция перед ходом %1").arg(chosen_ + 1));
    chart_->Choose(chosen_);
    if (list_->currentRow() != chosen_) list_->setCurrentRow(chosen_);
}

void TReviewWindow::Scored(const TMoveReview& review) {
    // Plies count from 1 and the vectors from 0, so ply 12 fills index 11 and the bar then shows
    // 12. A ply outside the game is dropped.
    const int move = review.Ply - 1;
    if (move < 0 || move >= static_cast<int>(scores_.size())) return;
    scores_[move] = review;
    ShowRow(move);
    chart_->SetPoint(move, {InBalls(review.After), ChartMark(review.Mark)});
    progress_->setValue(move + 1);
    ShowSummary();
    // The board was drawn without a better move while this one had no score.
    if (move == chosen_) ShowChosen();
}

void TReviewWindow::Finished(bool cancelled) {
    cancel_->setEnabled(false);
    if (cancelled) progress_->setFormat(QStringLiteral("Разбор остановлен: оценено ходов %v из %m"));
}

// Each side's mistakes, its largest loss and its average, as far as scored.
void TReviewWindow::ShowSummary() {
    // TReviewWork adds a review to its own list before it sends the signal, so the sums include
    // the move just told.
    const auto sides = SummaryOf(work_->Scored());
    QStringList lines;
    for (TCellState side : {csRed, csBlue}) {
        const TSideReview& review = sides[side];
        lines << QStringLiteral("%1: ошибок %2 (грубых %3), наибольшая потеря %4, средняя %5")
                     .arg(side == csRed ? QStringLiteral("Красный") : QStringLiteral("Синий"))
                     .arg(review.Mistakes)
                     .arg(review.Blunders)
                     .arg(BallsText(InBalls(review.LargestLoss)))
                     .arg(BallsText(InBalls(review.AverageLoss())));
    }
    summary_->setText(lines.join(QLatin1Char('\n')));
}

// Only asks the worker to stop. The button is disabled and the bar's words change when Finished is
// called, and until then Working stays true.
void TReviewWindow::Cancel() { work_->Stop(); }

bool TReviewWindow::Working() const { return work_->Running(); }

// Left and Right choose a move from anywhere in the window, as Up and
// Down do in the list.
void TReviewWindow::keyPressEvent(QKeyEvent* event) {
    // A key comes here once the focused part has left it untaken.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        Choose(chosen_ + (event->key() == Qt::Key_Left ? -1 : 1));
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
