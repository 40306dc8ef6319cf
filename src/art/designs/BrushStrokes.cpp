/*
 * Draws designs that look painted, chalked or inked. Most give a course, as path text or as a
 * computed curve, to Brushed along with brush settings and a number that varies from stroke to
 * stroke. Strokes are then added, cut, repeated or turned about the origin, and the table at the
 * end pairs each function with a name. Sizes need not match between designs, since the painter
 * fits every artwork to the same square.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

/// To and fro between two margins, working downwards.
Curve Scribble(int seed, int passes, double width, double height) {
    // Each pass is half a turn of the cosine, margin to margin, and gets 40 samples, so more
    // passes do not make the line coarser. The noise moves the margins a little from pass to pass.
    // The last term tilts the strokes: at a reach of 100 the right end sits 16 higher and the left
    // end 16 lower.
    return Sample(40 * passes, [=](double t) {
        const double swing = Cos(180 * passes * t);
        const double reach = width / 2 * (0.85 + 0.15 * Noise(seed, passes * t));
        return Point(reach * swing, height * (t - 0.5) - 0.16 * reach * swing);
    });
}

Artwork BroadStroke() {
    return Brushed("M-104 4 Q0 -8 116 0", {66, 0.25}, 1);
}

Artwork PaintedPatch() {
    return Brushed("M-96 -44 L100 -58 M104 -16 L-108 -2 M-100 42 L108 26 M90 62 L-84 72",
                   {50, 0.15}, 2);
}

Artwork DryStroke() {
    return Brushed("M-100 30 Q0 -16 110 -24", {56, 0.8}, 3);
}

Artwork Underline() {
    return Brushed("M-100 10 Q-10 -12 110 -4", {20, 0.25, 0.8}, 4);
}

Artwork OpenCircle() {
    return Brushed(Spiral(78, 84, 200, 550), {34, 0.55, 0.55}, 5);
}

Artwork PaintedDisc() {
    // The two ring strokes leave the middle open, and the solid circle closes it.
    return Brushed(Spiral(86, 64, 0, 560), {26, 0.75}, 6) +
           Brushed(Arc(50, 90, 520), {30, 0.4}, 16) + Circle(44);
}

Artwork ZigzagStroke() {
    return Brushed("M-96 20 L-16 -84 M-22 -78 L-62 66 M-66 62 L48 -82 M42 -76 L4 88 M0 82 L104 -44",
                   {36, 0.3}, 7);
}

Artwork WaveStroke() {
    return Brushed(Wave(220, 22, 1.2), {38, 0.4, 0.4}, 8);
}

Artwork Cross() {
    return Brushed("M-84 -88 Q0 -10 92 96 M88 -90 Q-10 -6 -92 98", {36, 0.45, 0.4}, 9);
}

Artwork TickStroke() {
    return Brushed("M-90 -6 Q-56 24 -26 84 M-44 78 Q10 -20 104 -88", {32, 0.3, 0.5}, 10);
}

Artwork HeartStroke() {
    return Brushed(
        "M2 -36 C-20 -104 -146 -60 -40 50 Q-20 72 12 96 M-4 -34 C30 -110 146 -50 40 50 Q20 70 "
        "-14 100",
        {22, 0.35, 0.4}, 11);
}

Artwork Arrow() {
    return Brushed("M-100 56 Q-40 -14 90 -20 M92 -14 L14 -78 M92 -28 L30 52", {22, 0.3, 0.3}, 12);
}

Artwork ThreeStripes() {
    return Brushed("M-96 -48 L106 -68 M-100 8 L96 -12 M-90 64 L110 44", {32, 0.5}, 13);
}

Artwork PaintedSquare() {
    return Brushed("M-100 -78 H106 M78 -100 V106 M100 78 H-106 M-78 100 V-106", {24, 0.35}, 14);
}

Artwork Rainbow() {
    // Radii of 90, 62 and 34, with 15, 24 and 33 as the last argument, so no two bands are brushed
    // from the same numbers.
    return Repeat(3, [](int i) {
        return Brushed(Arc(90 - 28 * i, -98, 104), {22, 0.35}, 15 + 9 * i);
    });
}

Artwork Swirl() {
    return Brushed(Spiral(12, 92, 0, 860), {22, 0.45, 0.2}, 16);
}

Artwork Highlighter() {
    // Two coats and not one joined shape: coats are painted one after the other, so the tint goes
    // on twice where the swipes overlap.
    return {{Rough(Box(196, 34).Slanted(0.3), 1, 1.4, 14).Turned(-2), kSheer},
            {Rough(Box(170, 30).Slanted(0.3), 5, 1.4, 14).Turned(2).At(6, 22), kSheer}};
}

Artwork Impasto() {
    // Smear and ridges share this course, so the ridges follow the bend of the paint under them.
    const Curve course = Trace("M-84 22 Q0 26 112 -40");
    const Shape smear = Brushed(course, {70, 0.2, 0.35}, 18) + Blob(3, 38, 1).At(-58, 20);
    const Shape ridges =
        Brushed(course, {52, 1.75, 0.35}, 19) + Swell(Arc(28, 190, 350), 5).At(-58, 20);
    // Clipping to the smear keeps the light ridges from hanging over its edge.
    return {{smear}, {ridges & smear, kLight}};
}

Artwork Roller() {
    return Brushed("M-46 -100 V104 M10 -84 V96 M58 -104 V70", {66, 0.3}, 71) - Grit(6, 900, 2.6);
}

Artwork Swoosh() {
    return Brushed("M70 -84 C-130 -50 -110 96 112 56", {48, 0.45, 0.9}, 20);
}

Artwork Snake() {
    return Brushed("M-80 -76 C120 -110 110 -24 0 -2 C-110 20 -120 104 96 72", {30, 0.4}, 21);
}

Artwork FanBrush() {
    // The turns run from -39 to 39 degrees in steps of 13, so the middle stroke stands upright.
    // Each stroke starts 14 from the pivot, which keeps the lower ends apart.
    return Repeat(7, [](int i) {
        return Brushed("M0 -14 V-150", {24, 0.9}, 22 + 7 * i).Turned(13 * i - 39);
    });
}

Artwork Dabs() {
    // An eighth of the spot's turn is used, so a full 360 would add only 45 degrees to the -50 and
    // the dabs lean much the same way. Turning comes before moving, so each dab turns on its own
    // spot.
    return Sprinkle(3, 14, [](const Spot& spot) {
        return Brushed("M-24 8 Q0 -4 28 -6", {22, 0.2, 0.3}, spot.index)
            .Turned(spot.turn / 8 - 50)
            .At(spot.at * 0.85);
    });
}

Artwork Plaid() {
    return Brushed("M-100 -32 L108 -42 M-104 42 L104 32 M-30 -100 L-44 108 M44 -102 L30 106",
                   {24, 0.6}, 24);
}

Artwork StarStroke() {
    // Steps of 144 degrees skip a point each time: 0 to 144, 144 to 288, and so on until the fifth
    // stroke ends back at the top. Strokes start at 102 and end at 108, so they do not meet
    // exactly at the tips.
    return Repeat(5, [](int i) {
        return Brushed({Polar(102, 144 * i), Polar(108, 144 * i + 144)}, {15, 0.3}, 25 + 6 * i);
    });
}

Artwork UprightSweep() {
    return Brushed("M0 104 V-120", {120, 0.75}, 26);
}

Artwork ChalkLoops() {
    return Chalked(Trace("M-98 50 C-20 50 -10 -60 -48 -56 S-70 56 -20 50 S50 -70 10 -66 S-6 "
                         "50 40 44 S100 -60 66 -56 S56 40 98 40"),
                   9, 4);
}

Artwork InkTangle() {
    return Stroke(Sample(900,
                         [](double t) {
                             // 4300 degrees is almost twelve turns, or about 5 degrees a sample.
                             // Three separate noises move the radius, x and y, so the loops drift
                             // instead of retracing one circle.
                             return Polar(58 + 26 * Noise(1, 14 * t), 4300 * t) +
                                    30 * Point(Noise(2, 13 * t), Noise(3, 13 * t));
                         }),
                  2.6);
}

constexpr Design kDesigns[] = {
    {"Broad stroke", BroadStroke},
    {"Painted patch", PaintedPatch},
    {"Dry stroke", DryStroke},
    {"Underline", Underline},
    {"Open circle", OpenCircle},
    {"Painted disc", PaintedDisc},
    {"Zigzag stroke", ZigzagStroke},
    {"Wave stroke", WaveStroke},
    {"Cross", Cross},
    {"Tick", TickStroke},
    {"Heart", HeartStroke},
    {"Arrow", Arrow},
    {"Three stripes", ThreeStripes},
    {"Painted square", PaintedSquare},
    {"Rainbow", Rainbow},
    {"Swirl", Swirl},
    {"Highlighter", Highlighter},
    {"Impasto", Impasto},
    {"Roller", Roller},
    {"Swoosh", Swoosh},
    {"Snake", Snake},
    {"Fan brush", FanBrush},
    {"Dabs", Dabs},
    {"Plaid", Plaid},
    {"Star", StarStroke},
    {"Upright sweep", UprightSweep},
    {"Marker scribble", [] { return Stroke(Scribble(3, 9, 200, 130), 11); }},
    {"Crayon shading", [] { return Chalked(Scribble(8, 9, 180, 150), 15, 2).Turned(-40); }},
    {"Chalk loops", ChalkLoops},
    {"Ink tangle", InkTangle},
};

}  // namespace

DesignTable BrushStrokes() {
    return kDesigns;
}

}  // namespace vorda::art
