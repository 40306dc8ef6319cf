/*
 * Splits the rows into one band per 131072 pixels, at least one and at most one per core, and
 * joins the threads when their vector is destroyed.
 */
#include "platform/RowBands.h"

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace vorda {

void ForEachRowBand(PixelSize size, const std::function<void(int, int)>& work) {
    constexpr std::int64_t kPixelsWorthAThread = 1 << 17;
    const std::int64_t wanted = std::int64_t{size.width} * size.height / kPixelsWorthAThread;
    const std::int64_t cores = std::max(1U, std::thread::hardware_concurrency());
    const int bands = static_cast<int>(std::clamp<std::int64_t>(wanted, 1, cores));

    std::vector<std::jthread> threads;
    for (int band = 1; band < bands; ++band) {
        // Neighbouring bands share a rounded bound, so 10 rows in 3 bands start at 0, 3 and 6.
        threads.emplace_back(work, size.height * band / bands, size.height * (band + 1) / bands);
    }
    work(0, size.height / bands);
}

}  // namespace vorda
