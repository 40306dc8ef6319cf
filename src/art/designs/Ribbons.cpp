/*
 * Draws ribbon and banner designs and gathers them in one table, which Ribbons() hands out. A
 * design is a list of coats painted in order, so a later coat covers an earlier one; folds and far
 * sides therefore tend to come first and faces last. Small helpers bend, wave, tilt or stack a
 * whole Artwork, while Streamer builds one from a curve. In these drawings y grows downwards, so
 * negative values lie towards the top.
 */
#include <cmath>

#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

Artwork Bent(const Artwork& ribbon, double radius) {
    return ribbon.Reshaped([=](const Shape& part) { return Arched(part, radius); });
}

Artwork Fluttering(const Artwork& ribbon, double amplitude, double wavelength) {
    return ribbon.Reshaped([=](const Shape& part) { return Waved(part, amplitude, wavelength); });
}

/// Climbing to the right by `slope`, with its upright edges still upright.
Artwork Rising(const Artwork& ribbon, double slope) {
    // The slant shifts points sideways, so the quarter turns around it make the shift act up and
    // down instead. Without the minus sign the ribbon would fall to the right rather than climb.
    return ribbon.Reshaped(
        [=](const Shape& part) { return part.Turned(90).Slanted(-slope).Turned(-90); });
}

/// A ribbon that doubles back on itself, with a level face for each of `tiers` lines of text.
Artwork Tiered(int tiers, double height) {
    const double pitch = 1.4 * height;
    // Centre of the lowest face. Two tiers of height 40 give a pitch of 56, so the faces are
    // centred at -28 and 28.
    const double last = pitch * (tiers - 1) / 2;
    // Joins the right end of one face to the left end of the next one down. With two tiers of
    // height 40 its right edge spans -48 to -8, matching the upper face, and its left edge 8 to
    // 48, matching the lower.
    const Shape back = Polygon({{-76, pitch / 2 - height / 2},
                                {76, -pitch / 2 - height / 2},
                                {76, -pitch / 2 + height / 2},
                                {-76, pitch / 2 + height / 2}});
    // Keeps only the right half of a swallowtail. Around(2) then repeats it half a turn on, so the
    // lowest tier gets a tail at the right and the top tier one at the left.
    const Shape end = Swallowtail(100, height, 14) & Rect(0, -height, 60, height);
    return {{Around(2, end.At(54, last + 12)), kShade},
            {Column(tiers - 1, pitch, back) +
                 Around(2, Path("M54 -1 H76 L54 12 Z").At(0, last + height / 2)),
             kDeep},
            {Column(tiers, pitch, Box(152, height))}};
}

/// A ribbon of constant height along `course`. Wherever it runs leftwards its darker back shows.
Artwork Streamer(const Curve& course, double height) {
    Shape front;
    Shape back;
    // Starting at 1 pairs each point with the one before it, so a course of one point or none
    // yields no pieces.
    for (std::size_t i = 1; i < course.size(); ++i) {
        const Point from = course[i - 1];
        const Point to = course[i];
        // The lower edge is the course moved straight down, whatever its direction. A step that
        // goes straight up or down is sorted with the back, but its piece has no area.
        const Point down(0, height);
        (to.x() > from.x() ? front : back) += Polygon({from, to, to + down, from + down});
    }
    // The back goes first so that the front passes over it. Loop depends on this order when it
    // takes the two coats apart.
    return {{back.Merged(), kDeep}, {front.Merged()}};
}

Artwork Bow() {
    const Shape loop = Path("M8 -8 C40 -56 96 -70 96 -18 C96 30 44 22 8 8 Z");
    const Shape tail = Path("M4 4 C40 24 56 50 76 78 L50 76 L42 100 C26 70 12 46 -6 12 Z");
    return {{Mirrored(tail), kShade},
            {Mirrored(loop)},
            {Mirrored(Leaf(48, 13).Turned(72).At(10, 0)), kDeep},
            {Box(32, 36, 11), kLight}};
}

