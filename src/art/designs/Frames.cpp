/*
 * Draws frames and borders, mostly round a square 200 on a side with its centre at the origin.
 * Cornered and Sided carry one motif to the four corners or sides, and DoubleLine gives the common
 * pair of a heavy and a fine line. The designs add ornaments to these, or cut windows, gaps and
 * holes out of solid shapes. Many measurements depend on each other, such as a row's spacing and
 * its motif's width, so changing one alone can open gaps or spoil a join.
 */
#include <algorithm>
#include <cmath>

#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

Shape Square() {
    return Box(200, 200);
}

Shape DoubleLine(const Shape& shape) {
    return Border(shape, 5.5) + Keyline(shape, 10, 2);
}

/// The motif, drawn with the frame's corner at the origin and running right and down, in each
/// corner.
Shape Cornered(const Shape& motif) {
    // The motif's origin lands on (-100, -100), so anything drawn at negative coordinates sticks
    // out beyond the frame.
    return Quartered(motif.At(-100, -100));
}

/// The motif, drawn level, along each side at `reach` from the centre.
Shape Sided(const Shape& motif, double reach) {
    // Copies are turned, not just moved, so the motif's upper edge faces outwards on all four
    // sides.
    return Around(4, motif.At(0, -reach));
}

Shape CornerScroll() {
    return Mitred(Comet("M2 2 C30 -2 62 0 66 14 C68 28 50 28 50 18", 6) +
                  Leaf(20, 8).Turned(105).At(18, 9)) +
           Petal(34, 12).Turned(135).At(4, 4);
}

Artwork Scalloped() {
    // Four circles of radius 20 at a spacing of 40 touch one another and span exactly the 160 of
    // the box's side.
    const Shape lobed = (Box(160, 160) + Sided(Row(4, 40, Circle(20)), 80)).Merged();
    return Border(lobed, 4.5) + Sided(Row(4, 40, Circle(5)), 83) + Border(Box(140, 140, 6), 2.5);
}

Artwork Moulding() {
    // The other coats lie within this band of 28 and are painted over it. The lightened triangle
    // covers the lower right half, so two sides look lit.
    const Shape band = Border(Square(), 28);
    return {{band},
            {band & Path("M100 -100 V100 H-100 Z"), kLight},
            {Keyline(Square(), 7, 3), kShade},
            {Keyline(Square(), 21, 7), kDeep}};
}

Artwork FilmFrame() {
    // The strips above and below the window run from 56 to 88, so holes centred at 72 sit in their
    // middle.
    return Box(200, 176) - Box(176, 112, 6) - Reflected(Row(9, 22, Box(11, 14, 2.5)).At(0, 72));
}

Artwork Viewfinder() {
    return Cornered(Rule("M0 62 V22 H44", 5)) + Plus(12, 3) + Circle(-78, -58, 7) +
           Border(Box(26, 13), 2).At(72, -58) + Rect(63, -61, 76, -55);
}

Artwork SketchedBox() {
    // Eight lines for four sides: lines i and i + 4 fall on the same side with different slopes,
    // like a line drawn twice. They run to 104, so they can cross at the corners.
    return Repeat(8, [](int i) {
        const Curve line{{-104, Random(2, i, -94, -80)}, {104, Random(3, i, -94, -80)}};
        return Wobbly(Swell(line, 4.5), i, 1.4).Turned(90 * i);
    });
}

Artwork SteppedDeco() {
    // The cut removes everything within 82 of the centre both ways. That takes away the inner
    // parts of the two long rectangles and spares the square at 84, leaving steps at the corners
    // only.
    return Rule("M-98 -70 H98 V70 H-98 Z M-70 -98 H70 V98 H-70 Z M-84 -84 H84 V84 H-84 Z", 2.6) -
           Box(164, 164);
}

Artwork TangledHexagons() {
    return Repeat(3, [](int i) { return Border(Regular(6, 100), 2.6).Turned(11 * i - 11); });
}

