/*
 * Draws shields, badges, labels, tags and awards as flat shapes. A design usually starts from an
 * outline, takes an inset of it to keep a rim, and cuts or adds charges such as stars, chevrons
 * and banners. Plus and minus work from left to right, so a shape added after a cut fills the hole
 * again, and their order matters. Outlines with equal halves are given to Symmetric as the right
 * half alone, running from the centre line at x = 0.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

Shape Heater() {
    return Symmetric("M0 -96 H80 V-10 C80 46 44 80 0 100");
}

Shape Crest() {
    return Symmetric("M0 -100 Q30 -76 60 -94 L86 -64 C58 -36 90 6 80 40 C70 80 22 78 0 102");
}

// The deep charge is clipped to 8 inside the field, so a rim in the plain tone remains however
// large the charge is.
Artwork TwoTone(const Shape& field, const Shape& charge) {
    return {{field}, {Inset(field, 8) & charge, kDeep}};
}

Artwork QuarteredShield() {
    // The lower right quarter and its half turn at the upper left, moved so that the quarters meet
    // at (0, -10). At 110 a side they overrun the field, and TwoTone trims them.
    return TwoTone(Symmetric("M0 -96 H76 V30 C76 76 30 70 0 100"),
                   Around(2, Rect(0, 0, 110, 110)).At(0, -10));
}

Artwork BanneredShield() {
    // The slot and the banner must bend by the same curve, or the gap between them would be
    // uneven: 46 high against 38 leaves 4 above and 4 below.
    const auto draped = [](const Shape& part) { return Arched(part, -260).At(0, 34); };
    return Artwork(Lined(Shield(100)) - draped(Box(190, 46)))
        .Under(Banner(164, 38, 12).Reshaped(draped));
}

Artwork StripedShield() {
    // The stripes are clipped to 8 inside the outline, so the cuts stop short of the edge and the
    // shield stays in one piece round its rim.
    return Heater() - Row(3, 44, FiveStar(17)).At(0, -64) -
           (Inset(Heater(), 8) & Row(4, 38, Rect(-9, -34, 9, 100)));
}

Artwork CrownedShield() {
    // The chevron is cut before scaling, so it shrinks with the shield, which then moves down 20
    // to make room for the crown.
    return Crown(48).At(0, -98) +
           (Heater() - Rule("M-90 60 L0 -20 L90 60", 26)).Scaled(0.74).At(0, 20);
}

Artwork Winged() {
    // Four feathers, each 15 lower and 17 shorter than the one above, with tips at 124, 107, 90
    // and 73.
    const Shape wing = Repeat(4, [](int i) {
        const double tip = 124 - 17 * i;
        return Rounded(Polygon({{0, 0}, {tip, -3}, {tip - 14, 11}, {0, 11}}), 5).At(0, 15 * i - 32);
    });
    // The hole is cut for a larger shield than the one put back, which leaves a clear line between
    // shield and wings.
    return Mirrored(wing) - Shield(58) + Lined(Shield(51), 5);
}

Artwork HexagonPatch() {
    const Shape patch = Rounded(Regular(6, 104), 14);
    return Lined(patch) - Reflected(Row(3, 28, FiveStar(10)).At(0, 50) + Box(124, 3).At(0, 30));
}

Artwork OvalLabel() {
    return Ellipse(100, 68) - Edging(Ellipse(89, 57), 11, Circle(2.8)) - Border(Ellipse(80, 48), 2);
}

Artwork PriceTag() {
    // Drawn upright, with the hole on the centre line, and tilted only at the end so that both
    // turn together.
    return (Rounded(Symmetric("M0 -112 L54 -58 V92"), 14) - Circle(0, -68, 12)).Turned(45);
}

Artwork SaleTag() {
    return (Rounded(Path("M-104 0 L-64 -46 H100 V46 H-64 Z"), 10) - Circle(-72, 0, 8) -
            FittedWord("SALE", 128, 48).At(20, 0))
        .Turned(-15);
}

Artwork PennantPatch() {
    return Lined(Symmetric("M0 -100 H66 V54 L0 100")) - FiveStar(34).At(0, -36) -
           Column(2, 20, Rule("M-40 30 L0 56 L40 30", 8));
}

Artwork Rank() {
    return FiveStar(36).At(0, -70) + Column(3, 38, Symmetric("M0 22 L72 -18 V8 L0 48")).At(0, 6);
}

Artwork Outdoors() {
    const Shape patch = Rounded(Regular(3, 124), 30);
    // The rim is 8 wide, and the peaks are clipped 13 in, so 5 units stay clear between them.
    return patch - Inset(patch, 8) + (Peaks(72).At(0, 8) & Inset(patch, 13)) + Circle(0, -58, 12);
}

Artwork SunrisePatch() {
    const Shape patch = Symmetric("M0 -100 C44 -100 78 -66 78 -22 V84");
    // The rays spread from (0, 24), and the rectangle ends at that same height, so only the half
    // above the horizon is cut out. The circle taken from the rays stays solid as the sun.
    return patch -
           (Inset(patch, 9) & (Rays(14, 160) - Circle(34)).At(0, 24) & Rect(-90, -100, 90, 24));
}

Artwork CrossedArrows() {
    const Shape arrow = Box(5, 230) + Symmetric("M0 -134 L14 -104 L0 -110") +
                        Column(3, 10, Rule("M-13 120 L0 108 L13 120", 5));
    // One arrow is turned 45 degrees and mirrored for the other. Clearing a circle of 64 before
    // adding one of 58 leaves a gap of 6 where the shafts would touch the badge.
    return Mirrored(arrow.Turned(45)) - Circle(64) + Lined(Circle(58), 6);
}

Artwork RoadShield() {
    const Shape sign = Symmetric("M0 -92 Q34 -70 72 -92 C122 10 72 76 0 100");
    return Lined(sign, 7) - (Inset(sign, 8) & Box(200, 8).At(0, -38));
}

Artwork HangingSign() {
    return Lined(Box(200, 92, 14), 6).At(0, 36) + Stroke("M-62 -10 L0 -66 L62 -10", 4) +
           Circle(0, -68, 8);
}

Artwork FiveStars() {
    // Five stars over 104 degrees stand 26 apart, with the middle one at the top.
    return Fan(5, 104, FiveStar(22).At(0, -98)) + Lined(Sector(68, -90, 90), 6) +
           Swallowtail(200, 30, 12).At(0, 21);
}

Artwork Trophy() {
    // The star is cut from the cup alone, before the handles and base are added.
    const Shape cup =
        Symmetric("M0 -92 H56 C56 -20 40 4 12 16 Q8 52 34 62 V68 H0") - FiveStar(27).At(0, -44);
    return cup + Mirrored(Stroke("M54 -72 H86 C86 -30 66 -14 36 -10", 10)) +
           Box(104, 24, 4).At(0, 86);
}

// Favourite shows why order counts: a heart of 62 is cut out, then one of 50 is put back inside
// it, leaving a heart-shaped line.
constexpr Design kDesigns[] = {
    {"Shield", [] { return Lined(Shield(100)); }},
    {"Halved shield", [] { return TwoTone(Heater(), Rect(0, -100, 100, 100)); }},
    {"Crest", [] { return Border(Crest(), 6) + Inset(Crest(), 14); }},
    {"Quartered shield", QuarteredShield},
    {"Shield with banner", BanneredShield},
    {"Guarantee", [] { return Border(Shield(100), 12) + Tick(46); }},
    {"Striped shield", StripedShield},
    {"Crowned shield", CrownedShield},
    {"Winged shield", Winged},
    {"Wreathed shield", [] { return Laurel(88) + Lined(Shield(58), 5).At(0, -8); }},
    {"Hexagon patch", HexagonPatch},
    {"Diamond label",
     [] { return Lined(Diamond(92, 92)) - Box(200, 50) + Swallowtail(212, 40, 14); }},
    {"Vintage label", [] { return Lined(Cartouche(), 7); }},
    {"Oval label", OvalLabel},
    {"Plaque", [] { return Lined(Plaque(200, 116, 20), 7) - Mirrored(Circle(78, 0, 5)); }},
    {"Domed label", [] { return Lined(Circle(72) + Box(200, 76, 8), 7); }},
    {"Price tag", PriceTag},
    {"Sale tag", SaleTag},
    {"Pennant patch", PennantPatch},
    {"Rank", Rank},
    {"Outdoors", Outdoors},
    {"Sunrise patch", SunrisePatch},
    {"Crossed arrows", CrossedArrows},
    {"Road shield", RoadShield},
    {"Keystone", [] { return Lined(Symmetric("M0 -92 H50 L45 -54 H90 L52 92")); }},
    {"Quatrefoil label", [] { return Lined(Around(4, Circle(0, -52, 48)) + Box(138, 138)); }},
    {"Hanging sign", HangingSign},
    {"Five stars", FiveStars},
    {"Favourite", [] { return Scallop(12, 100) - Heart(62).At(0, 6) + Heart(50).At(0, 6); }},
    {"Trophy", Trophy},
};

}  // namespace

DesignTable Emblems() {
    return kDesigns;
}

}  // namespace vorda::art
