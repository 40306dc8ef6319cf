/*
 * Fills a square of about 200 by 200 with repeating or random patterns. Regular ones come from
 * rows, grids and staggered copies, often made too large and cropped by Swatch. Organic ones
 * either scatter small shapes or outline the places where a height function is above zero, with
 * Terrain as the shared source of uneven ground. Randomness is driven by seed and index, so a
 * helper that needs several series uses neighbouring seeds, and callers must leave room between
 * theirs. The table at the end is the only route from outside to these designs.
 */
#include <algorithm>
#include <cmath>

#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

Shape Swatch(const Shape& pattern) {
    return pattern & Box(200, 200);
}

/// The parts of a swatch where `height` is above zero.
Shape Mapped(double cell, const std::function<double(Point)>& height) {
    // The field is asked for at 103, just past the crop at 100, so outlines that close at its rim
    // are trimmed off.
    return Swatch(Islands(103, cell, height));
}

double Terrain(int seed, Point p, double hillSize) {
    // The factors 0.8 and 0.6 rotate the point without scaling it, since 0.64 + 0.36 = 1. This
    // keeps the large hills from lining up with the finer layer, which has 1.7 times the frequency
    // and 0.4 of the weight. Seeds `seed` and `seed + 1` are both used, and `hillSize` must not be
    // zero.
    const Point q = p / hillSize;
    return Noise(seed, 0.8 * q.x() + 0.6 * q.y(), 0.8 * q.y() - 0.6 * q.x()) +
           0.4 * Noise(seed + 1, 1.7 * q.x(), 1.7 * q.y());
}

/// Grains that survive with the chance that `density` gives for their place.
Shape Stipple(int seed, int count, const std::function<double(Point)>& density) {
    return Scatter(seed, count, [&](const Spot& spot) {
        // The spot's angle serves as its random number, because the speck isn't turned by it. An
        // angle of 90 gives 0.25, so that grain stays at density 0.3 and goes at 0.2. Densities of
        // zero or less drop the grain.
        return spot.turn / 360 < density(spot.at) ? Speck(spot.index, 0.8 + spot.size).At(spot.at)
                                                  : Shape();
    });
}

Shape PenHatch(int seed, int lines, double degrees) {
    const Shape level = Repeat(lines, [=](int i) {
        // Lines are spread over -90 to 90 and fill a circle of radius 100, with `reach` as half
        // the chord at that height. For 13 lines the first has y = -83.1 and reach = 55.7. Since y
        // stays within 90, the root is never taken of a negative number.
        const double y = 180.0 * (i + 0.5) / lines - 90;
        const double reach = std::sqrt(100 * 100 - y * y);
        // An end can overshoot the circle by 8 or stop 14 short, and the right end also drifts up
        // or down by 3. Three seeds are used here, so layers drawn together need seeds at least 3
        // apart, such as the 6 and 9 of the cross-hatch.
        const Curve line{{-reach + Random(seed, i, -8, 14), y},
                         {reach - Random(seed + 1, i, -8, 14), y + Random(seed + 2, i, -3, 3)}};
        return Swell(line, 4);
    });
    return level.Turned(degrees);
}

/// A tile in each cell of a square, each in one of its first `turns` quarter turns.
Shape Shuffled(int seed, int side, int turns, const Shape& tile) {
    const double pitch = 200.0 / side;
    return Repeat(side * side, [&](int i) {
        const int row = i / side;
        // The tile turns about its own centre before it moves, so it must be drawn around the
        // origin with a half side of 100 / side. With side 6, tile 8 is in row 1, column 2, and
        // lands at (-16.67, -50). With four turns, a random 0.6 gives floor(2.4) = 2 quarter
        // turns.
        return tile.Turned(90 * std::floor(turns * Random(seed, i)))
            .At(pitch * (i % side + 0.5) - 100, pitch * (row + 0.5) - 100);
    });
}

Artwork PolkaDots() {
    return Staggered(5, 9, {44, 22}, Circle(10));
}

