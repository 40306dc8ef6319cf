#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QImage>

namespace vorda {

/// An image that a pool of threads paints while the frame thread goes on, for the frame thread to
/// take when it draws. Each painting supersedes the one before, which is then never shown.
///
/// Whichever thread comes to a painting first paints it, so the frame thread never waits behind
/// other work in the pool's queue: only for a painting that a worker has already begun.
/// Destroying it cancels what no worker has begun and waits for what one has, so that no painting
/// outlives its owner, or the application.
class PooledPainting {
public:
    /// The pool's threads, shared by all paintings. Few, because each thread's first text loads
    /// its own copy of the font under a lock that the frame thread's texts take too: with a
    /// thread for each core the first frame came later, not sooner.
    static constexpr int kThreads = 2;

    PooledPainting() = default;
    PooledPainting(const PooledPainting&) = delete;
    PooledPainting& operator=(const PooledPainting&) = delete;
    ~PooledPainting();

    /// `paint` must be safe on any thread, and own all it reads.
    void Start(std::function<QImage()> paint);
    /// Whether a painting was started that has not been taken.
    bool HasNew() const;
    /// The newest painting's image, painted here if no worker has begun it.
    QImage Take();

private:
    class Job;

    /// Drops the superseded paintings that no worker is in the middle of.
    void Prune();

    /// The newest last, and before it only the superseded ones that a worker still paints.
    std::vector<std::shared_ptr<Job>> jobs_;
    bool taken_ = true;
};

}  // namespace vorda
