/*
 * Builds ornamental dividers, wreaths, flourishes and floral motifs, and publishes them as one
 * table. A handful of helpers supply recurring pieces such as scrolls and palmettes; the drawings
 * then repeat a piece by mirroring, by turning copies around the origin or by placing them along a
 * curve. No tones are named, so pieces that overlap are separated by cutting gaps. Additions and
 * subtractions run from left to right, which means a piece that must survive a cut has to be added
 * after it.
 */
#include <cmath>

#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

/// A stem that sweeps in from the left, at the origin, and rolls up `length` away.
Shape Scroll(double length) {
    // The path is drawn for a reach of about 100 and then scaled, so the stroke's weight shrinks
    // with its length: Scroll(52) is a little over half as heavy as the unscaled path.
    return Comet("M0 0 C30 4 46 22 72 22 C104 22 108 -20 82 -22 C66 -22 62 -4 78 -1", 10)
        .Scaled(length / 100);
}

/// A level line from `from` that thins away to nothing at `to`.
Shape Spike(double from, double to, double width) {
    // Nothing requires `to` to exceed `from`. Spike(42, 100, 3.4) starts with corners at y = -1.7
    // and 1.7 and meets in a point at x = 100.
    return Polygon({{from, -width / 2}, {to, 0}, {from, width / 2}});
}

// The base is at the origin and the figure grows upwards, so callers turn it first and then move
// its base into place. The curls are given for the right side only and are scaled together with
// the petal, thickness included.
Shape Palmette(double size) {
    return (Petal(100, 28) +
            Mirrored(Comet("M3 0 C8 -40 20 -72 42 -76 M6 0 C16 -30 40 -52 62 -46", 19) +
                     Comet("M8 2 C24 -16 52 -26 60 -12", 14)))
        .Scaled(size / 100);
}

// `growth` is drawn at the origin and lifted by 80 to sit on the ring before being copied around,
// so any turn that callers apply to it tilts it on the spot. A count of 18 puts one growth at
// every 20 degrees.
Shape Wreath(int count, const Shape& growth) {
    return Ring(81, 2.2) + Around(count, growth.At(0, -80));
}

Shape Berries() {
    return Stroke("M0 0 V-22 M0 -8 L-9 -17 M0 -8 L9 -17", 1.5) + Circle(0, -24, 4) +
           Mirrored(Circle(10, -18, 3.6));
}

// The smaller scroll is flipped by the negative y scale, so it curls to the opposite side of the
// line from the larger one.
Artwork ScrollDivider() {
    return Mirrored(Scroll(92).At(8, 0) + Scroll(52).Scaled(1, -1).At(8, -8)) +
           Petal(34, 13).At(0, -6) + Circle(0, 8, 4);
}

Artwork Swash() {
    return Calligraphy(
        Trace("M-100 10 C-70 -30 30 -44 34 -14 C36 14 -40 26 -36 0 C-30 -26 50 40 100 -10"), 7);
}

Artwork LeafDivider() {
    return Mirrored(Sprig({{10, 0}, {82, 0}}, 4, Leaf(24, 10))) + Circle(5);
}

// The two sprigs start 20 degrees either side of the bottom, which is at 180. The second arc runs
// backwards, from 160 to 60, so that both branches grow upwards.
Artwork FloralCrescent() {
    const Shape branch =
        Sprig(Arc(80, 200, 300), 5, Leaf(28, 13)) + Sprig(Arc(80, 160, 60), 5, Leaf(28, 13));
    const Shape flowers = Blossom(26).At(0, 80) + Mirrored(Blossom(17).At(Polar(80, 148)));
    // The order matters: the branches are cut back by the flowers grown by 2, and only then are
    // the flowers added. This leaves a thin clear margin around them; adding them before the cut
    // would erase them.
    return (branch + Stroke(Arc(80, -48, 48), 2.2) - Grown(flowers, 2) + flowers).Turned(35);
}

Artwork HeartDivider() {
    return Stroke(
        "M-100 18 C-60 4 -30 40 6 12 C44 -18 16 -50 0 -20 C-16 -50 -44 -18 -6 12 C30 40 60 4 "
        "100 18",
        3.6);
}

Artwork CrestFlourish() {
    return Palmette(62).At(0, -4) + Mirrored(Scroll(100).At(0, 4)) +
           Petal(30, 13).Turned(180).At(0, 12);
}

// Only one arm is drawn and passed to Mitred. The palmette and both circles are added outside it
// because they sit on the diagonal x = y, at (25, 25), (19, 19) and (2, 2), and belong to neither
// arm.
Artwork CornerFlourish() {
    const Shape scrolls = Comet(
        "M14 4 C60 -8 110 -6 116 26 C120 54 80 58 80 36 Q82 26 92 28 M96 2 C130 -4 150 26 178 18 "
        "C194 12 188 -4 176 2",
        10);
    return Mitred(scrolls + Leaf(32, 12).Turned(152).At(124, 6)) +
           Palmette(47).Turned(135).At(25, 25) + Circle(19, 19, 4) + Circle(2, 2, 7);
}

