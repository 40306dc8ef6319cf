/*
 * Derives numbers purely from a seed and an index by mixing their bits. Noise uses such numbers as
 * heights at whole coordinates and blends the four around a point, and Turbulence sums four such
 * layers.
 */
#include "art/kit/Random.h"

#include <cmath>
#include <cstdint>

namespace vorda::art {
namespace {

std::uint32_t Scramble(std::uint32_t bits) {
    for (int round = 0; round < 2; ++round) {
        bits = (bits ^ (bits >> 15U)) * 0x2C1B3C6DU + 0x9E3779B9U;
    }
    return bits ^ (bits >> 16U);
}

double Ease(double t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

double Random(int seed, int index) {
    const std::uint32_t series = Scramble(static_cast<std::uint32_t>(seed));
    // Unsigned arithmetic wraps, so negative seeds and indices work too. Dividing 32 bits by 2 to
    // the 32nd keeps the result below 1.
    return Scramble(series + static_cast<std::uint32_t>(index) * 0x61C88647U) / 0x1p32;
}

double Random(int seed, int index, double low, double high) {
    return low + (high - low) * Random(seed, index);
}

double Noise(int seed, double x, double y) {
    constexpr int kRowLength = 4099;
    const double column = std::floor(x);
    const double row = std::floor(y);
    // Nodes are numbered row by row, so the node below is kRowLength further on. Easing flattens
    // the slope at each node, which hides the joins between cells.
    const int cell = static_cast<int>(row) * kRowLength + static_cast<int>(column);
    const double across = Ease(x - column);
    const auto along = [&](int left) {
        return Random(seed, left) * (1 - across) + Random(seed, left + 1) * across;
    };
    const double down = Ease(y - row);
    return 2 * (along(cell) * (1 - down) + along(cell + kRowLength) * down) - 1;
}

// The weights add up to 1.06, so the sum can pass slightly beyond 1 or -1.
double Turbulence(int seed, double x, double y) {
    // The finer layers are slanted so that the lattice under the noise does not show.
    return 0.55 * Noise(seed, x, y) + 0.28 * Noise(seed + 1, 1.9 * x + y, 1.9 * y - x) +
           0.15 * Noise(seed + 2, 4.1 * x - 2 * y, 4.1 * y + 2 * x) +
           0.08 * Noise(seed + 3, 9.7 * x + 3 * y, 9.7 * y - 3 * x);
}

}  // namespace vorda::art