Artwork Chequerboard() {
    // The shift of half a square, 16.67, lines the squares up with the crop, so none is cut to a
    // sliver.
    return Swatch(Staggered(4, 7, {66.67, 33.33}, Box(33.33, 33.33)).At(16.67, 16.67));
}

Artwork CrossHatch() {
    return {{PenHatch(6, 13, -35)}, {PenHatch(9, 13, 50)}};
}

Artwork Grunge() {
    return Mapped(1.5, [](Point p) {
        return Turbulence(5, p.x() / 9, p.y() / 9) + 0.45 * Terrain(2, p, 60) - 0.22;
    });
}

Artwork GrainyCorner() {
    return Stipple(4, 7000, [](Point p) {
        // Density falls from 1 in the lower left corner to 0.33 at a distance of 105 and 0 at 210.
        // The max is needed because a negative number raised to 1.6 is not a number.
        return std::pow(std::max(0.0, 1 - Length(p - Point(-100, 100)) / 210), 1.6);
    });
}

Artwork Contours() {
    return Swatch(Repeat(9, [](int level) {
        // Level i outlines the ground above 0.8 - 0.2 * i, so nine levels step from 0.8 down to
        // -0.8. The field extends to 108 so that the borders along its rim fall outside the crop;
        // otherwise they would draw a frame.
        return Border(
            Islands(108, 3, [=](Point p) { return Terrain(14, p, 74) + 0.2 * level - 0.8; }), 2.2);
    }));
}

Artwork Terrazzo() {
    return Sprinkle(4, 100, [](const Spot& s) {
        return Speck(s.index, s.index < 24 ? 12 + 7 * s.size : 3 + 3 * s.size).At(s.at);
    });
}

Artwork Doodles() {
    const Shape doodles[] = {Ring(10, 4), Stroke(Wave(30, 4, 2), 4), Border(Regular(3, 13), 3.5),
                             Plus(9, 4), Circle(4.5)};
    // The 5 must match the length of the array, or an index could run past its end.
    return Sprinkle(7, 40, [&](const Spot& spot) { return spot.Place(doodles[spot.index % 5]); });
}

Artwork FadingBars() {
    // Bars thin from 16 to 1.5 as they go down from y = 0. From bar number 12 on, the thickness
    // would be negative.
    return Repeat(11, [](int i) { return Rect(-100, 19.8 * i, 100, 19.8 * i + 16 - 1.45 * i); });
}

Artwork Honeycomb() {
    // A hexagon of radius 25 is 43.3 across its flat sides but the pitch is 40, so neighbours
    // overlap by 3.3 and share one wall of about 3.4. The row pitch is 40 * 0.866 = 34.64.
    return Staggered(5, 5, {40, 34.64}, Border(Regular(6, 25), 3.4));
}

Artwork Bricks() {
    return Swatch(Staggered(5, 8, {51, 25.6}, Box(46, 21, 1.5)));
}

Artwork Scales() {
    return Swatch(Staggered(6, 10, {50, 25}, Stroke(Arc(25, 90, 270), 3.4)));
}

Artwork BasketWeave() {
    return Repeat(25, [](int i) {
        const int row = i / 5;
        // The odd number of columns makes the direction alternate down as well as across: tile 0
        // is level and tile 5, just below it, is upright. With an even number, whole columns would
        // face the same way.
        return Column(3, 12, Box(34, 6, 3)).Turned(90 * (i % 2)).At(40 * (i % 5), 40 * row);
    });
}

Artwork WoodGrain() {
    return Mapped(1.4, [](Point p) {
        // Grain lines lie 360 / 27 = 13.3 apart and bend with noise that is stretched along x.
        // Subtracting 0.45 inks only about a third of a wave.
        return Sin(27 * p.y() + 520 * Noise(3, p.x() / 110, p.y() / 42)) - 0.45;
    });
}

Artwork Marbling() {
    return Mapped(1.6, [](Point p) { return Sin(4 * (p.x() + p.y()) + 520 * Terrain(7, p, 80)); });
}