Artwork BerryWreath() {
    return Wreath(
        9, Berries().Turned(35) + Leaf(30, 9).Turned(128) + Leaf(26, 9).Turned(70).At(20, 2.5));
}

Artwork LoopedUnderline() {
    return Calligraphy(Trace("M-100 -40 C-20 -56 100 -56 84 -34 C70 -14 -74 -22 -62 -2 C-52 "
                             "14 52 -6 44 14 C38 28 -28 18 -20 34 Q-12 46 12 54"),
                       7);
}

Artwork StarDivider() {
    return Row(2, 52, FiveStar(10)) + FiveStar(17) + Mirrored(Column(2, 8, Spike(42, 100, 3.4)));
}

// The band spans y = 28.5 to 41.5. The petals end at 24 and the lower curls begin at 46, which
// leaves an equal gap of 4.5 above and below it.
Artwork FleurDeLis() {
    const Shape side = Path(
        "M12 24 C14 -40 84 -60 88 -8 C90 18 62 28 54 12 C70 0 40 -22 26 24 Z M12 46 H24 C28 62 40 "
        "64 48 58 C46 86 12 82 12 46");
    return Symmetric("M0 -100 C46 -50 12 -20 7 24") + Mirrored(side) + Box(66, 13, 6).At(0, 35) +
           Leaf(56, 20).Turned(180).At(0, 44);
}

// Twelve copies are 30 degrees apart, so the dots turned by 15 fall midway between the leaves.
Artwork Mandala() {
    const Shape outer = Around(12, Border(Leaf(56, 36), 3).At(0, -44) +
                                       Circle(0, -90, 4).Turned(15) + Petal(24, 10).At(0, -58));
    // The disc of 52 is cut out of the outer band first, then the ring and the inner rosette are
    // added. Adding them earlier would lose them to the cut.
    return outer - Circle(52) + Ring(53, 3) + Around(12, Petal(30, 14).At(0, -16)) + Circle(11);
}

Artwork DecoFan() {
    return Fan(9, 150, Symmetric("M0 -72 L7 -62 L1.5 -20")) + Sector(15, -90, 90) +
           Box(200, 3).At(0, 6) + Box(130, 3).At(0, 14) + Box(60, 3).At(0, 22);
}

Artwork ArrowDivider() {
    return Stroke("M-92 0 H80", 3) + Row(4, 10, Stroke("M-86 -14 L-72 0 L-86 14", 3)) +
           Symmetric("M0 -30 L13 0 L0 -6").Turned(90).At(76, 0) + Row(3, 13, Diamond(5, 8));
}

// Stem and leaves are given the same wave, and must stay that way for the leaves to sit on the
// line. If the nine stations are spread evenly from t = 0 to 1, each step turns the cosine by 1440
// / 8 = 180 degrees, so the leaves lean by 50 and -50 in turn.
Artwork Vine() {
    return Stroke(Wave(200, 12, 1.5), 3) + Along(Wave(200, 12, 1.5), 9, [](const Station& s) {
               return Leaf(32, 17).Turned(50 * Cos(1440 * s.t)).At(s);
           });
}

Artwork PalmetteOrnament() {
    return Palmette(130) + Mirrored(Comet("M0 14 C30 4 76 4 72 30 C68 46 48 40 54 28", 11)) +
           Diamond(9, 14).At(0, 32);
}

Artwork Damask() {
    const Shape half = Palmette(62).At(0, -40) +
                       Mirrored(Comet("M2 -34 C20 -6 66 -48 72 -18 C74 -4 56 -2 56 -14", 9));
    return Reflected(half) + Sparkle(22) + Mirrored(Petal(26, 11).Turned(90).At(72, 0));
}

// The second arm is a half turn of the first, not a mirror image, which gives an S-shaped figure.
Artwork TwinScroll() {
    const Curve coil = Trace(
        "M0 0 C-16 -24 -34 -40 -58 -40 C-110 -40 -110 32 -62 32 C-28 32 -28 -14 -58 -14 C-72 -14 "
        "-76 2 -64 6");
    const Shape leaf = Leaf(40, 14).Turned(16).At(-12, -14);
    // The coil thins from 12 at the centre of the ornament to 3 at its inner end, where the circle
    // near (-62, 4) closes it off.
    return Around(2, Taper(coil, [](double t) { return 12 - 9 * t; }) + Circle(-62, 4, 7) + leaf) +
           Circle(6);
}

