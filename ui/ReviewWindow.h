#pragma once

#include "GameFile.h"
#include "GameReview.h"
#include "Position.h"
#include "Zoom.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class TReviewBoard;
class TReviewChart;
class TReviewList;
class TReviewWork;

// «Разбор партии»: a game's moves scored one by one on worker threads,
// shown as a list, a chart of the score and a board of the position before
// the chosen move with the move played and the better one. It keeps its
// own copy of the game, so the main window plays on meanwhile; closing it
// stops the work.
class TReviewWindow : public QWidget {
    Q_OBJECT
public:
    TReviewWindow(TGameRecord game, TZoom zoom, QWidget* parent, TReviewSettings settings = DefaultSettings());
    // Two threads, each position thought over for the engine tool's time.
    static TReviewSettings DefaultSettings();
    ~TReviewWindow() override;

    // The main window's zoom, as far as the screen holds this window.
    void SetZoom(TZoom zoom);
    TZoom Zoom() const { return zoom_; }
    void Choose(int move);
    int Chosen() const { return chosen_; }
    void Cancel();
    bool Working() const;

    // The parts, for the tests.
    TReviewList& List() const { return *list_; }
    TReviewChart& Chart() const { return *chart_; }
    TReviewBoard& Board() const { return *board_; }
    QProgressBar& Progress() const { return *progress_; }
    QLabel& Summary() const { return *summary_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A move of the game as played, with the position it was made in.
    struct TPlayed {
        TPosition Before;
        TCellState Side;
        TCellMove Move;
        int Captured;
    };
    void CreateParts();
    void ApplyZoom(TZoom zoom);
    void ShowRow(int move);
    void ShowChosen();
    void Scored(const TMoveReview& review);
    void ShowSummary();
    void Finished(bool cancelled);
    std::optional<TCellMove> BetterMove(int move) const;

    TGameRecord game_;
    std::vector<TPlayed> played_;
    std::vector<std::optional<TMoveReview>> scores_;
    int chosen_ = 0;
    TZoom zoom_;
    QSize designSize_;  // at 100 %

    TReviewBoard* board_;
    QLabel* legend_;
    TReviewList* list_;
    TReviewChart* chart_;
    QLabel* summary_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    std::unique_ptr<TReviewWork> work_;
};