Artwork LoopedCorners() {
    // The end point (76, -70) is the start point (-70, -76) after a quarter turn, so the four
    // copies join into one unbroken line. Move one and the other must follow.
    return Around(4, Stroke("M-70 -76 H86 C104 -76 104 -100 88 -100 Q76 -100 76 -86 V-70", 4));
}

Artwork TitleGap() {
    // The gap is 120 wide, from -60 to 60, and the diamonds sit on its two ends, at the middle of
    // the line's thickness: 5 thick from -75 gives -72.5.
    return Border(Box(200, 150), 5) - Box(120, 40).At(0, -75) +
           Mirrored(Diamond(8, 8).At(60, -72.5));
}

Artwork PhotoCorners() {
    return Cornered(Path("M0 0 H58 L0 58 Z") - Path("M13 13 H52 L13 52 Z")) +
           Border(Box(174, 174), 2);
}

Artwork BrowserWindow() {
    return Box(200, 164, 10) - Rect(-95, -54, 95, 77) - Row(3, 15, Circle(-70, -68, 4.6)) -
           Box(120, 12, 6).At(28, -68);
}

Artwork Phone() {
    return Border(Box(102, 200, 18), 6) + Box(32, 9, 4.5).At(0, -84) + Box(36, 3, 1.5).At(0, 86) +
           Box(4, 26, 2).At(52, -40);
}

Artwork WovenCircle() {
    // Each ring has seven waves, so turning by a third of a wave, about 17.1 degrees, spaces the
    // three evenly and makes them cross. The 120.0 keeps the fraction.
    return Repeat(3, [](int i) { return Border(Ripple(7, 90, 8), 2.6).Turned(120.0 * i / 7); });
}

Artwork GreekKey() {
    // The base line is 26.8 long but the keys stand 25 apart, so neighbours overlap slightly and
    // read as one line.
    const Shape key = Rule("M-12 9 V-9 H7 V3 H-1 V-3 M-13.4 9 H13.4", 2.8);
    return Sided(Row(6, 25, key), 88) +
           Cornered(Border(Box(20, 20), 3).At(12, 12) + Box(7, 7).At(12, 12)) +
           Border(Box(210, 210), 2.5);
}

Artwork Airmail() {
    const Shape band = Border(Box(200, 150), 13);
    // Stripes repeat every 44 across a 45 degree slant. Moving them 31.1 sideways shifts them 22
    // square to the slant, half a repeat, so the second colour falls midway and 8 stays clear on
    // either side.
    return {{band & Stripes(44, 14, -45)}, {band & Stripes(44, 14, -45).At(31.1, 0), kShade}};
}

Artwork ChequeredFrame() {
    // The border is two cells of 12.5 wide. Moving the pattern by half a cell lines the cells up
    // with the frame's edges, so none is cut through.
    return Border(Square(), 25) & Staggered(9, 17, {25, 12.5}, Box(12.5, 12.5)).At(6.25, 6.25);
}

Artwork LeafyCorners() {
    const Shape spray = Mitred(Sprig(Trace("M0 0 Q40 -6 84 4"), 4, Leaf(24, 11))) + Blossom(17);
    // The line is cleared around the two corners that carry sprays, so the leaves take its place
    // there. The sprays start at 88, on the corner of the 176 box.
    return Around(2, spray.At(-88, -88)) +
           (Border(Box(176, 176), 2.5) - Around(2, Rect(-110, -110, 20, 20)));
}

Artwork Baroque() {
    const Shape crest =
        Mirrored(Comet("M46 10 C30 8 30 -10 14 -6", 7)) + Fan(3, 70, Petal(24, 9)).At(0, 4);
    const Shape oval = Ellipse(66, 84);
    return DoubleLine(oval) + Reflected(crest.At(0, -88)) +
           Quartered(Comet("M60 -38 C78 -30 84 -12 72 -9", 7));
}

