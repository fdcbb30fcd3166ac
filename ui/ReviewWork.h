#pragma once

#include "GameFile.h"
#include "GameReview.h"

#include <QObject>

#include <memory>
#include <vector>

// A game's review on worker threads, for a window: each move's result and
// the end are told on this object's thread, in the order they come.
// Stopping, or this going, ends the workers and waits for them, so nothing
// is told afterwards.
class TReviewWork : public QObject {
    Q_OBJECT
public:
    TReviewWork(TGameRecord game, TReviewSettings settings, QObject* parent);
    ~TReviewWork() override;

    void Start();
    // The end is told as cancelled, once the workers have stopped.
    void Stop();
    bool Running() const { return running_; }
    // The moves scored so far, the first first.
    const std::vector<TMoveReview>& Scored() const { return scored_; }

signals:
    void scored(const TMoveReview& review);
    void finished(bool cancelled);

private:
    // On this object's thread: what the worker has handed over.
    void TakeResults();

    struct TWorker;
    TGameRecord game_;
    TReviewSettings settings_;
    std::vector<TMoveReview> scored_;
    bool running_ = false;
    bool cancelled_ = false;
    std::unique_ptr<TWorker> worker_;
};
