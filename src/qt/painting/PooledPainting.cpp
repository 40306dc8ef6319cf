#include "qt/painting/PooledPainting.h"

#include <condition_variable>
#include <mutex>

#include <QThreadPool>

namespace vorda {
namespace {

/// Of the paintings' own, so that nothing else's work queues before them.
struct Pool : QThreadPool {
    Pool() { setMaxThreadCount(PooledPainting::kThreads); }
};

}  // namespace

/// One painting, shared by its owner and the pooled task that may paint it.
class PooledPainting::Job {
public:
    explicit Job(std::function<QImage()> paint) : paint_(std::move(paint)) {}

    /// On a worker: paints, unless the owner came first or gave it up.
    void Run() {
        if (Claim()) {
            Finish(paint_());
        }
    }

    /// On the owner's thread.
    QImage Take() {
        if (Claim()) {
            QImage image = paint_();
            Finish({});
            return image;
        }
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return state_ == State::kDone; });
        return std::move(image_);
    }

    /// Keeps a worker from beginning it.
    void Cancel() {
        const std::scoped_lock lock(mutex_);
        if (state_ == State::kQueued) {
            state_ = State::kCancelled;
            paint_ = nullptr;
        }
    }

    bool IsBeingPainted() const {
        const std::scoped_lock lock(mutex_);
        return state_ == State::kPainting;
    }

    void WaitUntilFinished() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return state_ != State::kPainting; });
    }

private:
    enum class State { kQueued, kPainting, kDone, kCancelled };

    bool Claim() {
        const std::scoped_lock lock(mutex_);
        if (state_ != State::kQueued) {
            return false;
        }
        state_ = State::kPainting;
        return true;
    }

    void Finish(QImage image) {
        {
            const std::scoped_lock lock(mutex_);
            image_ = std::move(image);
            state_ = State::kDone;
            paint_ = nullptr;
        }
        finished_.notify_all();
    }

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    State state_ = State::kQueued;
    std::function<QImage()> paint_;
    QImage image_;
};

PooledPainting::~PooledPainting() {
    for (const std::shared_ptr<Job>& job : jobs_) {
        job->Cancel();
        job->WaitUntilFinished();
    }
}

void PooledPainting::Start(std::function<QImage()> paint) {
    for (const std::shared_ptr<Job>& job : jobs_) {
        job->Cancel();
    }
    Prune();
    auto job = std::make_shared<Job>(std::move(paint));
    jobs_.push_back(job);
    taken_ = false;
    static Pool pool;
    // The task shares the job, so a cancelled one that the pool reaches later finds it whole.
    pool.start([job = std::move(job)] { job->Run(); });
}

bool PooledPainting::HasNew() const {
    return !taken_;
}

QImage PooledPainting::Take() {
    if (taken_) {
        return {};
    }
    taken_ = true;
    QImage image = jobs_.back()->Take();
    Prune();
    return image;
}

void PooledPainting::Prune() {
    std::erase_if(jobs_, [](const std::shared_ptr<Job>& job) { return !job->IsBeingPainted(); });
}

}  // namespace vorda
