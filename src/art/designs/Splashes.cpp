/*
 * Imitates paint, ink and spray with shapes scattered by seeded random numbers and noise. Each
 * part draws its length, size or angle from a seed and its own index, so changing a seed
 * rearranges a design. Different seeds serve different properties to keep them unrelated. Parts
 * are generally drawn upright or along a curve, then turned or moved into place, and the table
 * pairs the results with names.
 */
#include <cmath>

#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

/// A blot with `arms` runs of paint thrown out of it, each ending in a bead.
Shape Splat(int seed, int arms, double core, double bead) {
    const Shape runs = Repeat(arms, [=](int i) {
        // Odd runs get at most 0.4 of the thrust, so long and short ones alternate around the
        // blot.
        const double thrust = Random(seed, i) * (i % 2 == 0 ? 1 : 0.4);
        // With a core of 44, no thrust reaches 49.6 and full thrust 100, so a run ends outside the
        // core and no further than 100.
        const double reach = core + (100 - core) * (0.1 + 0.9 * thrust);
        const double head = bead * Random(seed + 1, i, 0.45, 1) * (0.6 + 0.7 * thrust);
        // The width factor is 1.95 at both ends and 0.45 halfway, which gives a run that flares
        // from the blot, thins and swells into its bead.
        const Shape run = Taper({{0, 0}, {0, -reach}},
                                [=](double t) { return head * (1.2 + 0.75 * Cos(360 * t)); });
        // Runs with little thrust also throw a loose drop beyond the bead; the others add an empty
        // shape.
        const Shape flung =
            thrust < 0.25 ? Petal(2.8 * head, 1.5 * head).At(0, -reach - 2.2 * head) : Shape();
        // The jitter is at most 0.3 of a step either way, so neighbours stay at least 0.4 of a
        // step apart and keep their order.
        return (run + Circle(0, -reach, head) + flung)
            .Turned(360 * (i + Random(seed + 2, i, -0.3, 0.3)) / arms);
    });
    // Growing and shrinking again fills the creases, as surface tension does.
    return Wobbly(Inset(Grown(runs + Blob(seed, core, 2), 4), 4), seed, 4);
}

Shape InkBurst(int seed) {
    const Shape needles = Repeat(70, [=](int i) {
        // Cubing favours short needles: a draw of 0.5 reaches about 53 and only a draw near 1
        // comes close to 104. Their bases at 30 are buried in the disc of radius 42.
        const double reach = 46 + 58 * std::pow(Random(seed, i), 3);
        return Polygon({{-4, -30}, {0, -reach}, {4, -30}}).Turned(Random(seed + 1, i, 0, 360));
    });
    return Rough(Circle(42), seed, 6, 12) + needles + Spattered(seed, 70, 100, 3.4);
}

Artwork Flick() {
    const Curve course = Trace("M-80 76 Q-30 -30 96 -84");
    return Swell("M-96 104 Q-70 40 -24 -6", 13) + Along(course, 70, [](const Station& station) {
               // Turns the station's fraction back into an index from 0 to 69, so that each drop
               // has its own random draws.
               const int i = qRound(69 * station.t);
               // Drops shrink along the stroke, from at most 10.9 at the start to 1.9 at the end,
               // while their sideways spread below grows from 5 to 35.
               const double size = 1 + 9 * (1.1 - station.t) * std::pow(Random(3, i), 3);
               return Ellipse(size, 1.5 * size)
                   .At(Random(4, i, -1, 1) * (5 + 30 * station.t), 0)
                   .At(station);
           });
}

Artwork Splash() {
    const Shape jets =
        Comet("M-4 60 C-10 10 -40 -30 -72 -22 M4 60 C12 0 40 -46 70 -44 M0 60 C2 0 -4 -40 -20 -70",
              30) +
        Comet("M-8 62 C-30 34 -60 22 -86 36 M8 62 C30 28 62 10 88 22", 19);
    return jets + Drop(13).Turned(200).At(24, -88) + Circle(-62, -64, 7) + Circle(98, -12, 5) +
           Ellipse(50, 9).At(0, 62);
}

Artwork DrippingStroke() {
    return Brushed("M-104 0 H112", {56, 0.1}, 31) + Drips(5, 7, 126, 84).At(-10, 22);
}

Artwork MinglingWashes() {
    return Watercolour(Circle(-34, -26, 62), 41).Under(Watercolour(Circle(36, 30, 58), 47));
}

Artwork ThreeSplats() {
    // Splat uses its seed and the two after it, so seeds four apart keep these three from sharing
    // draws.
    return Splat(21, 10, 48, 18).Scaled(0.66).At(-36, -34) +
           Splat(25, 8, 44, 20).Scaled(0.46).At(58, 24) +
           Splat(29, 7, 46, 22).Scaled(0.32).At(-20, 66);
}

Artwork Blot() {
    return Rough(Ripple(23, 70, 2.6), 7, 7, 13) + Rough(Circle(76, 66, 13), 3, 3, 8) +
           Circle(-80, -58, 6) + Circle(94, 38, 4);
}

Artwork ThrownPaint() {
    return (Splat(33, 14, 44, 7).Warped([](Point p) {
               // Stretches the right side and squeezes the left: x 100 goes to about 183 and -100
               // to about -77. The mapping would fold back on itself left of about -123, so wider
               // input needs other numbers.
               return Point(p.x() * (1.3 + p.x() / 190), p.y() * 0.6);
           }) +
            Spattered(7, 40, 60, 4).Scaled(1.5, 0.7).At(110, 0))
        .Turned(-32);
}

