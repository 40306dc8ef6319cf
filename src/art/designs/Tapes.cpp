/*
 * Draws strips of sticky tape lying along the x axis, about 200 long. Three helpers supply the
 * outline with torn, serrated or snipped ends, and the designs print patterns on it, cut holes in
 * it or layer it with other pieces. Turning and moving come last in many designs, so that pattern
 * and strip travel together. Random detail is chosen by fixed seed numbers, which differ between
 * strips to keep their tears from matching. The closing table names the designs and the public
 * function returns it.
 */
#include <cmath>

#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

// A strip is 200 long. These are the ways in which its ends are parted from the roll.

Shape Torn(double width, int seed) {
    // The box is 20 longer than needed at either end, so the tear always has paper to remove. A
    // tear is first moved to 96 and then turned about the origin, which swings it to one end. The
    // second end uses seed + 7, so two strips whose seeds differ by 7 would share a tear.
    return Box(240, width) - Tear(seed, 13).At(0, 96).Turned(90) -
           Tear(seed + 7, 13).At(0, 96).Turned(-90);
}

Shape Serrated(double width) {
    // The diamonds are 10 high and 10 apart, so the teeth touch. Thirteen of them cover strips up
    // to 130 wide; a wider one would keep plain corners.
    return Box(200, width) - Mirrored(Column(13, 10, Diamond(6, 5)).At(100, 0));
}

Shape Snipped(double width) {
    // Both cuts lean the same way but by different amounts, 8 on the left and 10 on the right, as
    // scissors would leave them.
    return Polygon({{-92, -width / 2}, {100, -width / 2}, {90, width / 2}, {-100, width / 2}});
}

Artwork Crossed(const Shape& first, const Shape& second) {
    // Two layers and not one joined shape, so the overlap is painted twice.
    return {{first, kSheer}, {second, kSheer}};
}

Artwork ClearTape() {
    return Artwork{
        {Serrated(56), kWash},
        {Serrated(56) & (Box(22, 90) + Box(7, 90).At(22, 0)).Slanted(0.6).At(-36, 0), kWash}};
}

Artwork PolkaDots() {
    // The unnamed namespace keeps this function apart from the one of the same name among the
    // textures.
    return Printed(Torn(68, 3), Staggered(9, 3, {28, 21}, Circle(6.5)));
}

Artwork Gingham() {
    const Shape strip = Serrated(70);
    const Shape weft = Stripes(28, 14, 0);
    const Shape warp = Stripes(28, 14, 90);
    // Bands half as wide as their pitch leave equal stripes and gaps. The pale strip shows in the
    // gaps, one wash where a single band runs, and the last layer fills the squares where both
    // bands cross.
    return {{strip, kMist}, {strip & weft, kWash}, {strip & warp, kWash}, {strip & weft & warp}};
}

Artwork StarsTape() {
    return Printed(Snipped(72), Staggered(5, 2, {37, 30}, FiveStar(13)));
}

Artwork ChevronsTape() {
    return Printed(Box(200, 52) - Diamond(22, 26).At(-100, 0),
                   Row(6, 32, Rule("M-16 -34 L12 0 L-16 34", 10)).At(10, 0));
}

Artwork Creased() {
    // The wobbled strip is kept in a variable because the creases must be cropped to this same
    // uneven outline.
    const Shape strip = Wobbly(Torn(76, 12), 3, 2.5);
    return Marked(strip, Stripes(5, 1, 0), kLight)
        .With(
            strip &
                Swell("M-60 -42 Q-48 0 -20 30 M-52 -6 L-70 34 M30 -40 Q46 -10 40 42 M44 -4 L72 -24",
                      4),
            kShade);
}

Artwork OverlappingTape() {
    return Crossed(Torn(54, 23).Turned(-14).At(0, -14), Torn(54, 27).Turned(8).At(10, 20));
}

Artwork Peeling() {
    // The corner is cut along a line from (48, 32) to (112, -26), which passes x = 96 at -11.5.
    // The shaded flap closes along almost the same line, and the rectangle trims the torn end at
    // 96 to meet the flap's tip.
    return {{Torn(62, 5) - Path("M48 32 L112 -26 V32 Z") - Rect(96, -40, 120, 40)},
            {Path("M48 31 Q62 12 54 -16 Q80 -6 96 -12 Z"), kShade}};
}

