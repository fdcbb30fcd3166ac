#include "ReviewWork.h"

#include <mutex>
#include <thread>

// The reviewer, what it has found and not yet handed over, and its thread,
// declared last so that it is stopped and joined first. The reviewer's own
// helpers are its to end.
struct TReviewWork::TWorker {
    explicit TWorker(TReviewSettings settings) : Reviewer(settings) {}
    TGameReviewer Reviewer;
    std::mutex Lock;
    std::vector<TMoveReview> Ready;  // under Lock
    bool Done = false;               // under Lock
    std::jthread Thread;
};

TReviewWork::TReviewWork(TGameRecord game, TReviewSettings settings, QObject* parent)
    : QObject(parent), game_(std::move(game)), settings_(settings) {}

TReviewWork::~TReviewWork() = default;

// The results cross under the worker's own lock; the queued call only says
// that there are some, and Qt drops it once this is gone.
void TReviewWork::Start() {
    if (worker_) return;
    running_ = true;
    worker_ = std::make_unique<TWorker>(settings_);
    worker_->Thread = std::jthread([this, worker = worker_.get(), game = game_](std::stop_token stop) {
        worker->Reviewer.Review(
            game,
            [this, worker](const TMoveReview& review) {
                {
                    const std::lock_guard lock(worker->Lock);
                    worker->Ready.push_back(review);
                }
                QMetaObject::invokeMethod(this, &TReviewWork::TakeResults, Qt::QueuedConnection);
            },
            stop);
        {
            const std::lock_guard lock(worker->Lock);
            worker->Done = true;
        }
        QMetaObject::invokeMethod(this, &TReviewWork::TakeResults, Qt::QueuedConnection);
    });
}

void TReviewWork::TakeResults() {
    std::vector<TMoveReview> ready;
    bool done = false;
    {
        const std::lock_guard lock(worker_->Lock);
        ready.swap(worker_->Ready);
        done = worker_->Done;
    }
    for (const TMoveReview& review : ready) {
        scored_.push_back(review);
        emit scored(review);
    }
    if (done && running_) {
        running_ = false;
        emit finished(cancelled_);
    }
}

void TReviewWork::Stop() {
    if (!running_) return;
    cancelled_ = true;
    worker_->Thread.request_stop();
}