Artwork CornerSash() {
    // The sash mirrors itself across the diagonal y = x: (-100, 10) pairs with (10, -100) and
    // (-100, 88) with (88, -100). Move both ends together to keep the match.
    return {{Mitred(Path("M76 -100 H88 L100 -88 H70 Z")), kDeep},
            {Path("M-100 10 L10 -100 H88 L-100 88 Z")}};
}

Artwork SideTab() {
    // The fold starts at y 25 while the tab reaches 26, and that one unit of overlap hides the
    // seam. Several other folds here use the same trick.
    return {{Path("M-100 25 L-76 48 V25 Z"), kDeep},
            {Path("M-100 -28 H100 L76 -1 L100 26 H-100 Z")}};
}

Artwork HangingTab() {
    return {
        {Path("M40 -100 L62 -76 H40 Z"), kDeep},
        {Symmetric("M0 -100 H42 V100 L0 68") - Mirrored(Column(12, 14, Box(2.6, 8)).At(32, -8))}};
}

Artwork RolledEnds() {
    const Shape roll = Path("M100 -14 C100 -34 66 -34 66 -22 V22 H100 Z");
    return {{Mirrored(roll), kDeep},
            {Mirrored(Path("M66 -22 C66 -32 84 -32 84 -24 V0 H66 Z")), kShade},
            {Symmetric("M0 -4 H84 Q100 -4 100 -16 V28 Q100 42 84 42")}};
}

Artwork OutlinedBanner() {
    // The tail lines start at y 22 and finish at x 73, just inside the box's edges at 24 and 75,
    // so they run into the border without a gap.
    return Border(Box(150, 48), 4) +
           Mirrored(Rule("M54 22 V38 H106 L92 15 L106 -8 H73 M54 38 L73 23", 4));
}

Artwork Origami() {
    return {{Path("M-70 24 L-20 70 V24 Z M92 -36 L50 -66 V-30 Z"), kDeep},
            {Path("M-20 70 V46 H56 L44 70 Z M50 -66 H-34 L-42 -46 H50 Z"), kShade},
            {Path("M-84 -36 H104 L86 26 H-102 Z")}};
}

Artwork Bunting() {
    const Curve cord = Trace("M-100 0 Q0 56 100 0");
    const Track track(cord);
    const auto flag = [&](int i) {
        // Five flags sit at fractions 0.1, 0.3, 0.5, 0.7 and 0.9 of the cord, which leaves half a
        // gap at each end. Odd and even ones go to different coats to alternate their tone.
        return Path("M0 -17 L44 0 L0 17 Z").At(track.At(0.1 + 0.2 * i));
    };
    return {{flag(1) + flag(3), kShade}, {flag(0) + flag(2) + flag(4) + Stroke(cord, 2.6)}};
}

Artwork ArrowRibbon() {
    return {{Path("M-100 -2 H-40 V42 H-100 L-84 20 Z"), kShade},
            {Path("M-64 21 H-40 V42 Z"), kDeep},
            {Path("M-64 -24 H58 V-44 L104 -1 L58 42 V22 H-64 Z")}};
}

Artwork WallBanner() {
    return {{Stroke("M-70 -66 H70", 7) + Stroke("M-58 -66 L0 -102 L58 -66", 2.6), kShade},
            {Symmetric("M0 -72 H54 V60 L0 100")}};
}

Artwork Pennant() {
    // The pole comes second because it spans x -96 to -80 and has to cover the waved edge of the
    // cloth near -84.
    return {{Waved(Path("M-84 -48 L104 0 L-84 48 Z"), 6, 150)},
            {Box(16, 104, 3).At(-88, 2) + Reflected(Stroke("M-94 34 H-110", 5)), kShade}};
}

Artwork DoubleFold() {
    // Each With lays another coat on top. The folds reach up to y 17 and the centre box down to
    // 18, so the box must come last to cover their upper edges.
    return Banner(180, 36, 12)
        .At(0, 12)
        .With(Mirrored(Path("M44 17 H62 L44 30 Z")), kDeep)
        .With(Mirrored(Rect(62, -6, 63.5, 18)), kShade)
        .With(Box(124, 48).At(0, -6));
}

Artwork Switchback() {
    return Streamer(
        Trace("M-100 -70 C-40 -90 70 -84 70 -56 C70 -30 -70 -20 -70 8 C-70 36 40 40 100 20"), 42);
}