Artwork ChequersTape() {
    return Printed(Box(200, 50), Staggered(7, 3, {33.4, 16.7}, Box(16.7, 16.7))).Turned(-12);
}

Artwork Argyle() {
    const Shape strip = Torn(84, 31);
    // Stripes 44 apart at 45 degrees cross the x axis every 44 * 1.414 = 62.2. Shifting the thin
    // lines by half of that, 31.1, runs them midway between the diamonds.
    return Marked(strip, Stripes(44, 16, 45) & Stripes(44, 16, -45))
        .With(strip & (Stripes(44, 2, 45) + Stripes(44, 2, -45)).At(31.1, 0), kDeep);
}

Artwork DaisiesTape() {
    return Printed(Torn(64, 35), Row(4, 46, Around(8, Petal(17, 9).At(0, -4)))).Turned(10);
}

Artwork VineTape() {
    return Printed(Serrated(66), Sprig({{-90, 0}, {70, 0}}, 6, Leaf(28, 12)));
}

Artwork LaceTape() {
    return Box(198, 30).At(0, -15) + Row(6, 33, Circle(0, 4, 16.5)) -
           Row(6, 33, Fan(3, 90, Petal(13, 6)).Turned(180).At(0, 2)) -
           Row(16, 12, Circle(0, -20, 3));
}

Artwork ScallopedTape() {
    return Box(200, 44) + Reflected(Row(10, 20, Circle(0, 22, 10))) -
           Reflected(Row(12, 16, Box(9, 3).At(0, 15)));
}

Artwork CautionTape() {
    return Marked(Torn(52, 41), FittedWord("CAUTION", 150, 27) + Reflected(Box(220, 3).At(0, 20)),
                  kInk)
        .Turned(14);
}

Artwork Measure() {
    // Small ticks stand 5 apart and long ones 25 apart. The numbers at -50, 0 and 50 therefore
    // fall on every second long tick.
    const Shape marks = Row(39, 5, Rect(-0.6, -24, 0.6, -14)) + Row(7, 25, Rect(-1, -24, 1, -3));
    return Marked(
        Box(200, 48),
        marks + Word("10", 14).At(-50, 10) + Word("15", 14).At(0, 10) + Word("20", 14).At(50, 10),
        kInk);
}

Artwork TerrazzoTape() {
    return Printed(Torn(88, 44), Sprinkle(3, 90, [](const Spot& s) {
                       return Speck(s.index, 4 + 7 * s.size).At(s.at);
                   }));
}

Artwork ZebraTape() {
    return Marked(Snipped(66),
                  Islands(102, 2,
                          [](Point p) {
                              // Angles are in degrees, so 15 per unit gives a stripe every 24
                              // units, and the noise bends the stripes by shifting the angle.
                              // Subtracting 0.2 leaves ink on about 44 percent of a wave; a larger
                              // value thins the stripes.
                              return Sin(15 * p.x() + 260 * Noise(2, p.x() / 40, p.y() / 26)) - 0.2;
                          }),
                  kInk);
}

Artwork FadingDots() {
    return Printed(Serrated(64), Halftone(14, [](Point p) {
                       // The value rises from 0 at x = -60 to 1 at x = 80. The limit of 40 lies
                       // past the strip's edge at 32, so dots can still run over the edge.
                       return std::abs(p.y()) < 40 ? (p.x() + 60) / 140 : 0;
                   }));
}

Artwork FilmStrip() {
    return Box(200, 76) - Row(3, 64, Box(56, 42, 3)) -
           Reflected(Row(14, 14, Box(7, 7, 1.5).At(0, 29.5)));
}

Artwork FourCorners() {
    // A strip shrinks to 84 long, moves up by 100 and only then turns about the origin, which
    // carries it to a corner. Turning before moving would stack all four at the top.
    return Repeat(
        4, [](int i) { return Torn(72, 50 + i).Scaled(0.42).At(0, -100).Turned(45 + 90 * i); });
}