Artwork Leopard() {
    return Sprinkle(9, 34, [](const Spot& spot) {
        const double radius = 7 + 5 * spot.size;
        return spot.Place(
            Rough(Stroke(Arc(radius, 0, 130), 6.5) + Stroke(Arc(radius, 190, 290), 5.5), spot.index,
                  2.4, 9));
    });
}

Artwork CrazyPaving() {
    std::vector<Point> centres;
    for (int i = 0; i < 36; ++i) {
        const int row = i / 6;
        // Centres sit on a 6 by 6 grid 36 apart, shifted by up to 16 either way. Neighbours in a
        // row or column thus stay at least 4 apart, and no two centres coincide.
        centres.emplace_back(36 * (i % 6) + Random(1, i, -106, -74),
                             36 * row + Random(2, i, -106, -74));
    }
    return Repeat(36, [&](int i) {
        const Point centre = centres[static_cast<std::size_t>(i)];
        Shape beyond;
        for (const Point& other : centres) {
            if (other != centre && Length(other - centre) < 90) {
                // The rectangle covers everything towards the neighbour, starting 2 before the
                // line midway between the two centres. Both stones lose those 2, which leaves a
                // joint 4 wide. What remains of the circle is the ground nearest to this centre.
                beyond += Rect(-300, -300, 300, 2)
                              .Turned(Bearing(other - centre))
                              .At((centre + other) / 2);
            }
        }
        return Swatch(Circle(60).At(centre) - beyond);
    });
}

Artwork Scratches() {
    return Swatch(Scatter(6, 90, [](const Spot& spot) {
        // The first move brings the start of the arc near the origin, so the turn spins the
        // scratch almost in place before it goes to its spot. Dividing the turn by 4 limits
        // directions to a quarter circle, and squaring the size makes long scratches rare.
        return Swell(Arc(160, 0, 6 + 34 * spot.size * spot.size), 1 + 1.4 * spot.size)
            .At(-30, 160)
            .Turned(spot.turn / 4 - 80)
            .At(spot.at * 0.9);
    }));
}

Artwork Rain() {
    return Sprinkle(
        11, 80, [](const Spot& s) { return Box(3, 12 + 18 * s.size, 1.5).Turned(18).At(s.at); });
}

Artwork StarrySky() {
    return Sprinkle(13, 90, [](const Spot& s) {
        return (s.index < 18 ? Sparkle(8 + 9 * s.size) : Circle(1.2 + 1.6 * s.size)).At(s.at);
    });
}

Artwork Bubbles() {
    return Sprinkle(15, 56, [](const Spot& s) {
        // Radii shrink with the index, from 22.3 for the first bubble to 4.9 for the last.
        return Ring(62 / std::sqrt(s.index + 6.0) - 3, 2.6).At(s.at);
    });
}

Artwork Linen() {
    const auto threads = [](int seed) {
        return Repeat(30, [=](int i) {
            return Taper({{-100, 0}, {100, 0}},
                         [=](double t) { return 1.8 + 1.7 * Noise(seed, 9 * t, 3 * i); })
                .At(0, 6.7 * i - 97);
        });
    };
    return {{threads(1)}, {threads(2).Turned(90)}};
}

Artwork SwellingLines() {
    return Repeat(15, [](int i) {
        const double x = 14 * i - 98;
        return Taper(Subdivided({{x, -100}, {x, 100}}, 50), [=](double t) {
            // The width depends on the distance from the centre and runs from 12 there to 1 at
            // about 69. It never reaches the line pitch of 14, so lines can't touch.
            return 6.5 + 5.5 * Cos(2.6 * Length({x, 200 * t - 100}));
        });
    });
}

Artwork DissolvingPixels() {
    return Repeat(256, [](int i) {
        const int row = i / 16;
        // Column 0 is always kept, since the left side is at least 1, and column 15 never is. In
        // column 8 a pixel needs a random number above 0.5.
        return Random(6, i) * 14 + 1 > i % 16 ? Box(12.5, 12.5).At(12.5 * (i % 16), 12.5 * row)
                                              : Shape();
    });
}