Artwork Curl() {
    const Curve helix = Sample(240, [](double t) {
        // The angle runs through 1260 degrees, or three and a half turns, while the radius widens
        // from 20 to 36. The cosine term sets the rightward passes up to 7 units lower and the
        // leftward ones higher, which separates front from back.
        return Point((20 + 16 * t) * Sin(1260 * t - 90), 190 * t + 7 * Cos(1260 * t - 90));
    });
    // The turn comes after Streamer, which measures its height straight down; tilting the course
    // first would give a differently shaped strip.
    return Streamer(helix, 22).Turned(-30);
}

Artwork Loop() {
    const Artwork half = Streamer(Trace("M-100 20 C-70 50 -10 56 30 10 C60 -30 30 -56 0 -56"), 30);
    // These references point into half, so it has to outlive them.
    const Shape& back = half.Coats().front().shape;
    const Shape& front = half.Coats().back().shape;
    // The half course ends at x 0 on top, so mirroring its back closes the loop. The two fronts
    // stay separate coats, the flipped one shaded and underneath, to show which end crosses over.
    return {{Mirrored(back), kDeep}, {front.Scaled(-1, 1), kShade}, {front}};
}

Artwork StringBow() {
    return Mirrored(Calligraphy(Trace("M0 0 C30 -60 100 -70 92 -26 C86 4 30 4 0 0"), 10) +
                    Calligraphy(Trace("M0 0 C44 20 14 66 64 88"), 9)) +
           Circle(9);
}

Artwork GiftWrap() {
    // Both bands run from -110 to 330, so they cross beneath the bow and carry on further to the
    // right and downwards.
    return Artwork{{Box(440, 40).At(110, 0) + Box(40, 440).At(0, 110), kShade}}.Under(Bow());
}

Artwork BowOnABand() {
    return Artwork{{Swallowtail(400, 44, 20), kLight}}.Under(Bow());
}

Artwork PomPom() {
    const Shape loop =
        Symmetric("M0 0 L26 -66 Q20 -92 0 -100") - Symmetric("M0 -44 L12 -68 L0 -84");
    // Seven loops stand about 51.4 degrees apart, so turning the lower ring by 25.7 shows its
    // loops in the gaps of the smaller ring above.
    return {{Tails(150, 30, 22), kDeep},
            {Around(7, loop).Turned(25.7), kShade},
            {Around(7, loop.Scaled(0.88))},
            {Ring(19, 5), kShade}};
}

Artwork Awareness() {
    const Shape strand = Path("M-24 -92 C-54 -44 -30 -10 42 100 L68 72 C10 -6 -22 -40 -18 -66 Z");
    return {{Symmetric("M0 -100 Q18 -100 24 -92 L18 -64 Q10 -70 0 -70"), kDeep},
            {strand.Scaled(-1, 1), kShade},
            {strand}};
}

Artwork LongTails() {
    const Shape tail = Path("M48 14 C90 30 52 62 96 84 L80 90 L82 108 C26 84 66 50 36 30 Z");
    const Shape fold = Path("M72 19 L46 40 L40 19 Z");
    return Bent({{Mirrored(tail), kShade}, {Mirrored(fold), kDeep}, {Box(144, 40)}}, 420);
}

Artwork RingRibbon() {
    return Artwork{{Ring(84, 22), kShade}}.Under(Bent(Banner(150, 36, -11), -120).At(0, 66));
}

Artwork ChevronBanner() {
    // Lifts a point by 0.36 of its distance from the middle: nothing at x 0 and 28.8 at x 80,
    // which folds the banner into a V.
    const auto fold = [](Point p) { return p - Point(0, 0.36 * std::abs(p.x())); };
    return Banner(160, 44, -14).Reshaped([&](const Shape& part) { return part.Warped(fold, 1); });
}

Artwork StackedLabels() {
    // The connecting piece spans y -8 to 12, while the upper label ends at -7 and the lower begins
    // at 11, so it tucks under both by a unit.
    return Artwork{
        {Path("M-60 -8 H84 L40 12 H-84 Z"), kDeep},
        {Box(150, 44).Slanted(0.25).At(14, -29) + Box(150, 44).Slanted(0.25).At(-14, 33)}};
}