Artwork Folded() {
    // The shaded middle goes below, and the half-turn copy made by Around starts exactly at its
    // other end, since (-52, -62) becomes (52, 62).
    return {{Path("M-52 -62 L-6 -62 L52 62 H6 Z"), kShade},
            {Around(2, Path("M-52 -62 H-6 L-62 58 L-70 46 L-82 50 L-88 38 L-100 40 Z"))}};
}

Artwork Plaster() {
    return Artwork{{Box(200, 62, 31) - Mirrored(Staggered(3, 3, {14, 13}, Circle(2.4)).At(64, 0))},
                   {Box(62, 46, 7), kShade}}
        .Turned(-35);
}

Artwork Roll() {
    // The strip's lower edge, 46 + 20 = 66, meets the foot of the roll, 8 + 58 = 66, so the tape
    // leaves it smoothly. The circle removes the part that would show through the hole.
    const Shape tail = (Serrated(40).At(0, 46) & Rect(-44, 0, 110, 100)) - Circle(-44, 8, 40);
    return {{tail, kSheer}, {Ring(58, 26).At(-44, 8)}, {Ring(35, 6).At(-44, 8), kShade}};
}

constexpr Design kDesigns[] = {
    {"Masking tape", [] { return Torn(62, 1); }},
    {"Clear tape", ClearTape},
    {"Candy stripes", [] { return Printed(Serrated(58), Stripes(22, 10, -50)); }},
    {"Polka dots", PolkaDots},
    {"Crossed strips", [] { return Crossed(Torn(48, 4).Turned(42), Torn(48, 9).Turned(-42)); }},
    {"Corner strip", [] { return Serrated(60).Turned(-45); }},
    {"Graph", [] { return Printed(Torn(78, 6), Stripes(15, 2, 0) + Stripes(15, 2, 90)); }},
    {"Gingham", Gingham},
    {"Hearts", [] { return Printed(Serrated(50), Row(5, 36, Heart(14))); }},
    {"Stars", StarsTape},
    {"Chevrons", ChevronsTape},
    {"Pinstripes", [] { return Printed(Torn(60, 14), Stripes(13, 5, 0).At(0, 6.5)); }},
    {"Short piece", [] { return Torn(124, 17).Turned(-6); }},
    {"Thin pair",
     [] { return Torn(26, 19).Turned(-5).At(-6, -24) + Serrated(26).Turned(3).At(6, 22); }},
    {"Cloth tape", Creased},
    {"Ripped lengthways", [] { return Snipped(84) - Tear(22, 17).Turned(-7).At(0, 14); }},
    {"Overlapping", OverlappingTape},
    {"Peeling", Peeling},
    {"Waves", [] { return Printed(Serrated(80), Column(4, 19, Stroke(Wave(220, 4.5, 6), 6))); }},
    {"Bunting", [] { return Printed(Snipped(54), Row(7, 32, Path("M-16 27 L0 -19 L16 27 Z"))); }},
    {"Chequers", ChequersTape},
    {"Harlequin", [] { return Marked(Torn(72, 33), Row(7, 34, Diamond(17, 36)), kDeep); }},
    {"Argyle", Argyle},
    {"Daisies", DaisiesTape},
    {"Vine", VineTape},
    {"Lace", LaceTape},
    {"Scalloped", ScallopedTape},
    {"Hazard",
     [] { return Marked(Torn(44, 38), Stripes(34, 17, 50) & Box(240, 34), kInk).Turned(-22); }},
    {"Caution", CautionTape},
    {"Fragile", [] { return Printed(Serrated(72), FittedWord("FRAGILE", 164, 44)); }},
    {"Measure", Measure},
    {"Embossed label",
     [] { return Printed(Swallowtail(200, 38, 9), Word("H E L L O", 22)).Turned(-7); }},
    {"Terrazzo", TerrazzoTape},
    {"Zebra", ZebraTape},
    {"Fading dots", FadingDots},
    {"Film strip", FilmStrip},
    {"Four corners", FourCorners},
    {"Folded", Folded},
    {"Plaster", Plaster},
    {"Roll", Roll},
};

}  // namespace

DesignTable Tapes() {
    return kDesigns;
}

}  // namespace vorda::art
