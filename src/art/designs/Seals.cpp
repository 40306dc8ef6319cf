/*
 * Builds seals, rosettes and medals, mostly by repeating a part around the centre and cutting
 * rings, stars or words out of a solid face. Single-tone designs are one shape, where the order of
 * sums and differences decides what survives. Shaded ones are lists of coats painted from the
 * bottom up. Seals() hands out the table that names them all.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

Artwork Beribboned(const Shape& face, double y) {
    const Artwork banner = Banner(170, 40, 12).At(0, y);
    // The gap is cut at the banner's own height y and is slightly larger, 178 by 49 against 170 by
    // 40, so a clear margin parts the face from the ribbon.
    return Artwork(face - Box(178, 49).At(0, y)).Under(banner);
}

Artwork Rosette() {
    const Shape frill = Scallop(18, 66);
    return {{Tails(128, 42, 20), kShade}, {frill}, {Ring(48, 5), kShade}};
}

Artwork PeelingDot() {
    // Everything below y 66 is treated as peeled away. The second circle is centred at 132, twice
    // 66, which makes it the dot's mirror image in that line, and clipping it leaves just the
    // folded flap. The whole is turned afterwards, so the fold can be worked out on a level line.
    const Shape kept = Rect(-110, -110, 110, 66);
    return Artwork{{Circle(100) & kept}, {Circle(0, 132, 100) & kept, kShade}}.Turned(-45);
}

Artwork NeckMedal() {
    const Shape strap = Path("M-62 -140 H-22 L22 -52 H-18 Z");
    // The mirrored strap lies beneath in a deeper tone, so the straps read as crossing; the disc
    // then hides their lower ends.
    return {{strap.Scaled(-1, 1), kDeep},
            {strap, kShade},
            {Circle(60)},
            {Ring(50, 3) + FiveStar(36), kShade}};
}

Artwork PleatedRosette() {
    return {{Tails(150, 34, 13), kDeep}, {Tails(166, 34, 0), kShade}, {Star(24, 72, 66)},
            {Rays(12, 66), kShade},      {Circle(46), kDeep},         {Circle(42)}};
}

Artwork WaxSeal() {
    // The light disc sits off-centre by (2, 3), about 3.6 units, and is 4 smaller in radius, so it
    // stays inside the deep one and leaves an uneven rim like a pressed hollow. The deep crown, 3
    // right and 3 down of the top one, acts as its shadow.
    return {{Wobbly(Ripple(9, 94, 3), 6, 8)},
            {Circle(70), kDeep},
            {Circle(2, 3, 66), kLight},
            {Crown(42).At(3, 2), kDeep},
            {Crown(42).At(0, -1)}};
}

Artwork Premium() {
    // The crown is cut once the disc is in place, and the lettering follows so the cut cannot
    // touch it. A half turn takes the stars from the top to the bottom, facing the word.
    return Ring(100, 5) + Circle(54) - Crown(34).At(0, -2) + CircledWord("PREMIUM", 22, 75) +
           Fan(5, 84, FiveStar(12).At(0, -75)).Turned(180);
}

Artwork EcoLeaf() {
    const Shape leaf = Path("M-90 90 V0 C-90 -54 -54 -90 0 -90 H90 V0 C90 54 54 90 0 90 Z");
    return Lined(leaf) - FittedWord("ECO", 122, 48);
}

Artwork HotDeal() {
    return Flame(100) - FittedWord("HOT", 96, 38).At(0, 42);
}

Artwork Guarantee() {
    // Half of the 45-degree step puts edges where the corners were.
    const Shape octagon = Regular(8, 104).Turned(22.5);
    return Border(octagon, 13) + FittedWord("100%", 138, 46) +
           Reflected(Box(110, 4).At(0, -37) + Row(3, 28, FiveStar(10)).At(0, -58));
}

Artwork Guilloche() {
    // Ten ripples repeat every 36 degrees, so four copies 9 degrees apart divide that step evenly
    // and weave a regular mesh.
    return Repeat(4, [](int i) { return Border(Ripple(10, 84, 15), 2).Turned(9 * i); }) +
           Circle(64);
}

Artwork Crossbar() {
    // The box clears a band 58 high before the ribbon, 48 high, is added, leaving 5 units open
    // above and below it.
    return Ring(88, 5) + Circle(77) - Reflected(FiveStar(15).At(0, -52)) - Box(200, 58) +
           Swallowtail(216, 48, 14);
}

Artwork Radiant() {
    // Rays stand 20 degrees apart, so the extra turn of 10 sets each bead midway between two of
    // them.
    return Circle(56) + Around(18, Stroke("M0 -66 V-100", 5) + Circle(0, -74, 3.6).Turned(10));
}

Artwork ServiceMedal() {
    const Shape ribbon = Symmetric("M0 -136 H40 V-80 L12 -54");
    // The stripes are far taller than the ribbon and are trimmed to it, so they follow its tapered
    // end.
    return {{ribbon},
            {ribbon & Row(2, 36, Box(12, 300)), kDeep},
            {Ring(11, 4).At(0, -52) + Star(8, 54, 32).At(0, 4)},
            {Circle(0, 4, 15), kShade}};
}

Artwork Sheriff() {
    // The balls are centred at 88, the outer radius of the star, so they sit on its six tips.
    return {{Star(6, 88, 50) + Around(6, Circle(0, -88, 11))},
            {Ring(38, 4) + FiveStar(24), kShade}};
}

Artwork DoubleSquare() {
    return {{Box(146, 146, 8), kDeep}, {Lined(Box(146, 146, 8).Turned(45))}};
}

Artwork BackstagePass() {
    const Shape card = Box(104, 136, 12).At(0, 32) - Box(30, 7, 3.5).At(0, -22);
    // The clip goes on last: it spans y -56 to -22, covering the strap's end at -52 and reaching
    // the middle of the card's slot.
    return Artwork{{Mirrored(Path("M-52 -110 H-32 L9 -52 H-9 Z")), kShade},
                   {card - FittedWord("VIP", 76, 42).At(0, 26) - Rect(-52, 66, 52, 80)},
                   {Box(18, 34, 4).At(0, -39), kDeep}}
        .Turned(8);
}

// A row can return a bare shape or a full Artwork. In the cog, the teeth reach in to 76 and so
// overlap the disc of radius 86 that carries them.
constexpr Design kDesigns[] = {
    {"Sale burst", [] { return Star(16, 100, 80); }},
    {"Scalloped seal", [] { return Scallop(14, 100) - Ring(72, 3.5); }},
    {"Certificate seal", [] { return Star(36, 100, 90) - Ring(78, 6) - Ring(67, 2); }},
    {"Verified", [] { return Ripple(8, 92, 8) - Tick(46); }},
    {"Rosette", Rosette},
    {"Premium", Premium},
    {"Starred roundel",
     [] { return Circle(100) - Around(14, FiveStar(12).At(0, -81)) - Ring(63, 4); }},
    {"Seal with banner", [] { return Beribboned(Star(24, 94, 84) - Ring(74, 3), 0); }},
    {"Oval burst", [] { return Star(22, 100, 80).Scaled(1, 0.62).Turned(-12); }},
    {"Peeling dot", PeelingDot},
    {"Soft star", [] { return Lined(Rounded(Star(7, 112, 68), 22), 10); }},
    {"Medal", NeckMedal},
    {"Pleated rosette", PleatedRosette},
    {"Wax seal", WaxSeal},
    {"Laurel seal", [] { return Laurel(86) + Circle(56) - FiveStar(34); }},
    {"Percent", [] { return Rounded(Star(12, 104, 84), 8) - Word("%", 88, 0.17); }},
    {"New", [] { return (Star(10, 100, 72) - FittedWord("NEW", 112, 46)).Turned(-12); }},
    {"Eco leaf", EcoLeaf},
    {"Hot deal", HotDeal},
    {"Guarantee", Guarantee},
    {"Guilloche", Guilloche},
    {"Crossbar", Crossbar},
    {"Radiant", Radiant},
    {"Service medal", ServiceMedal},
    {"Sheriff", Sheriff},
    {"First place", [] { return Laurel(84) + Word("1", 96, 0.24).At(-4, -4); }},
    {"Double square", DoubleSquare},
    {"Cog seal", [] { return Circle(86) + Around(14, Box(21, 24, 3).At(0, -88)) - Ring(72, 16); }},
    {"Backstage pass", BackstagePass},
    {"Flower seal",
     [] { return Around(8, Leaf(104, 74)) - Around(8, Petal(24, 12).At(0, -60)) - Ring(52, 4); }},
};

}  // namespace

DesignTable Seals() {
    return kDesigns;
}

}  // namespace vorda::art