Artwork Spill() {
    const Shape pool = Blob(9, 76, 5).Scaled(1.15, 0.6);
    return pool - Swell("M-56 -8 Q-40 -26 -10 -24", 6) + Ellipse(15, 8).At(70, 52) +
           Ellipse(8, 4.5).At(40, 62) + Ellipse(10, 6).At(-78, -48);
}

Artwork CupRing() {
    const auto ring = [](int seed, double from, double to) {
        // The sine brings the width down to 0.6 at both ends of the arc and lets it swell between
        // them.
        return Taper(Arc(80, from, to), [=](double t) {
            return Sin(180 * t) * (8 + 7 * Turbulence(seed, 9 * t)) + 0.6;
        });
    };
    return {{ring(2, 100, 340).At(14, -9), kWash},
            {ring(5, 30, 400) + Blob(3, 7, 2).At(84, 70) + Circle(96, 52, 3)}};
}

Artwork SprayedLine() {
    const Curve course = Trace("M-78 30 C-40 -70 10 70 78 -30");
    return Stroke(course, 19) + Along(course, 36, [](const Station& station) {
               // Scaling the fraction by 300 gives the dabs different seeds; with one seed they
               // would repeat the same dots.
               return Sprayed(qRound(300 * station.t), 60, 30).At(station.at);
           });
}

Artwork SprayedRing() {
    return Ring(70, 15) +
           Repeat(40, [](int i) { return Sprayed(3 * i, 50, 25).At(Polar(62, 9 * i)); }) +
           Stroke("M-30 56 V104 M-14 62 V86 M36 52 V96", 4.5);
}

Artwork Sponged() {
    return Islands(104, 1.6, [](Point p) {
        // The fourth power takes away only about 0.06 at half of the 92 radius but a full 1 at the
        // radius itself, so the texture stays even inside and fades quickly near the rim.
        return Turbulence(8, p.x() / 6, p.y() / 6) + 0.36 - std::pow(Length(p) / 92, 4);
    });
}

Artwork Inkblot() {
    return Islands(104, 1.6, [](Point p) {
        // Using the absolute x gives both sides the same noise, which makes the blot symmetrical
        // about the vertical axis.
        return Turbulence(23, std::abs(p.x()) / 19, p.y() / 19) + 0.26 -
               std::pow(Length(p) / 98, 4);
    });
}

Artwork Drizzle() {
    const Curve course = Sample(700, [](double t) {
        // The angle covers 1900 degrees, a little over five loops, while the centre drifts from
        // -85 to 85. Noise varies only the loops' height.
        return Point(170 * t - 85 + 34 * Sin(1900 * t),
                     62 * Cos(1900 * t) * (0.7 + 0.5 * Noise(4, 8 * t)));
    });
    return Taper(course, [](double t) { return 4.4 + 3.4 * Noise(6, 30 * t); }) +
           Spattered(8, 26, 96, 6);
}

Artwork Handprint() {
    const Shape fingers = Stroke(
        "M-36 -6 L-58 -60 M-12 -18 L-20 -88 M14 -18 L20 -92 M36 -6 L54 -70 M44 50 L84 18", 20);
    const Shape palm = Box(92, 86, 38).At(0, 50) - Blob(4, 15, 1).At(4, 46);
    // The thumb starts inside the palm, so the parts are merged before roughening to give them one
    // outline there. The grit is cut last and so marks fingers and palm alike.
    return Rough((fingers + palm).Merged(), 3, 3, 10) - Grit(9, 1000, 3.2);
}

constexpr Design kDesigns[] = {
    {"Splat", [] { return Splat(2, 12, 44, 15) + Spattered(3, 14, 108, 6); }},
    {"Ink burst", [] { return InkBurst(4); }},
    {"Watercolour spot", [] { return Watercolour(Blob(5, 88, 1), 3); }},
    {"Watercolour band", [] { return Watercolour(Box(200, 74, 24), 12); }},
    {"Drips", [] { return Rect(-100, -36, 100, 0) + Drips(3, 7, 200, 140); }},
    {"Spatter", [] { return Spattered(6, 170, 100, 10); }},
    {"Spray spot", [] { return Sprayed(2, 2400, 100) + Rough(Circle(30), 2, 4, 4); }},
    {"Flick", Flick},
    {"Splash", Splash},
    {"Dripping disc", [] { return Rough(Circle(66), 2, 2.4, 14) + Drips(8, 4, 92, 84).At(0, 46); }},
    {"Dripping stroke", DrippingStroke},
    {"Watercolour square", [] { return Watercolour(Box(190, 190, 10), 22); }},
    {"Watercolour heart", [] { return Watercolour(Heart(100), 33); }},
    {"Mingling washes", MinglingWashes},
    {"Long-armed splat", [] { return Splat(12, 17, 27, 5); }},
    {"Three splats", ThreeSplats},
    {"Blot", Blot},
    {"Thrown paint", ThrownPaint},
    {"Spill", Spill},
    {"Cup ring", CupRing},
    {"Sprayed line", SprayedLine},
    {"Sprayed ring", SprayedRing},
    {"Sponged", Sponged},
    {"Inkblot", Inkblot},
    {"Drizzle", Drizzle},
    {"Handprint", Handprint},
};

}  // namespace

DesignTable Splashes() {
    return kDesigns;
}

}  // namespace vorda::art