Artwork TumblingBlocks() {
    const auto tiled = [](const Shape& face) { return Swatch(Staggered(6, 7, {52, 45}, face)); };
    // The diamond's lowest point is at the origin, so turning it by 120 degrees about that point
    // gives an adjoining side of the cube. The third side is left unpainted.
    const Shape top = Diamond(26, 15).At(0, -15);
    return {{tiled(top)}, {tiled(top.Turned(120)), kWash}};
}

// Tiles passed to Shuffled carry the half side of their own grid, such as 9.09 for 200 / 11 / 2.
// The maze and the winding paths ask for two turns only, because their tiles look the same after
// half a turn.
constexpr Design kDesigns[] = {
    {"Dot grid", [] { return Grid(8, 8, 26, Circle(4.5)); }},
    {"Diagonal hatch", [] { return Swatch(Stripes(14, 4, -45)); }},
    {"Halftone fade", [] { return Halftone(14, [](Point p) { return (p.y() + 112) / 190; }); }},
    {"Halftone spot",
     [] { return Halftone(13, [](Point p) { return 1.2 * (1 - Length(p) / 108); }); }},
    {"Grid", [] { return Row(9, 24.7, Box(2.4, 200)) + Column(9, 24.7, Box(200, 2.4)); }},
    {"Grain", [] { return Stipple(1, 1800, [](Point) { return 1; }); }},
    {"Polka dots", PolkaDots},
    {"Waves", [] { return Column(8, 25, Stroke(Wave(196, 6, 4), 6)); }},
    {"Chequerboard", Chequerboard},
    {"Pen hatch", [] { return PenHatch(3, 17, -50); }},
    {"Cross-hatch", CrossHatch},
    {"Grunge", Grunge},
    {"Grainy corner", GrainyCorner},
    {"Sunburst", [] { return Swatch(Rays(16, 150)); }},
    {"Zigzags", [] { return Swatch(Column(7, 36, Rule(Zigzag(250, 12, 10), 12))); }},
    {"Crosses", [] { return Grid(5, 5, 44, Plus(10, 4.5)); }},
    {"Contours", Contours},
    {"Sprinkles",
     [] { return Sprinkle(2, 75, [](const Spot& s) { return s.Place(Box(17, 5.5, 2.75)); }); }},
    {"Terrazzo", Terrazzo},
    {"Doodles", Doodles},
    {"Fading bars", FadingBars},
    {"Ripples",
     [] { return Swatch(Repeat(14, [](int i) { return Ring(20 + 20 * i, 8); }).At(-100, 100)); }},
    {"Honeycomb", Honeycomb},
    {"Bricks", Bricks},
    {"Scales", Scales},
    {"Herringbone",
     [] { return Swatch(Row(3, 68, Mirrored(Column(13, 19, Stroke("M4 0 L30 -22", 5))))); }},
    {"Basket weave", BasketWeave},
    {"Triangles", [] { return Shuffled(3, 6, 4, Path("M-16.67 -16.67 H16.67 L-16.67 16.67 Z")); }},
    {"Winding paths",
     [] { return Shuffled(5, 8, 2, Around(2, Stroke(Arc(12.5, 90, 180), 6).At(-12.5, -12.5))); }},
    {"Maze", [] { return Shuffled(8, 11, 2, Stroke("M-9.09 -9.09 L9.09 9.09", 4)); }},
    {"Wood grain", WoodGrain},
    {"Marbling", Marbling},
    {"Leopard", Leopard},
    {"Cow hide", [] { return Mapped(2, [](Point p) { return Terrain(25, p, 24) - 0.05; }); }},
    {"Crazy paving", CrazyPaving},
    {"Scratches", Scratches},
    {"Rain", Rain},
    {"Starry sky", StarrySky},
    {"Bubbles", Bubbles},
    {"Linen", Linen},
    {"Swelling lines", SwellingLines},
    {"Warped net",
     [] { return Wobbly(Row(11, 19, Box(2.4, 192)) + Column(11, 19, Box(192, 2.4)), 4, 11); }},
    {"Dissolving pixels", DissolvingPixels},
    {"Tumbling blocks", TumblingBlocks},
};

}  // namespace

DesignTable Textures() {
    return kDesigns;
}

}  // namespace vorda::art
