#include "ReviewWork.h"

#include <thread>

// The reviewer and its thread; the reviewer's own helpers are its to end.
struct TReviewWork::TWorker {
    explicit TWorker(TReviewSettings settings) : Reviewer(settings) {}
    TGameReviewer Reviewer;
    std::jthread Thread;
};

TReviewWork::TReviewWork(TGameRecord game, TReviewSettings settings, QObject* parent)
    : QObject(parent), game_(std::move(game)), settings_(settings) {}

// The jthread asks its reviewer to stop and waits for it.
TReviewWork::~TReviewWork() = default;

// The reviewer reads only its own copy of the game; what it finds comes
// back as a queued call, which Qt drops once this is gone.
void TReviewWork::Start() {
    if (worker_) return;
    running_ = true;
    worker_ = std::make_unique<TWorker>(settings_);
    worker_->Thread = std::jthread([this, reviewer = &worker_->Reviewer, game = game_](std::stop_token stop) {
        reviewer->Review(
            game,
            [this](const TMoveReview& review) {
                QMetaObject::invokeMethod(
                    this,
                    [this, review] {
                        scored_.push_back(review);
                        emit scored(review);
                    },
                    Qt::QueuedConnection);
            },
            stop);
        QMetaObject::invokeMethod(
            this,
            [this] {
                running_ = false;
                emit finished(cancelled_);
            },
            Qt::QueuedConnection);
    });
}

void TReviewWork::Stop() {
    if (!running_ || !worker_) return;
    cancelled_ = true;
    worker_->Thread.request_stop();
}