Artwork Bamboo() {
    const Shape joint = Reflected(Symmetric("M0 -7.5 Q13 -7.5 19 -10 V1 H0"));
    // Five joints at a spacing of 41 reach about 101 from the middle, well past the poles'
    // distance of 72, so the poles cross at the corners.
    return Sided(Row(5, 41, joint), 72) +
           Around(2, Fan(3, 70, Leaf(44, 11)).Turned(135).At(-66, -66));
}

Artwork HalftoneFrame() {
    // The larger of the two distances makes the bands square instead of round. The value is 0 at
    // 56, a half at 78 and 1 at the edge, 100; nearer the centre it is negative.
    return Halftone(12.5,
                    [](Point p) { return (std::max(std::abs(p.x()), std::abs(p.y())) - 56) / 44; });
}

Artwork ConfettiFrame() {
    // Spots are scattered over the whole area, and only those between 63 and 101 from the centre
    // become dots. The rest give an empty shape, so far fewer than 230 are drawn.
    return Sprinkle(5, 230, [](const Spot& s) {
        return std::abs(Length(s.at) - 82) < 19 ? Circle(2.5 + 4 * s.size).At(s.at) : Shape();
    });
}

Artwork CircuitFrame() {
    // The outline matches itself after a half turn, so the track and pads can be drawn once and
    // repeated at the opposite corner.
    return Border(Path("M-100 -50 L-76 -74 H100 V50 L76 74 H-100 Z"), 3) +
           Around(2, Path("M10 -74 H100 V-20 L91 -29 V-64 H20 Z") +
                         Row(4, 12, Box(6, 8).Slanted(-1)).At(-26, -64));
}

Artwork OgeeWindow() {
    return DoubleLine(Symmetric("M0 -104 C10 -80 46 -84 46 -54 C66 -54 70 -36 70 -20 V100"));
}

Artwork TrianglesFrame() {
    return Border(Regular(3, 110).Turned(180), 5) + Border(Regular(3, 110).Turned(192), 2.2);
}

Artwork HangingFrame() {
    return Border(Box(170, 124), 12) + Stroke("M-52 -60 L0 -112 L52 -60", 3) + Circle(0, -112, 7);
}

Artwork SingleCorner() {
    // The line thins from 6 at the corner to 1 at its far end.
    return CornerScroll().Scaled(1.7).At(12, 12) +
           Mitred(Taper({{-2, 0}, {200, 0}}, [](double t) { return 6 - 5 * t; }));
}