Artwork Fern() {
    const Curve stem = Trace("M-60 100 C-50 20 -10 -60 70 -96");
    return Stroke(stem, 2.6) + Along(stem, 17, [](const Station& station) {
               // Leaflets are longest a quarter of the way along: at t = 0.25 the sine is that of
               // 90 degrees and the length is 5 + 52 = 57. At the tip it falls to 5.
               const double length = 5 + 52 * Sin(120 * (1 - station.t));
               // An empty shape keeps the foot of the stem bare, since the callback has to return
               // something for each station.
               return station.t < 0.1
                          ? Shape()
                          : Mirrored(Leaf(length, 3 + 0.14 * length).Turned(70 - 36 * station.t))
                                .At(station);
           });
}

// The stalk runs from y = 0 to 96 and the ear is then raised by 56, so it reaches 40 below the
// origin. The fanned stalks therefore cross at the origin like a tied sheaf.
Artwork Wheat() {
    const Shape ear = Column(6, 17, Mirrored(Leaf(30, 13).Turned(32))).At(0, -40) +
                      Leaf(30, 12).At(0, -90) + Stroke("M0 0 V96", 3);
    return Fan(3, 56, ear.At(0, -56));
}

// Petals are cut back by the ones in front of them grown by 4, which leaves a gap where they would
// overlap. The front petal is left whole.
Artwork Lotus() {
    const Shape heart = Leaf(120, 58);
    const Shape inner = Mirrored(Leaf(112, 50).Turned(38));
    const Shape outer = Mirrored(Leaf(104, 40).Turned(76));
    return heart + (inner - Grown(heart, 4)) + (outer - Grown(inner, 4)) +
           Fan(3, 38, Circle(0, -134, 4.5));
}

Artwork HeartWreath() {
    return Mirrored(
        Sprig(Trace("M0 88 C50 50 96 10 92 -36 C86 -84 34 -86 16 -56"), 11, Leaf(22, 10)));
}

// Seven daisies are 360 / 7 = 51.4 degrees apart. The leaf pair gets an extra 25.7, half of that,
// to lie between two flowers.
Artwork DaisyChain() {
    return Around(7, Around(8, Petal(17, 10).At(0, -4)).At(0, -78) +
                         Fan(2, 70, Leaf(22, 10)).Turned(90).At(-8, -78).Turned(25.7));
}

// One loop is drawn from x = 0 to 92 and mirrored, so the three blossoms spaced 92 apart cover its
// ends and the middle. Beads grow from radius 2.6 at the ends of a loop to 5.2 halfway, and take
// only the station's position because a circle has no direction.
Artwork Swag() {
    const Shape drape =
        Along(Trace("M0 0 Q46 70 92 0"), 11,
              [](const Station& s) { return Circle(2.6 + 2.6 * Sin(180 * s.t)).At(s.at); }) +
        Swell("M0 0 Q46 40 92 0", 4);
    return Mirrored(drape) +
           Row(3, 92, Blossom(12) + Drop(10).At(0, 44) + Stroke("M0 10 V38", 1.6));
}

Artwork Pendants() {
    return Box(200, 3) + Repeat(5, [](int i) {
               // The lengths are 54, 92, 130, 92 and 54, symmetrical about the middle pendant at i
               // = 2.
               const double length = 130 - 38 * std::abs(i - 2);
               return (Rect(-1, 0, 1, length) + Circle(0, length / 2, 4) +
                       Sparkle(20).At(0, length + 10))
                   .At(42 * i - 84, 0);
           });
}

Artwork WaveBorder() {
    return Row(5, 40, Stroke("M-22 16 C0 16 -12 -16 8 -16 C22 -16 22 2 10 2 Q3 1 6 -5", 4.5)) +
           Reflected(Box(204, 3).At(-1, 26));
}

// The bites are taken from the side facing the full moon. The nearer crescent is 18 - 6 = 12 wide
// at its thickest and the farther one 14 - 8 = 6, so the moon wanes outwards.
Artwork MoonPhases() {
    return Circle(22) +
           Mirrored((Circle(18) - Circle(-11, 0, 17)).At(38, 0) +
                    (Circle(14) - Circle(-6, 0, 14)).At(66, 0) + Sparkle(10).At(93, 0)) +
           Reflected(Fan(5, 80, Stroke("M0 -29 V-42", 2)));
}

Artwork ScrollMedallion() {
    return Around(4, Mirrored(Comet("M0 -12 C4 -50 44 -54 36 -78 C30 -94 10 -86 16 -72", 9)) +
                         Petal(24, 10).At(0, -78) + Leaf(52, 15).At(0, -34).Turned(45)) +
           Ring(13, 4);
}

