#include <atomic>
#include <future>
#include <latch>
#include <thread>

#include <QImage>
#include <gtest/gtest.h>

#include "qt/painting/PooledPainting.h"

namespace vorda {
namespace {

using namespace std::chrono_literals;

/// An image that tells which painting made it.
QImage Marked(int width) {
    QImage image(width, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

/// Paintings that keep the pool's every thread busy until they are let go.
class BusyPool {
public:
    BusyPool() {
        for (PooledPainting& painting : paintings_) {
            painting.Start([this] {
                begun_.count_down();
                letGo_.wait();
                return QImage();
            });
        }
        begun_.wait();
    }
    ~BusyPool() { LetGo(); }

    void LetGo() {
        if (!let_.exchange(true)) {
            letGo_.count_down();
        }
    }

private:
    std::latch begun_{PooledPainting::kThreads};
    std::latch letGo_{1};
    std::atomic<bool> let_ = false;
    std::array<PooledPainting, PooledPainting::kThreads> paintings_;
};

TEST(PooledPaintingTest, OnlyTheNewestPaintingIsTakenAndOnlyOnce) {
    std::latch begun(1);
    std::latch letGo(1);
    PooledPainting painting;
    EXPECT_FALSE(painting.HasNew());
    painting.Start([&] {
        begun.count_down();
        letGo.wait();
        return Marked(1);
    });
    begun.wait();
    painting.Start([] { return Marked(2); });
    EXPECT_TRUE(painting.HasNew());
    EXPECT_EQ(painting.Take().width(), 2);
    EXPECT_FALSE(painting.HasNew());
    EXPECT_TRUE(painting.Take().isNull());
    letGo.count_down();
}

TEST(PooledPaintingTest, TheTakerPaintsWhatNoWorkerHasBegunRatherThanQueueBehindOthers) {
    BusyPool busy;
    std::promise<void> taken;
    // Were the taker to wait for a worker, this lets one go so that the test fails, not hangs.
    const std::jthread rescue([&busy, done = taken.get_future()] {
        done.wait_for(2s);
        busy.LetGo();
    });
    std::thread::id painter;
    PooledPainting painting;
    painting.Start([&] {
        painter = std::this_thread::get_id();
        return Marked(3);
    });
    EXPECT_EQ(painting.Take().width(), 3);
    taken.set_value();
    EXPECT_EQ(painter, std::this_thread::get_id());
}

TEST(PooledPaintingTest, DestroyingWaitsForAPaintingThatHasBegun) {
    std::atomic<bool> finished = false;
    {
        std::latch begun(1);
        PooledPainting painting;
        painting.Start([&] {
            begun.count_down();
            std::this_thread::sleep_for(50ms);
            finished = true;
            return Marked(1);
        });
        begun.wait();
    }
    EXPECT_TRUE(finished);
}

TEST(PooledPaintingTest, DestroyingDropsAPaintingThatNoWorkerHasBegun) {
    BusyPool busy;
    const auto kept = std::make_shared<int>();
    std::atomic<bool> ran = false;
    {
        PooledPainting painting;
        painting.Start([&ran, kept] {
            ran = true;
            return Marked(1);
        });
    }
    EXPECT_EQ(kept.use_count(), 1) << "what the painting held is let go at once";

    // The pool takes its tasks in turn, so once a later one has begun the dropped one is past.
    std::promise<void> begun;
    PooledPainting later;
    later.Start([&] {
        begun.set_value();
        return QImage();
    });
    busy.LetGo();
    begun.get_future().wait();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace vorda
