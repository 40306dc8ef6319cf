/*
 * Imitates wet and dry media by building outlines from seeded noise. A brush stroke is made of
 * bristles that follow the course side by side, and BristleMarks turns the changing pressure of
 * one bristle into separate slivers. Chalk, spray, spatter and drips work on whole shapes or many
 * small ones, while watercolour stacks faint layers over a pool. Results repeat for the same seed,
 * and several functions also use the seeds just above it.
 */
#include "art/kit/Brushes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QtMath>

#include "art/kit/Primitives.h"
#include "art/kit/Random.h"
#include "art/kit/Repeats.h"
#include "art/kit/Strokes.h"
#include "art/kit/Weathering.h"

namespace vorda::art {
namespace {

/// Each unbroken stretch over which one bristle touches the paper, as a sliver.
Shape BristleMarks(int steps, const std::function<Point(double t, double side)>& edgeAt,
                   const Profile& pressure) {
    Shape marks;
    Curve left;
    Curve right;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        // Pressure is forced to zero at the last step so that an open sliver gets closed. `steps`
        // must be at least 1, or t would be 0 / 0.
        const double spread = step == steps ? 0 : std::clamp(pressure(t), 0.0, 1.0);
        // A lone point at zero pressure is only a possible starting tip, so it is replaced while
        // the bristle stays off the paper. Pressures 0, 0, 0.5, 0.8, 0 give one sliver, which
        // starts at the second step.
        if (spread == 0 && left.size() == 1) {
            left.clear();
            right.clear();
        }
        left.push_back(edgeAt(t, spread));
        right.push_back(edgeAt(t, -spread));
        if (spread == 0 && left.size() > 1) {
            marks += Polygon(Joined(std::exchange(left, {}), Reversed(std::exchange(right, {}))));
        }
    }
    return marks;
}

}  // namespace

Shape Brushed(const Curve& course, Brush brush, int seed) {
    const Track track(course);
    const double length = track.Distance();
    const int bristles = std::clamp(qRound(brush.width / 1.5), 10, 48);
    const Shape marks = Repeat(bristles, [&](int i) {
        // `across` places the bristle between -1 and 1, and `rim` is near zero except at the
        // edges. Outer bristles therefore start later, stop earlier and carry less paint, which
        // rounds the stroke's ends.
        const double across = 2 * (i + 0.5) / bristles - 1;
        const double rim = std::pow(std::abs(across), 3);
        const double start =
            brush.width * (0.2 * rim + 0.1 * Noise(seed, 4 * across) + Random(seed, i, 0.1, 0.19));
        const double end = length - std::min(brush.width, length / 3) *
                                        (0.4 * rim + 0.25 * Noise(seed + 1, 5 * across) +
                                         Random(seed + 1, i, 0.25, 0.6));
        const auto pressure = [&](double t) {
            const double distance = t * length;
            // Paint runs out along the stroke. With dryness 1, a middle bristle falls from 0.65 to
            // -0.45 before noise, and values below zero lift it off. The slow noise changes little
            // between neighbours, so gaps span several bristles.
            const double paint = 1.1 - brush.dryness * (0.45 + 1.1 * t * t) - 0.55 * rim +
                                 0.6 * Noise(seed + 2, distance / 55, 0.55 * i) +
                                 0.3 * Noise(seed + 3, distance / 7, 3 * i);
            // Contact builds up over 6 units and fades over 22. The max keeps the root off
            // negative numbers outside that stretch.
            const double tip = std::min((distance - start) / 6, (end - distance) / 22);
            return std::min(std::sqrt(std::max(tip, 0.0)), 1.6 * paint);
        };
        const auto edgeAt = [&](double t, double side) {
            const double width = brush.width * (1 - brush.lift * t * t) *
                                 (1 + 0.08 * Noise(seed + 4, t * length / 45));
            // At full pressure a bristle is 1.7 times as wide as its spacing, so neighbours
            // overlap. Gaps open when both fall below about 0.59.
            return track.Beside(t, width / 2 * (across + 1.7 * side / bristles));
        };
        return BristleMarks(qCeil(length / 2), edgeAt, pressure);
    });
    return marks.Merged();
}

