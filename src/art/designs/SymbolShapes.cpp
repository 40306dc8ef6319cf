/*
 * Builds pictorial symbols, mostly as one silhouette in which detail is shown by gaps and not by
 * extra tones. Because + and - are applied from left to right, a part added after a cut stays
 * whole, while one added before it is cut too. Longer drawings have functions of their own and
 * short ones are lambdas inside the table. The public function at the end returns that table,
 * whose order is the order of the designs.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

Artwork LeafSymbol() {
    // The stalk is added after the veins are cut out, so it fills the lower end of the middle vein
    // instead of being split by it.
    return (Leaf(180, 104) - Swell("M0 10 V-150 M0 -36 L38 -84 M0 -66 L-34 -112", 7) +
            Stroke("M0 -4 V26", 8))
        .Turned(40);
}

Artwork QuotationMarks() {
    return Row(2, 104,
               Path("M34 -74 C-14 -66 -44 -30 -44 26 C-44 88 44 88 44 32 C44 4 22 -10 -2 -8 "
                    "Q4 -42 40 -52 Z"));
}

Artwork MusicNotes() {
    // The note heads are 118 apart across and 26 apart in height, the same as the lower ends of
    // the stems. Move a stem and its head together.
    return Path("M-44 -72 L88 -100 V46 H74 V-58 L-30 -36 V72 H-44 Z") +
           Ellipse(34, 25).Turned(-20).At(-63, 74) + Ellipse(34, 25).Turned(-20).At(55, 48);
}

Artwork Smile() {
    return Circle(100) - Mirrored(Ellipse(11, 19).At(32, -28)) - Stroke(Arc(60, 108, 252), 12);
}

Artwork Eye() {
    // The curve's control point at -116 lifts the lid to half that, 58, which leaves room for the
    // cut of radius 42. The pupil is added after that cut, or it would vanish with it.
    return Reflected(Path("M-100 0 Q0 -116 100 0 Z")) - Circle(42) +
           (Circle(27) - Circle(13, -13, 10));
}

Artwork Gem() {
    // The facet lines overshoot the outline by 2 at top and bottom, so the cuts break cleanly
    // through its edge.
    const Shape facets =
        Rule("M-100 -28 H100", 5) + Mirrored(Rule("M0 -78 L42 -28 L0 88 M42 -28 L58 -78", 5));
    return Symmetric("M0 -76 H58 L100 -28 L0 86") - facets;
}

Artwork Gift() {
    const Shape parcel = Rect(-76, 2, 76, 100) + Box(176, 38, 6).At(0, -25) - Box(18, 300);
    // The bow joins after the ribbon gap has been cut, so the gap doesn't run through it.
    return parcel + Mirrored(Stroke("M0 -52 C14 -110 66 -98 54 -66 Q46 -52 0 -52", 12));
}

Artwork Balloon() {
    const Shape skin = Symmetric("M0 -100 C76 -100 74 10 5 36 L12 50 H0");
    return skin - Swell(Arc(40, -85, -15), 8).At(0, -44) + Stroke("M0 50 C-22 70 20 84 -4 108", 4);
}

Artwork Butterfly() {
    const Shape wings = Path(
        "M7 -6 C24 -66 100 -98 100 -52 C100 -16 76 4 44 6 C88 18 80 80 44 76 C22 72 10 44 7 20 Z");
    return Mirrored(wings + Comet("M1 -26 Q6 -60 22 -72", 7)) + Box(10, 84, 5).At(0, 12);
}

Artwork Tulip() {
    return Symmetric("M0 -100 L22 -66 L48 -90 C60 -30 40 -4 5 0 V100") +
           Mirrored(Leaf(96, 34).Turned(42).At(0, 98));
}

Artwork PaperPlane() {
    return Path("M100 -86 L-100 8 L-42 32 Z M100 -86 L-26 38 L56 72 Z M-28 48 L0 60 L-28 92 Z");
}

Artwork Bell() {
    return Symmetric("M0 -100 Q13 -100 14 -84 C80 -70 48 20 88 52 V66 H0") +
           Sector(25, 90, 270).At(0, 75);
}

Artwork Umbrella() {
    // At the hem, y = 0, a circle of radius 27 centred 12 lower is 2 * sqrt(27 * 27 - 12 * 12) =
    // 48.4 wide. With circles 50 apart, points about 1.6 wide remain between the scallops.
    return Sector(100, -90, 90) - Row(4, 50, Circle(0, 12, 27)) +
           Stroke("M0 -106 V76 C0 102 -36 102 -36 76", 10);
}

Artwork Planet() {
    // Raising the inner ellipse by 3 makes the near side of the ring thicker: 32 - 16 = 16 in
    // front against 32 - 22 = 10 behind.
    const Shape ring = Ellipse(110, 32) - Ellipse(86, 19).At(0, -3);
    // Only the lower half of the widened ring is cut from the globe. That leaves a gap around the
    // ring where it passes in front, while its far side merges into the disc and seems to go
    // behind.
    const Shape shadow = Grown(ring, 5) & Rect(-120, 0, 120, 60);
    return (Circle(60) - shadow + ring).Turned(-24);
}

// The array is constexpr, so an entry can hold a function's address or a lambda without captures,
// but nothing computed at run time. Several lambdas rely on the order of their operators: the
// daisy cuts a hole of radius 30 and then adds a centre of 23, which leaves a ring of 7 between
// petals and centre.
constexpr Design kDesigns[] = {
    {"Drop", [] { return Drop(100); }},
    {"Crescent", [] { return Crescent(100); }},
    {"Cloud", [] { return Cloud(100); }},
    {"Sun", [] { return Sun(100); }},
    {"Lightning", [] { return Bolt(100); }},
    {"Blossom", [] { return Blossom(100); }},
    {"Daisy", [] { return Around(12, Petal(84, 31).At(0, -16)) - Circle(30) + Circle(23); }},
    {"Leaf", LeafSymbol},
    {"Twinkles",
     [] { return Sparkle(76).At(-24, 12) + Sparkle(36).At(60, -62) + Sparkle(25).At(62, 70); }},
    {"Map pin", [] { return Drop(100).Turned(180) - Circle(0, -32, 29); }},
    {"Bookmark", [] { return Symmetric("M0 -100 H62 V100 L0 54"); }},
    {"Crown", [] { return Crown(100); }},
    {"Flame", [] { return Flame(100) - Drop(38).At(2, 48); }},
    {"Snowflake", [] { return Snowflake(100); }},
    {"Play", [] { return Rounded(Regular(3, 100).Turned(90), 34); }},
    {"Quotation marks", QuotationMarks},
    {"Music notes", MusicNotes},
    {"Smile", Smile},
    {"Eye", Eye},
    {"Gem", Gem},
    {"House",
     [] { return Symmetric("M0 -96 L100 -4 H72 V92 H22 V26 H0") + Rect(44, -80, 66, -30); }},
    {"Cog", [] { return Circle(76) + Around(8, Symmetric("M0 -100 H13 L22 -68")) - Circle(34); }},
    {"Gift", Gift},
    {"Balloon", Balloon},
    {"Butterfly", Butterfly},
    {"Clover",
     [] { return Around(4, Heart(42).At(0, -44)).Turned(45) + Swell("M0 0 Q-4 70 22 110", 8); }},
    {"Tulip", Tulip},
    {"Fir tree", [] { return Fir(100); }},
    {"Mountains", [] { return Peaks(100); }},
    {"Paw print", [] { return Paw(100); }},
    {"Paper plane", PaperPlane},
    {"Flag", [] { return Waved(Rect(-66, -88, 92, 14), 11, 158) + Stroke("M-80 -100 V100", 11); }},
    {"Bell", Bell},
    {"Umbrella", Umbrella},
    {"Infinity",
     [] { return Stroke("M0 0 C40 -62 94 -48 94 0 S40 62 0 0 S-94 -48 -94 0 S-40 62 0 0", 19); }},
    {"Planet", Planet},
    {"Aeroplane", [] { return Aeroplane(100).Turned(45); }},
    {"Anchor", [] { return Anchor(100); }},
};

}  // namespace

DesignTable SymbolShapes() {
    return kDesigns;
}

}  // namespace vorda::art
