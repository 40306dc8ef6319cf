/*
 * Bends existing outlines and builds irregular new ones from seeded noise. Wobbly and Rough shift
 * the points of a shape they are given, while Blob, Speck and Tear draw their outline from
 * nothing. Grit scatters Specks, and Worn cuts Grit out of a Rough shape.
 */
#include "art/kit/Weathering.h"

#include "art/kit/Primitives.h"
#include "art/kit/Random.h"
#include "art/kit/Repeats.h"

namespace vorda::art {

Shape Wobbly(const Shape& shape, int seed, double amount) {
    return shape.Warped([=](Point p) {
        const Point q = p / 45;
        // The seed 50 higher gives the vertical shift noise of its own; with one seed for both,
        // points would only move along a diagonal.
        return p + amount * Point(Noise(seed, q.x(), q.y()), Noise(seed + 50, q.x(), q.y()));
    });
}

Shape Rough(const Shape& shape, int seed, double amount, double grain) {
    const auto shake = [=](Point p) {
        const Point q = p / grain;
        return p +
               amount * Point(Turbulence(seed, q.x(), q.y()), Turbulence(seed + 50, q.x(), q.y()));
    };
    return shape.Warped(shake, 0.9);
}

Shape Blob(int seed, double radius, double unrest) {
    return Radial([=](double degrees) {
        double swell = 1;
        // An unrest of 3 adds waves of 2, 3, 4 and 5 bulges. Whole numbers of waves make the
        // outline meet itself at 360 degrees.
        for (int bulges = 2; bulges <= 2 + unrest; ++bulges) {
            swell += Random(seed, bulges, 0.04, 0.13) *
                     Sin(bulges * degrees + Random(seed + 1, bulges, 0, 360));
        }
        return radius * swell;
    });
}

Shape Speck(int seed, double radius) {
    Curve corners;
    for (int i = 0; i < 6; ++i) {
        // The shared turn, drawn at index 6 beyond the radii's 0 to 5, keeps the corners 60
        // degrees apart and in order.
        corners.push_back(Polar(radius * Random(seed, i, 0.5, 1.2), 60 * (i + Random(seed, 6))));
    }
    return Polygon(corners);
}

Shape Grit(int seed, int count, double largest) {
    return Scatter(seed, count, [=](const Spot& spot) {
        const double drift = 0.55 + 0.6 * Noise(seed, spot.at.x() / 34, spot.at.y() / 26);
        // Squaring favours small flecks: a spot size of 0.5 gives 0.4375 of the largest radius,
        // before drift.
        const double radius = largest * drift * (0.25 + 0.75 * spot.size * spot.size);
        return radius < 0.4 ? Shape() : Speck(spot.index, radius).At(spot.at);
    });
}

Shape Worn(const Shape& shape, int seed) {
    return Rough(shape.Merged(), seed, 0.7, 7) - Grit(seed, 1100, 2.3);
}

Shape Tear(int seed, double amount) {
    const Curve edge = Sample(420, [=](double t) {
        return Point(320 * t - 160, amount * Turbulence(seed, 11 * t) + 0.7 * Noise(seed, 190 * t));
    });
    // The edge ends on the right, so the right-hand corner comes first; swapped, the outline would
    // cross itself.
    return Polygon(Joined(edge, {{160, 300}, {-160, 300}}));
}

}  // namespace vorda::art
