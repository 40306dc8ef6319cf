#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

Artwork Beribboned(const Shape& face, double y) {
    const Artwork banner = Banner(170, 40, 12).At(0, y);
    return Artwork(face - Box(178, 49).At(0, y)).Under(banner);
}

Artwork Rosette() {
    const Shape frill = Scallop(18, 66);
    return {{Tails(128, 42, 20), kShade}, {frill}, {Ring(48, 5), kShade}};
}

Artwork PeelingDot() {
    const Shape kept = Rect(-110, -110, 110, 66);
    return Artwork{{Circle(100) & kept}, {Circle(0, 132, 100) & kept, kShade}}.Turned(-45);
}

Artwork NeckMedal() {
    const Shape strap = Path("M-62 -140 H-22 L22 -52 H-18 Z");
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
    return {{Wobbly(Ripple(9, 94, 3), 6, 8)},
            {Circle(70), kDeep},
            {Circle(2, 3, 66), kLight},
            {Crown(42).At(3, 2), kDeep},
            {Crown(42).At(0, -1)}};
}

Artwork LayeredSun() {
    return Artwork{
        {Star(12, 100, 60).Turned(15), kShade}, {Star(12, 100, 60)}, {Ring(54, 4), kShade}};
}

Artwork BottleTop() {
    return {
        {Ripple(21, 96, 4)}, {Around(21, Petal(19, 11).At(0, -76)), kDeep}, {Ring(72, 3), kShade}};
}

Artwork Guilloche() {
    return Repeat(4, [](int i) { return Border(Ripple(10, 84, 15), 2).Turned(9 * i); }) +
           Circle(64);
}

Artwork Crossbar() {
    return Ring(88, 5) + Circle(77) - Reflected(FiveStar(15).At(0, -52)) - Box(200, 58) +
           Swallowtail(216, 48, 14);
}

Artwork Radiant() {
    return Circle(56) + Around(18, Stroke("M0 -66 V-100", 5) + Circle(0, -74, 3.6).Turned(10));
}

Artwork ServiceMedal() {
    const Shape ribbon = Symmetric("M0 -136 H40 V-80 L12 -54");
    return {{ribbon},
            {ribbon & Row(2, 36, Box(12, 300)), kDeep},
            {Ring(11, 4).At(0, -52) + Star(8, 54, 32).At(0, 4)},
            {Circle(0, 4, 15), kShade}};
}

Artwork Sheriff() {
    return {{Star(6, 88, 50) + Around(6, Circle(0, -88, 11))},
            {Ring(38, 4) + FiveStar(24), kShade}};
}

Artwork DoubleSquare() {
    return {{Box(146, 146, 8), kDeep}, {Lined(Box(146, 146, 8).Turned(45))}};
}

Artwork HangingSeal() {
    return {{Symmetric("M0 -100 H34 V110 L0 86"), kShade}, {Star(20, 66, 57) - Ring(48, 3)}};
}

constexpr Design kDesigns[] = {
    {"Sale burst", [] { return Star(16, 100, 80); }},
    {"Scalloped seal", [] { return Scallop(14, 100) - Ring(72, 3.5); }},
    {"Certificate seal", [] { return Star(36, 100, 90) - Ring(78, 6) - Ring(67, 2); }},
    {"Verified", [] { return Ripple(8, 92, 8) - Tick(46); }},
    {"Rosette", Rosette},
    {"Roundel", [] { return Ring(100, 7) + Circle(85) - Stitches(Circle(75), 0, 3, 13); }},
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
    {"Layered sun", LayeredSun},
    {"Saw blade",
     [] { return Around(16, Path("M0 -70 Q0 -92 22 -100 Q20 -80 34 -62 L0 0 Z")) - Ring(60, 5); }},
    {"Bottle top", BottleTop},
    {"Guilloche", Guilloche},
    {"Crossbar", Crossbar},
    {"Radiant", Radiant},
    {"Service medal", ServiceMedal},
    {"Sheriff", Sheriff},
    {"First place", [] { return Laurel(84) + Word("1", 96, 0.24).At(-4, -4); }},
    {"Double square", DoubleSquare},
    {"Cog seal", [] { return Circle(86) + Around(14, Box(21, 24, 3).At(0, -88)) - Ring(72, 16); }},
    {"Hanging seal", HangingSeal},
    {"Flower seal",
     [] { return Around(8, Leaf(104, 74)) - Around(8, Petal(24, 12).At(0, -60)) - Ring(52, 4); }},
};

}  // namespace

DesignTable Seals() {
    return kDesigns;
}

}  // namespace vorda::art