constexpr Design kDesigns[] = {
    {"Fine line", [] { return Border(Square(), 4); }},
    {"Double line", [] { return DoubleLine(Square()); }},
    {"Rounded", [] { return Border(Box(200, 200, 36), 9); }},
    {"Double circle", [] { return DoubleLine(Circle(100)); }},
    {"Instant photo", [] { return Box(168, 200) - Rect(-72, -88, 72, 56); }},
    {"Corners", [] { return Cornered(Rule("M0 52 V0 H52", 9)); }},
    {"Arch", [] { return DoubleLine(Symmetric("M0 -100 C42 -100 74 -68 74 -26 V100")); }},
    {"Dashed", [] { return Stitches(Box(200, 200, 18), 0, 6, 27); }},
    {"Dotted circle", [] { return Around(32, Circle(0, -95, 5.5)); }},
    {"Notched", [] { return DoubleLine(Plaque(200, 200, 26)); }},
    {"Opposite corners",
     [] { return Around(2, Rule("M-100 40 V-100 H40", 8) + Rule("M-86 0 V-86 H0", 3)); }},
    {"Offset pair",
     [] { return Border(Box(176, 176), 4).At(-12, -12) + Border(Box(176, 176), 4).At(12, 12); }},
    {"Moulding", Moulding},
    {"Scalloped", Scalloped},
    {"Film", FilmFrame},
    {"Viewfinder", Viewfinder},
    {"Sketched box", SketchedBox},
    {"Sketched circle", [] { return Wobbly(Swell(Spiral(82, 100, 20, 1080), 5), 3, 4); }},
    {"Scrolled corners", [] { return Cornered(CornerScroll()); }},
    {"Stepped deco", SteppedDeco},
    {"Tangled hexagons", TangledHexagons},
    {"Diamond", [] { return Border(Diamond(100, 100), 4) + Keyline(Diamond(100, 100), 9, 2); }},
    {"Oval mount", [] { return Box(160, 200) - Ellipse(62, 82) - Border(Ellipse(70, 90), 2); }},
    {"Round mount", [] { return Square() - Circle(88); }},
    {"Wavy", [] { return Sided(Stroke(Wave(180, 5, 4.5), 7).Scaled(1, -1), 90); }},
    {"Zigzag",
     [] { return Square() & Sided(Box(200, 12) + Row(10, 18.2, Diamond(9.1, 14)).At(0, 4), 95); }},
    {"Brackets", [] { return Mirrored(Rule("M-62 -72 H-96 V72 H-62", 10)); }},
    {"Braces", [] { return Mirrored(Reflected(Swell("M-56 -80 C-104 -80 -58 -4 -102 0", 11))); }},
    {"Cartouche", [] { return DoubleLine(Cartouche()); }},
    {"Looped corners", LoopedCorners},
    {"Title gap", TitleGap},
    {"Photo corners", PhotoCorners},
    {"Crop marks",
     [] { return Cornered(Rule("M0 28 H20 M28 0 V20", 3)) + Sided(Ring(8, 2) + Plus(13, 2), 87); }},
    {"Selection",
     [] { return Border(Box(184, 184), 3) + (Grid(3, 3, 90.5, Box(19, 19)) - Box(30, 30)); }},
    {"Browser window", BrowserWindow},
    {"Phone", Phone},
    {"Heart", [] { return Edging(Heart(92), 15, Circle(4.6)) + Keyline(Heart(92), 10, 3); }},
    {"Lace circle", [] { return Scallop(24, 100) - Circle(74) - Around(24, Circle(0, -88, 4.6)); }},
    {"Sunburst",
     [] { return Around(24, Stroke("M0 -66 V-100", 3) + Stroke("M0 -66 V-84", 3).Turned(7.5)); }},
    {"Rope circle", [] { return Around(34, Swell("M-15 -82 C-2 -82 2 -99 15 -98", 9.5)); }},
    {"Woven circle", WovenCircle},
    {"Greek key", GreekKey},
    {"Airmail", Airmail},
    {"Chequered", ChequeredFrame},
    {"Marquee",
     [] { return Border(Box(200, 152, 16), 24) - Edging(Box(176, 128, 8), 24.8, Circle(6.5)); }},
    {"Stars", [] { return Sided(Row(6, 30, FiveStar(13)).At(15, 0), 90); }},
    {"Hearts", [] { return Around(16, Heart(14).At(0, -86)); }},
    {"Leafy corners", LeafyCorners},
    {"Baroque oval", Baroque},
    {"Bamboo", Bamboo},
    {"Torn window", [] { return Square() - Rough(Box(150, 150, 20), 5, 13, 26); }},
    {"Grunge", [] { return Rough(Border(Box(190, 190), 15), 8, 5, 9) - Grit(4, 1500, 3.4); }},
    {"Halftone", HalftoneFrame},
    {"Confetti", ConfettiFrame},
    {"Circuit", CircuitFrame},
    {"Drop shadow",
     [] { return (Box(180, 180, 14) + Box(180, 180, 14).At(18, 18)) - Box(171, 171, 10); }},
    {"Ogee window", OgeeWindow},
    {"Triangles", TrianglesFrame},
    {"Hanging frame", HangingFrame},
    {"Single corner", SingleCorner},
};

}  // namespace

DesignTable Frames() {
    return kDesigns;
}

}  // namespace vorda::art
