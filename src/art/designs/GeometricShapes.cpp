/*
 * Builds basic geometric figures and publishes them as one table of named drawings. Simple figures
 * are made inside the table's lambdas, while the rest are functions defined before it because the
 * table names them. The y axis points down and angles run clockwise from straight up, which the
 * point order in Arch depends on. Many figures span about 200 units, but the origin is not always
 * their centre: Steps, for instance, runs from 0 to 200 on both axes.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

// The arc supplies the round top from left to right, so the two extra points must follow in the
// order bottom right, bottom left for the outline not to cross itself. The origin is the centre of
// the arc, not of the figure: Arch(150, 200) has radius 75, its crown at y = -75 and its foot at y
// = 125, which adds up to the requested 200. A height below half the width would put the foot
// above the arc's ends.
Shape Arch(double width, double height) {
    return Polygon(Joined(Arc(width / 2, -90, 90),
                          {{width / 2, height - width / 2}, {-width / 2, height - width / 2}}));
}

Artwork Puddle() {
    return Path(
        "M-20 -84 C20 -112 62 -84 56 -46 C52 -18 104 -14 98 30 C92 70 52 58 30 76 C-4 106 -50 "
        "98 -52 58 C-54 26 -100 30 -100 -14 C-100 -58 -52 -60 -20 -84");
}

Artwork CurvedArrow() {
    return Path("M100 -22 L24 -86 V-48 C-60 -44 -100 10 -100 84 C-72 26 -36 6 24 6 V44 Z");
}

Artwork LeafSquare() {
    return Path("M-100 100 V20 C-100 -50 -50 -100 20 -100 H100 V-20 C100 50 50 100 -20 100 Z");
}

// Five cuts grow thicker towards the bottom: heights 4, 6.4, 8.8, 11.2 and 13.6, centred at y =
// -2, 18, 38, 58 and 78. They are 220 wide so that they pass right through the disc, which is 200
// across.
Artwork SlicedDisc() {
    return Circle(100) - Repeat(5, [](int i) { return Box(220, 4 + 2.4 * i).At(0, 20 * i - 2); });
}

// The facets shade one side of each point of the large star. Their corner (18, -18) lies 18 times
// the square root of 2, or 25.46, from the centre, which is why the large star is given 25.46;
// change one and the shading no longer meets the notch.
Artwork CompassStar() {
    const Shape facets = Around(4, Path("M0 0 V-100 L18 -18 Z"));
    return {{Star(4, 72, 24).Turned(45), kLight}, {Star(4, 100, 25.46)}, {facets, kShade}};
}

// The two overlaid faces share the hexagon's corners and meet at the origin. Between them they
// cover the angles from 60 to 300, so the remaining part, from 300 through 0 to 60, stays in the
// base tone and reads as the top.
Artwork Cube() {
    return {{Regular(6, 100)},
            {Polygon({{0, 0}, Polar(100, 60), Polar(100, 120), Polar(100, 180)}), kDeep},
            {Polygon({{0, 0}, Polar(100, 180), Polar(100, 240), Polar(100, 300)}), kShade}};
}

// The body joins a box with an ellipse at each end, at y = -74 and 74. The shaded lid reuses the
// same ellipse at -74, so it fits the rounded top exactly.
Artwork Cylinder() {
    const Shape end = Ellipse(66, 26);
    return {{Box(132, 148) + Column(2, 148, end)}, {end.At(0, -74), kShade}};
}

Artwork Pyramid() {
    return {{Path("M0 -92 L100 48 L22 92 L-100 58 Z")}, {Path("M0 -92 L100 48 L22 92 Z"), kShade}};
}

// Labels are paired with callables, so a figure is built when its callable runs. Some entries rely
// on small overlaps or gaps. The Hourglass half has its tip at y = 4, past the centre, so that the
// reflected halves merge instead of touching at a point. The Circular arrow's arc stops at 365, or
// 5 degrees, and starts at 62, leaving room for the head at 12.
constexpr Design kDesigns[] = {
    {"Square", [] { return Box(200, 200); }},
    {"Circle", [] { return Circle(100); }},
    {"Rounded square", [] { return Box(200, 200, 48); }},
    {"Triangle", [] { return Regular(3, 100); }},
    {"Star", [] { return FiveStar(100); }},
    {"Heart", [] { return Heart(100); }},
    {"Diamond", [] { return Diamond(100, 100); }},
    {"Hexagon", [] { return Regular(6, 100); }},
    {"Pill", [] { return Box(200, 84, 42); }},
    {"Line", [] { return Box(200, 8); }},
    {"Ring", [] { return Ring(100, 16); }},
    {"Square outline", [] { return Border(Box(200, 200), 18); }},
    {"Arrow", [] { return Symmetric("M0 -100 L72 -16 H30 V100").Turned(90); }},
    {"Arch", [] { return Arch(150, 200); }},
    {"Semicircle", [] { return Sector(100, -90, 90); }},
    {"Quarter circle", [] { return Sector(200, 0, 90); }},
    {"Right triangle", [] { return Path("M0 0 L200 200 H0 Z"); }},
    {"Oval", [] { return Ellipse(100, 64); }},
    {"Pentagon", [] { return Regular(5, 100); }},
    {"Parallelogram", [] { return Box(150, 110).Slanted(0.45); }},
    {"Trapezium", [] { return Symmetric("M0 -62 H56 L100 62"); }},
    {"Plus", [] { return Plus(100, 66); }},
    {"Sparkle", [] { return Sparkle(100); }},
    {"Pebble", [] { return Blob(12, 100, 1).Scaled(1, 0.9); }},
    {"Puddle", Puddle},
    {"Triangle outline", [] { return Border(Regular(3, 110), 14); }},
    {"Heart outline", [] { return Border(Heart(100), 14); }},
    {"Star outline", [] { return Border(FiveStar(100), 10); }},
    {"Hexagon outline", [] { return Border(Regular(6, 100).Turned(30), 13); }},
    {"Pill outline", [] { return Border(Box(200, 84, 42), 8); }},
    {"Chevron", [] { return Path("M-72 -100 H-6 L72 0 L-6 100 H-72 L6 0 Z"); }},
    {"Triple chevron", [] { return Row(3, 58, Rule("M-26 -52 L20 0 L-26 52", 20)); }},
    {"Signpost", [] { return Path("M-100 -48 H54 L100 0 L54 48 H-100 Z"); }},
    {"Thin arrow", [] { return Stroke("M-100 0 H100 M58 -40 L100 0 L58 40", 11); }},
    {"Double arrow", [] { return Mirrored(Path("M0 -18 H46 V-50 L100 0 L46 50 V18 H0 Z")); }},
    {"Curved arrow", CurvedArrow},
    {"Circular arrow",
     [] { return Rule(Arc(78, 62, 365), 26) + Regular(3, 40).Turned(98).At(Polar(78, 12)); }},
    {"Cross", [] { return Stroke("M-80 -80 L80 80 M80 -80 L-80 80", 42); }},
    {"Tick", [] { return Tick(100); }},
    {"Wave", [] { return Stroke(Wave(200, 16, 3), 14); }},
    {"Zigzag", [] { return Rule(Zigzag(200, 24, 6), 16); }},
    {"Dotted line", [] { return Row(7, 30, Circle(9)); }},
    {"Rainbow",
     [] { return Repeat(3, [](int i) { return Rule(Arc(92 - 27 * i, -90, 90), 18); }); }},
    {"Target", [] { return Ring(100, 20) + Ring(60, 20) + Circle(20); }},
    {"Asterisk", [] { return Around(3, Box(42, 200)); }},
    {"Quatrefoil", [] { return Around(4, Circle(0, -52, 48)) + Circle(40); }},
    {"Four petals", [] { return Around(4, Leaf(140, 62)).Turned(45); }},
    {"Eight-pointed star", [] { return Star(8, 100, 58); }},
    {"Starburst", [] { return Star(14, 100, 34); }},
    {"Leaf square", LeafSquare},
    {"Pie", [] { return Sector(94, 90, 360) + Sector(94, 0, 90).At(12, -12); }},
    {"Stacked bowls", [] { return Column(3, 66, Sector(66, 90, 270)); }},
    {"Hourglass", [] { return Reflected(Path("M-80 -100 H80 L0 4 Z")); }},
    {"Pinwheel", [] { return Around(4, Sector(50, 0, 180).At(0, -50)); }},
    {"Steps", [] { return Path("M0 200 V150 H50 V100 H100 V50 H150 V0 H200 V200 Z"); }},
    {"Spiral", [] { return Stroke(Spiral(4, 96, 0, 1130), 14); }},
    {"Linked rings", [] { return Row(2, 74, Ring(63, 10)); }},
    {"Sliced disc", SlicedDisc},
    {"Compass star", CompassStar},
    {"Cube", Cube},
    {"Cylinder", Cylinder},
    {"Pyramid", Pyramid},
};

}  // namespace

// The array has static storage duration, so the result stays valid even if DesignTable merely
// refers to it.
DesignTable GeometricShapes() {
    return kDesigns;
}

}  // namespace vorda::art