Artwork WrapAround() {
    return {
        {Box(150, 180, 6), kWash}, {Mirrored(Path("M75 25 H98 L75 46 Z")), kDeep}, {Box(196, 52)}};
}

Artwork Gonfalon() {
    // Tongues 36 wide at x -42, 0 and 42 leave gaps of 6 and finish flush with the cloth's sides
    // at 60. They start at y 40, inside the cloth that ends at 45, so they join it.
    const Shape cloth = Box(120, 130).At(0, -20) + Row(3, 42, Symmetric("M0 40 H18 V78 L0 100"));
    return {{Box(156, 7).At(0, -78) + Mirrored(Circle(80, -78, 8)), kShade},
            {cloth},
            {Column(2, 84, Box(120, 5)).At(0, -14), kShade}};
}

Artwork CrossedRibbons() {
    return {{Swallowtail(210, 40, 16).Turned(26), kDeep}, {Swallowtail(210, 40, 16).Turned(-26)}};
}

Artwork StripedRibbon() {
    // The stripes are cut before the waving so that they ripple with the ribbon, and are longer
    // than it so that they run out at both ends.
    const Shape ribbon = Swallowtail(200, 76, 26) - Reflected(Box(210, 5).At(0, 24));
    return Waved(ribbon, 7, 100).Turned(-20);
}

Artwork StreamingFlag() {
    return {{Stroke("M-92 -80 V96", 6) + Circle(-92, -86, 8), kShade},
            {Waved(Path("M-88 -70 L104 -58 L52 -34 L104 -10 L-88 6 Z"), 10, 120)}};
}

// The rows hold callables rather than finished drawings, so a design is built when its row is
// called.
constexpr Design kDesigns[] = {
    {"Banner", [] { return Banner(150, 44, 15); }},
    {"Arched banner", [] { return Bent(Banner(170, 42, 14), 150); }},
    {"Smiling banner", [] { return Bent(Banner(170, 42, -14), -150); }},
    {"Swallowtail", [] { return Swallowtail(200, 54, 22); }},
    {"Waving banner", [] { return Fluttering(Banner(160, 42, 14), 15, 200); }},
    {"Two tiers", [] { return Tiered(2, 40); }},
    {"Three tiers", [] { return Rising(Tiered(3, 36), 0.14); }},
    {"Bow", Bow},
    {"Corner sash", CornerSash},
    {"Side tab", SideTab},
    {"Hanging tab", HangingTab},
    {"Stitched banner",
     [] { return Banner(190, 84, 22).With(Stitches(Box(190, 84), 9, 3.4, 15), kDeep); }},
    {"Rising banner", [] { return Rising(Banner(160, 46, 16), 0.36); }},
    {"Rolled ends", RolledEnds},
    {"Outlined banner", OutlinedBanner},
    {"Origami", Origami},
    {"Bunting", Bunting},
    {"Horseshoe", [] { return Bent(Banner(270, 34, 11), -74); }},
    {"Flowing strip", [] { return Waved(Swallowtail(200, 44, 18), -16, 150); }},
    {"Arrow ribbon", ArrowRibbon},
    {"Wall banner", WallBanner},
    {"Pennant", Pennant},
    {"Double fold", DoubleFold},
    {"Switchback", Switchback},
    {"Curl", Curl},
    {"Loop", Loop},
    {"String bow", StringBow},
    {"Gift wrap", GiftWrap},
    {"Bow on a band", BowOnABand},
    {"Pom-pom bow", PomPom},
    {"Awareness", Awareness},
    {"Long tails", LongTails},
    {"Ring ribbon", RingRibbon},
    {"Chevron banner", ChevronBanner},
    {"Stacked labels", StackedLabels},
    {"Wrap-around", WrapAround},
    {"Gonfalon", Gonfalon},
    {"Crossed ribbons", CrossedRibbons},
    {"Striped ribbon", StripedRibbon},
    {"Streaming flag", StreamingFlag},
};

}  // namespace

DesignTable Ribbons() {
    return kDesigns;
}

}  // namespace vorda::art