Artwork Knot() {
    // Two circular motions in opposite directions, one turn and two turns, are added together.
    // Both finish whole turns, so the cord closes. They line up at t = 0, 1/3 and 2/3, where the
    // radius peaks at 36 + 62 = 98 and forms the three lobes.
    const Curve cord =
        Sample(300, [](double t) { return Polar(36, 360 * t) + Polar(62, -720 * t); });
    const Shape band = Stroke(cord, 15);
    // The ring is cut by the band grown by 3, so the band appears to pass in front of it. Removing
    // the 4 wide core leaves two strands, each (15 - 4) / 2 = 5.5 wide.
    return Ring(75, 7) - Grown(band, 3) + (band - Stroke(cord, 4));
}

Artwork Paisley() {
    const Shape body = Path(
        "M0 100 C-72 100 -80 14 -30 -26 C0 -48 16 -70 -8 -98 C50 -84 76 -20 68 30 C62 72 36 100 0 "
        "100");
    return Border(body, 4) + Edging(Grown(body, 7), 12, Circle(3.2)) +
           (Inset(body, 11) - Around(8, Petal(28, 14).At(0, -7)).At(0, 42) -
            Petal(44, 13).Turned(14).At(22, 0));
}

Artwork Feather() {
    const Shape vane = Path("M0 66 C-44 30 -34 -56 6 -110 C44 -50 40 26 0 66") -
                       Path(
                           "M40 -44 L6 -12 L40 -34 Z M-40 -14 L-4 16 L-40 -4 Z M40 6 L5 36 L40 15 "
                           "Z M-30 -62 L-2 -36 L-34 -54 Z");
    return (vane ^ Swell("M4 -84 Q-2 20 2 112", 5)).Turned(35);
}

// The small fan is opened at the origin and then lifted to y = -44, the tip of its stalk, before
// the whole spoke is repeated 14 times.
Artwork Dandelion() {
    return Around(14,
                  Stroke("M0 -8 V-44", 1.5) + Fan(5, 100, Stroke("M0 0 V-14", 1.4)).At(0, -44)) +
           Circle(8) + Swell("M0 0 Q-6 80 14 140", 4) + Leaf(56, 16).Turned(44).At(6, 112);
}

Artwork FolkStar() {
    return Around(4, Mirrored(Path("M3 -8 V-58 L36 -92 V-41 Z")) + Diamond(11, 11).At(0, -88) +
                         Box(18, 18).At(58, -58));
}

// Short drawings are written in place, and some lean on the helpers above: the Leaf wreath passes
// Wreath a pair of leaves turned 55 and 135 degrees, so they splay to either side of the outward
// direction.
constexpr Design kDesigns[] = {
    {"Laurel", [] { return Laurel(100); }},
    {"Diamond divider",
     [] { return Mirrored(Spike(30, 100, 4) + Diamond(6, 6).At(21, 0)) + Diamond(12, 16); }},
    {"Scroll divider", ScrollDivider},
    {"Leaf wreath", [] { return Wreath(18, Leaf(28, 12).Turned(55) + Leaf(26, 11).Turned(135)); }},
    {"Swash", Swash},
    {"Branch", [] { return Sprig(Trace("M-80 84 Q-30 10 56 -56"), 5, Leaf(56, 24)); }},
    {"Leaf divider", LeafDivider},
    {"Floral crescent", FloralCrescent},
    {"Heart divider", HeartDivider},
    {"Crest flourish", CrestFlourish},
    {"Corner flourish", CornerFlourish},
    {"Berry wreath", BerryWreath},
    {"Looped underline", LoopedUnderline},
    {"Star divider", StarDivider},
    {"Fleur-de-lis", FleurDeLis},
    {"Mandala", Mandala},
    {"Deco fan", DecoFan},
    {"Arrow divider", ArrowDivider},
    {"Vine", Vine},
    {"Loop border", [] { return Calligraphy(Loops(200, 19, 6), 5.5); }},
    {"Palmette", PalmetteOrnament},
    {"Damask", Damask},
    {"Twin scroll", TwinScroll},
    {"Fern", Fern},
    {"Eucalyptus", [] { return Sprig(Trace("M10 100 Q-16 10 6 -76"), 4, Petal(40, 33), 64); }},
    {"Wheat", Wheat},
    {"Lotus", Lotus},
    {"Heart wreath", HeartWreath},
    {"Daisy chain", DaisyChain},
    {"Swag", Swag},
    {"Pendants", Pendants},
    {"Wave border", WaveBorder},
    {"Plait",
     [] { return Reflected(Stroke(Wave(200, 15, 3), 3.4)) + Row(6, 33.3, Diamond(5, 6)); }},
    {"Moon phases", MoonPhases},
    {"Scroll medallion", ScrollMedallion},
    {"Trefoil knot", Knot},
    {"Paisley", Paisley},
    {"Feather", Feather},
    {"Dandelion", Dandelion},
    {"Folk star", FolkStar},
};

}  // namespace

DesignTable Ornaments() {
    return kDesigns;
}

}  // namespace vorda::art
