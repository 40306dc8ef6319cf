/*
 * Composes patterns by placing transformed copies of a motif and summing them through Repeat,
 * which calls its function in index order. Sums keep overlapping outlines as they are. Random
 * layouts draw each property of a spot from a separate series, so one seed fixes the whole layout.
 * Arched and Waved bend a finished shape point by point instead.
 */
#include "art/kit/Repeats.h"

#include <algorithm>

#include <QtMath>

#include "art/kit/Primitives.h"
#include "art/kit/Random.h"

namespace vorda::art {
namespace {

Point RandomPoint(int seed, int index) {
    return {Random(seed, index, -100, 100), Random(seed + 1000, index, -100, 100)};
}

// The offsets of 1000, 2000 and 3000 keep y, size and turn independent of x, so seeds that differ
// by these amounts share numbers.
Spot SpotAt(Point at, int seed, int index) {
    return {at, Random(seed + 2000, index), Random(seed + 3000, index, 0, 360), index};
}

Shape Series(int count, Point step, const Shape& motif) {
    // Positions are centred on zero: 4 copies at a pitch of 10 stand at -15, -5, 5 and 15.
    return Repeat(count, [&](int i) { return motif.At(step * (i - (count - 1) / 2.0)); });
}

}  // namespace

Shape Repeat(int count, const std::function<Shape(int)>& part) {
    Shape shape;
    for (int i = 0; i < count; ++i) {
        shape += part(i);
    }
    return shape;
}

Shape Mirrored(const Shape& motif) {
    return motif + motif.Scaled(-1, 1);
}

Shape Reflected(const Shape& motif) {
    return motif + motif.Scaled(1, -1);
}

Shape Quartered(const Shape& motif) {
    return Reflected(Mirrored(motif));
}

Shape Mitred(const Shape& motif) {
    // Flipping x and then turning by -90 sends (x, y) to (y, x), which is the mirror image in the
    // diagonal.
    return motif + motif.Scaled(-1, 1).Turned(-90);
}

Shape Around(int count, const Shape& motif) {
    return Repeat(count, [&](int i) { return motif.Turned(360.0 * i / count); });
}

Shape Fan(int count, double span, const Shape& motif) {
    // The first and last copies sit on the ends of the span, hence count - 1, and at least two are
    // needed. Five over 80 degrees stand at -40, -20, 0, 20 and 40.
    return Repeat(count, [&](int i) { return motif.Turned(span * i / (count - 1) - span / 2); });
}

Shape Row(int count, double pitch, const Shape& motif) {
    return Series(count, {pitch, 0}, motif);
}

Shape Column(int count, double pitch, const Shape& motif) {
    return Series(count, {0, pitch}, motif);
}

Shape Grid(int columns, int rows, double pitch, const Shape& motif) {
    return Column(rows, pitch, Row(columns, pitch, motif));
}

Shape Staggered(int columns, int rows, Point pitch, const Shape& motif) {
    return Repeat(rows, [&](int row) {
        // Row centres itself, so a row one copy shorter shifts by half a pitch without further
        // work.
        return Row(columns - row % 2, pitch.x(), motif).At(0, pitch.y() * (row - (rows - 1) / 2.0));
    });
}

Shape Stripes(double pitch, double width, double degrees) {
    // The odd count puts one bar on the origin and others at least 150 out on both sides. A pitch
    // of 40 gives 9 bars, out to 160.
    return Column(2 * qCeil(150 / pitch) + 1, pitch, Box(320, width)).Turned(degrees);
}

Shape Rays(int count, double radius) {
    return Around(count, Sector(radius, -90.0 / count, 90.0 / count));
}

Shape Along(const Curve& curve, int count, const std::function<Shape(const Station&)>& part) {
    const Track track(curve);
    return Repeat(count, [&](int i) { return part(track.At(i / (count - 1.0))); });
}

Shape Edging(const Shape& shape, double pitch, const Shape& motif) {
    // Stations turn a motif's top along the curve, so a quarter turn back points it to the left,
    // which is outwards on clockwise outlines and into the opening on holes.
    const Shape sideways = motif.Turned(-90);
    Shape edging;
    for (const Curve& outline : shape.Outlines()) {
        const Track track(Closed(outline));
        // Rounding to a whole number spreads the copies without a gap at the seam: an edge of 103
        // at a pitch of 10 takes 10 copies 10.3 apart.
        const int count = qRound(track.Distance() / pitch);
        edging += Repeat(count, [&](int i) { return sideways.At(track.At((i + 0.5) / count)); });
    }
    return edging;
}

Shape Halftone(double pitch, const std::function<double(Point)>& strength) {
    const int reach = qFloor(200 / pitch);
    Shape dots;
    for (int row = -reach; row <= reach; ++row) {
        // Alternate rows start one half-pitch later, as on a chessboard. Nearest dots are then
        // about 0.707 pitches apart, so a radius of 0.354 pitches makes them touch at size 1.
        for (int column = -reach + (row + reach) % 2; column <= reach; column += 2) {
            const Point at = Point(column, row) * pitch / 2;
            if (const double size = std::min(strength(at), 1.2); size > 0.1) {
                dots += Circle(0.354 * pitch * size).At(at);
            }
        }
    }
    return dots;
}

Shape Scatter(int seed, int count, const SpotPart& part) {
    return Repeat(count, [&](int i) { return part(SpotAt(RandomPoint(seed, i), seed, i)); });
}

Shape Sprinkle(int seed, int count, const SpotPart& part) {
    constexpr int kCandidates = 60;
    std::vector<Point> taken;
    return Repeat(count, [&](int i) {
        Point best;
        double bestRoom = -1;
        for (int candidate = 0; candidate < kCandidates; ++candidate) {
            // Each part has its own block of 60 indices, such as 120 to 179 for part 2, and takes
            // the candidate farthest from the places already taken. Distances stay squared, as
            // only their order matters. The first part has no neighbours, so its first candidate
            // wins.
            const Point at = RandomPoint(seed, i * kCandidates + candidate);
            double room = 1e9;
            for (const Point& other : taken) {
                room = std::min(room, Point::dotProduct(at - other, at - other));
            }
            if (room > bestRoom) {
                best = at;
                bestRoom = room;
            }
        }
        taken.push_back(best);
        return part(SpotAt(best, seed, i));
    });
}

Shape Arched(const Shape& shape, double radius) {
    return shape.Warped([=](Point p) {
        // Dividing x by the radius gives an angle in radians, so lengths along y = 0 are kept and
        // the origin stays put. The radius must not be zero.
        return Polar(radius - p.y(), qRadiansToDegrees(p.x() / radius)) + Point(0, radius);
    });
}

Shape Waved(const Shape& shape, double amplitude, double wavelength) {
    return shape.Warped(
        [=](Point p) { return p + Point(0, amplitude * Sin(360 * p.x() / wavelength)); });
}

}  // namespace vorda::art
