/*
 * Draws postage stamps and publishes them as one table. A picture, often from one of the functions
 * below, goes into one of three frames: Issue leaves it bare in an inked panel, Engraving prints
 * it in ink on the stamp, and DieCut fits the perforations to a free shape. Postmarks and tilts
 * are applied to the finished stamp. Pictures are drawn around the origin, which is also the
 * centre of the rectangular frames.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

// Issue and DieCut share this tone, so changing it alters the paper of both.
constexpr Tone kPaper{1, 0.36};

Shape Perforated(double width, double height) {
    constexpr double kPitch = 20;
    const Shape hole = Circle(6);
    // Rows along the top and bottom include the corners, so the side columns have two holes fewer
    // than a full edge would need. For 160 by 200 that is 8 + 1 = 9 holes across and 10 - 1 = 9
    // down, the latter from y = -80 to 80. Sides should be multiples of 20; at other sizes the
    // outermost holes miss the corners.
    return Box(width, height) -
           Reflected(Row(qRound(width / kPitch) + 1, kPitch, hole.At(0, height / 2))) -
           Mirrored(Column(qRound(height / kPitch) - 1, kPitch, hole.At(width / 2, 0)));
}

/// A pale stamp with its picture left bare in a panel of ink.
Artwork Issue(double width, double height, const Shape& picture) {
    // The panel is 16 in from each side. The holes reach in by 6, so 10 of plain paper remains
    // between them and the ink.
    const Shape panel = Box(width - 32, height - 32);
    return {{Perforated(width, height), kPaper}, {panel - picture}};
}

/// A stamp inked all over but for its picture and a ruled margin.
Artwork Engraving(double width, double height, const Shape& picture) {
    // The picture is clipped to the panel, so an oversized one cannot run into the margin or the
    // perforations.
    const Shape panel = Box(width - 32, height - 32);
    return Printed(Perforated(width, height), Border(panel, 3) + (picture & panel));
}

/// Perforations follow the edge of any shape.
Artwork DieCut(const Shape& sheet, const Shape& picture) {
    // The inset of 15 exceeds the hole radius of 5.5, which keeps the ink off the perforations.
    return {{sheet - Edging(sheet, 19, Circle(5.5)), kPaper}, {Inset(sheet, 15) - picture}};
}

Shape Sailing() {
    const Shape boat =
        Path("M4 -68 Q50 -30 50 16 H4 Z M-4 -48 V16 H-44 Z M-52 24 H56 L38 44 H-36 Z");
    return boat + Column(2, 14, Stroke(Wave(170, 3.5, 5), 5)).At(0, 62);
}

// The slanted bands are wider than the tower, so subtracting them cuts it into stripes from side
// to side.
Shape Lighthouse() {
    const Shape tower = Symmetric("M0 -72 L17 -56 H12 V-38 H19 V-32 H13 L23 66 H70 V90 H0") -
                        Column(2, 36, Box(60, 13).Turned(-14)).At(0, 14) - Box(10, 12).At(0, -47);
    return tower + Mirrored(Path("M20 -47 L70 -68 V-28 Z"));
}

Shape Swallow() {
    return Path(
               "M62 -14 L44 -8 C34 24 4 32 -24 28 L-70 50 L-46 22 L-76 14 L-26 10 C-44 -6 -56 -30 "
               "-54 -56 C-26 -42 -2 -36 10 -14 C20 -32 40 -30 46 -20 Z") -
           Circle(34, -17, 2.6);
}

// The strokes are subtracted and start just above the crown, so the seams open out through the top
// of the envelope.
Shape HotAirBalloon() {
    const Shape envelope =
        Symmetric("M0 -72 C62 -72 60 -6 14 30") - Mirrored(Stroke("M4 -74 C32 -60 26 -10 5 32", 4));
    return envelope + Mirrored(Stroke("M12 30 L9 48", 2.5)) + Box(26, 20, 3).At(0, 56);
}

Artwork OvalPostageStamp() {
    return Issue(200, 160, Border(Ellipse(72, 52), 4) + Quartered(Sparkle(10).At(68, 49)));
}

Artwork Franked() {
    const Shape mark =
        Ring(44, 4) + Ring(32, 2) + Column(3, 16, Stroke(Wave(100, 4, 2), 4)).At(-96, 0);
    // The postmark is added after the stamp is complete, so it lies over the picture, and before
    // the turn, so it tilts with it.
    return Issue(140, 160, Sun(40).At(0, -14)).With(Worn(mark.At(62, 52), 3), kDeep).Turned(-8);
}

Artwork ByAirStamp() {
    return Engraving(200, 120,
                     Aeroplane(34).Turned(90).At(36, 0) + Column(3, 16, Box(56, 5)).At(-40, 0))
        .Turned(-10);
}

// The crown is cut from the oval and so appears as bare paper inside the ink.
Artwork RoyalStamp() {
    return Engraving(160, 180, Ellipse(54, 64) - Crown(36) + Quartered(Circle(62, 72, 13)));
}

Artwork SunriseStamp() {
    // The sun is clipped at y = 0 while still centred on the origin and then lowered by 30, which
    // makes y = 30 the horizon. Clipping after the move would leave more of the disc. The cut of
    // 38 around a disc of 31 leaves a gap of 7 before the rays.
    return Issue(200, 160,
                 ((Rays(14, 150) - Circle(38) + Circle(31)) & Rect(-100, -120, 100, 0)).At(0, 30) +
                     Column(2, 11, Box(120, 4)).At(0, 46));
}

Artwork FaceValueStamp() {
    return Issue(200, 200, Ring(70, 4) + Word("25", 72, 0.22) + Quartered(Sparkle(13).At(66, 66)));
}

// Stamps of 140 are placed at 70 either side of the centre, so they meet edge to edge and their
// half holes join into full ones.
Artwork Block() {
    const Artwork single = Engraving(140, 140, Sparkle(40));
    return single.At(-70, -70)
        .Under(single.At(70, -70))
        .Under(single.At(-70, 70))
        .Under(single.At(70, 70));
}

// The stamp behind is cut away by a box 8 larger than the front stamp each way, leaving a clear
// margin of 4 around it. The box must keep the same turn and position as the front stamp. Reshaped
// applies the cut to the artwork's parts, so paper and ink both stop at the margin.
Artwork Pair() {
    const Artwork behind = Issue(120, 160, Blossom(34)).Turned(-14).At(-52, -10);
    const Shape gap = Box(128, 168).Turned(10).At(44, 18);
    return behind.Reshaped([&](const Shape& part) { return part - gap; })
        .Under(Engraving(120, 160, Crescent(32)).Turned(10).At(44, 18));
}

// For Winter, the snowflake is turned by -45 before the whole stamp is turned by 45, so the stamp
// stands on a corner while the snowflake stays upright.
constexpr Design kDesigns[] = {
    {"Blank postage", [] { return Perforated(160, 200); }},
    {"Oval postage", OvalPostageStamp},
    {"Postage mount", [] { return Perforated(200, 200) - Box(156, 156); }},
    {"Franked", Franked},
    {"Love", [] { return Issue(180, 180, Heart(54).At(0, 3)); }},
    {"Highlands", [] { return Issue(200, 140, Peaks(74).At(0, 8) + Circle(54, -30, 13)); }},
    {"Botanical",
     [] { return Engraving(140, 200, Sprig(Trace("M-8 72 Q10 10 0 -44"), 4, Leaf(42, 19), 48)); }},
    {"By air", ByAirStamp},
    {"Sailing", [] { return Issue(160, 200, Sailing()); }},
    {"Royal", RoyalStamp},
    {"Round postage", [] { return DieCut(Circle(100), Globe(68)); }},
    {"Triangular postage", [] { return DieCut(Rounded(Regular(3, 138), 26), FiveStar(34)); }},
    {"Sunrise", SunriseStamp},
    {"Lighthouse", [] { return Issue(120, 200, Lighthouse()); }},
    {"Swallow", [] { return Engraving(200, 180, Swallow().At(6, 2)); }},
    {"Balloon post", [] { return Engraving(160, 200, HotAirBalloon()).Turned(9); }},
    {"Winter", [] { return Issue(140, 140, Snowflake(48).Turned(-45)).Turned(45); }},
    {"Face value", FaceValueStamp},
    {"Block of four", Block},
    {"Pair", Pair},
};

}  // namespace

DesignTable PostageStamps() {
    return kDesigns;
}

}  // namespace vorda::art