Shape Brushed(std::string_view notation, Brush brush, int seed) {
    Shape marks;
    for (const Curve& course : TraceAll(notation)) {
        marks += Brushed(course, brush, seed);
        // One stroke uses five seeds in a row, so a step of 10 keeps the courses from sharing
        // noise.
        seed += 10;
    }
    return marks;
}

Shape Chalked(const Curve& course, double width, int seed) {
    return Rough(Stroke(course, width).Merged(), seed, 2.2, 3.5) -
           Scatter(seed, 1700, [](const Spot& spot) {
               return Speck(spot.index, 0.6 + 1.6 * spot.size).At(spot.at);
           });
}

Shape Sprayed(int seed, int count, double radius) {
    return Repeat(count, [=](int i) {
        // Dots crowd the middle: a random 0.5 gives 0.4 of the radius, and no value goes beyond
        // the radius.
        const double distance = radius * std::sqrt(1 - std::pow(Random(seed, i), 0.25));
        return Regular(7, Random(seed + 1, i, 0.4, 1.3))
            .At(Polar(distance, Random(seed + 2, i, 0, 360)));
    });
}

Shape Spattered(int seed, int count, double radius, double largest) {
    return Scatter(seed, count, [=](const Spot& spot) {
        // The fifth power keeps big drops rare: a size of 0.5 adds only 1/32 of `largest`.
        const double size = 0.8 + largest * std::pow(spot.size, 5);
        return Ellipse(size, 1.15 * size)
            .At(0, -radius * std::sqrt(std::abs(spot.at.x()) / 100))
            .Turned(spot.turn);
    });
}

Shape Drips(int seed, int count, double width, double longest) {
    const double pitch = width / count;
    return Repeat(count, [=](int i) {
        // Even drips are short and odd ones long. Keep `longest` above about 1.7 times the pitch,
        // or the shortest drip could end before its flare does.
        const double length =
            longest * (i % 2 == 0 ? Random(seed, i, 0.2, 0.55) : Random(seed, i, 0.5, 1));
        const double neck = pitch * Random(seed + 1, i, 0.16, 0.28);
        const double flare = pitch / 2 - neck;
        const Curve side = Joined(
            Sample(16, [=](double t) { return Point(pitch / 2, flare) + Polar(flare, -90 * t); }),
            Sample(24, [=](double t) {
                return Point(neck * (1.12 - 0.12 * Cos(180 * t)), std::lerp(flare, length, t));
            }));
        // The neck widens to 1.24 times its width at the tip, the radius of the drop, so the two
        // join smoothly. The top reaches 2 above zero to overlap whatever it hangs from.
        const Shape half = Polygon(Joined(side, {{0, length}, {0, -2}, {pitch / 2, -2}}));
        return (Mirrored(half) + Circle(0, length, 1.24 * neck))
            .At(pitch * (i + 0.5) - width / 2, 0);
    });
}

Artwork Watercolour(const Shape& shape, int seed) {
    constexpr Tone kGlaze{1, 0.11};
    const Shape pool = Rough(shape.Merged(), seed, 5, 20);
    // The shape must have at least one outline, because the first one is traced for the darker
    // rim.
    Artwork wash{{pool, {1, 0.5}}, {Rule(Closed(pool.Outlines().front()), 1.2), kMist}};
    for (int glaze = 0; glaze < 7; ++glaze) {
        const Shape stain = Islands(116, 3, [=](Point p) {
            // The rising 0.16 * glaze lets later glazes cover more of the pool. They share the
            // broad noise but differ in the fine one, so their edges spread around common centres.
            return Noise(seed, p.x() / 80, p.y() / 80) +
                   0.7 * Turbulence(seed + 5 * glaze, p.x() / 36, p.y() / 36) + 0.16 * glaze - 0.45;
        });
        wash = wash.With(pool & stain, kGlaze);
    }
    return wash;
}

}  // namespace vorda::art
