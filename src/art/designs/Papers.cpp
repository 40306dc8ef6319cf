/*
 * Draws paper goods, from torn scraps to envelopes and books, and publishes them as one table.
 * Sheets are shaped first, by cutting holes, tears or notches; markings and overlays follow,
 * listed from back to front, and a tilt of the whole comes last. Irregular edges and spacing come
 * from fixed seed numbers passed to the tearing, roughening and random helpers, so changing a seed
 * changes the look of that drawing. The functions are local to this unit, which lets them share
 * names with functions elsewhere in the namespace.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

// The height of 1.8 is fixed, so scaling the result would also change the weight of the rules. The
// column is centred on the origin: 5 rules at a pitch of 17 lie from y = -34 to 34 until moved.
Shape Rules(int count, double pitch, double width) {
    return Column(count, pitch, Box(width, 1.8));
}

/// A torn sheet shows a paler core along the tear.
Artwork Ripped(const Shape& sheet, const std::function<Shape(int seed)>& tears) {
    // `tears` returns the area to remove and is called with two seeds, so the core and the face
    // get different torn edges. The core is grown by 3 to show beyond the face, then intersected
    // with the sheet so that the growth does not stick out past the untorn sides. It comes first
    // in the list because the face lies on top.
    return {{Grown(sheet - tears(40), 3) & sheet, kWash}, {sheet - tears(3)}};
}

Artwork StickyNote() {
    return {{Path("M-94 -96 H94 V22 Q90 74 26 96 H-94 Z")},
            {Rect(-94, -96, 94, -68), kLight},
            {Path("M94 22 Q90 74 26 96 Q50 72 48 46 Q76 46 94 22"), kShade}};
}

// The second cut is moved down and then turned half a circle, which carries it to the top at y =
// -36. The offset of 9 gives that edge its own outline.
Artwork TornStrip() {
    return Ripped(Box(200, 130), [](int seed) {
        return Tear(seed, 11).At(0, 36) + Tear(seed + 9, 11).At(0, 36).Turned(180);
    });
}

Artwork RuledSheet() {
    return Marked(Box(142, 200) - Column(3, 66, Circle(-60, 0, 5)),
                  Rules(10, 17, 160).At(0, 10) + Box(2, 200).At(-50, 0), kDeep);
}

Artwork PinnedNote() {
    return Artwork{{Path("M-84 -80 H84 Q82 30 94 88 Q0 98 -78 92 Q-88 20 -84 -80")},
                   {Circle(4, -68, 15), kShade},
                   {Circle(0, -76, 15), kDeep},
                   {Circle(-4, -80, 5), kLight}}
        .Turned(-7);
}

Artwork TapedNote() {
    const Shape tape = Rough(Box(76, 30), 2, 1.6, 5).Turned(-7).At(0, -84);
    return Artwork{{Box(140, 170)}, {tape, kShade}}.Turned(6);
}

// A slightly larger rough sheet with another seed lies underneath, so an uneven rim shows around
// the upper one.
Artwork TornScrap() {
    return Artwork{{Rough(Box(190, 140), 9, 10, 30), kWash}, {Rough(Box(180, 128), 4, 8, 30)}}
        .Turned(-5);
}

Artwork SpiralPage() {
    const Shape holes = Column(9, 21, Circle(-62, 0, 5) + Box(16, 3.5).At(-72, 0));
    return Marked(Box(152, 200, 3) - holes, Rules(9, 19, 112).At(10, 6)).Turned(-8);
}

Artwork DogEaredPage() {
    return {{Path("M-76 -100 H26 L76 -50 V100 H-76 Z")}, {Path("M26 -100 V-50 H76 Z"), kShade}};
}

// The bottom is torn off before the two crossed sets of stripes are applied to what remains.
Artwork GraphPaper() {
    return Marked(Box(190, 200) - Tear(6, 12).Turned(-12).At(0, 70),
                  Stripes(16, 1.6, 0) + Stripes(16, 1.6, 90));
}

Artwork IndexCard() {
    return Marked(Box(200, 124, 6), Rules(5, 17, 200).At(0, 14))
        .With(Box(200, 4).At(0, -38), kDeep);
}

Artwork ClippedNote() {
    const Shape clip = Stroke("M-7 -14 V18 C-7 30 9 30 9 18 V-26 C9 -44 -15 -44 -15 -26 V-12", 3.6);
    return {{Box(176, 140, 3).Turned(-6), kShade},
            {Box(176, 140, 3).Turned(3)},
            {clip.Turned(8).At(-52, -62), kDeep}};
}

Artwork Notepad() {
    const Shape pad = Box(150, 176, 8) - Row(6, 23, Circle(0, -74, 5.5));
    return Marked(pad, Rules(6, 21, 120).At(0, 14))
        .With(Row(6, 23, Box(5.5, 30, 2.7).At(0, -88)), kDeep);
}

// Builds a sheet of 5 by 5 cells whose grid points are pushed out of place, then lays one triangle
// over each cell in one of two tones to suggest creases.
Artwork Crumpled() {
    constexpr int kCells = 5;
    // Neighbouring cells compute their common corners separately, so the sheet has no cracks only
    // as long as Random returns the same value for the same seed and index. A row holds kCells + 1
    // points, hence the multiplier of 6, which keeps the indices 0 to 35 unique.
    const auto node = [](int column, int row) {
        const int index = row * (kCells + 1) + column;
        // Points on the outer lines, 0 and 5, move by at most 3 across that edge, so the sheet
        // keeps its outline; inner ones move by up to 14. Columns are 32 apart, so two inner
        // neighbours pushed towards each other still keep 32 - 28 = 4 between them, and cells do
        // not turn inside out.
        const auto shift = [&](int seed, int line) {
            return Random(seed, index, -1, 1) * (line % kCells == 0 ? 3 : 14);
        };
        return Point(32 * column + shift(1, column), 39 * row + shift(2, row));
    };
    Shape sheet;
    Shape creases;
    Shape hollows;
    for (int cell = 0; cell < kCells * kCells; ++cell) {
        const int column = cell % kCells;
        const int row = cell / kCells;
        // The corners go around the cell in order; listing them row by row would make a crossed
        // polygon.
        Curve corners{node(column, row), node(column + 1, row), node(column + 1, row + 1),
                      node(column, row + 1)};
        // The full cell has to be added before a corner is removed below.
        sheet += Polygon(corners);
        // Dropping one of the four corners leaves a triangle covering part of the cell. A random
        // value of 0.6 gives 2.4, cut to 2, so the third corner goes. The value must stay below 1,
        // because index 4 would be the end iterator, which must not be erased.
        corners.erase(corners.begin() + static_cast<int>(4 * Random(3, cell)));
        (Random(5, cell) < 0.75 ? creases : hollows) += Polygon(corners);
    }
    return Artwork{{sheet}, {creases, {0.9}}, {hollows, {0.78}}}.Turned(9);
}

Artwork LuggageTag() {
    return Marked(Symmetric("M0 -100 H26 L52 -66 V100") - Circle(0, -74, 8),
                  Circle(0, -74, 15) + Rules(4, 24, 76).At(0, 30))
        .Turned(35);
}

// The line of small holes at x = 52 separates the stub from the main part, whose frame ends at x =
// 38. The mirrored circle is centred on the side edges, so only half of each bites into the
// ticket.
Artwork Ticket() {
    return Marked(
        Plaque(200, 100, 12) - Column(9, 11, Circle(52, 0, 2.8)) - Mirrored(Circle(100, 0, 13)),
        Border(Box(112, 70, 6), 2.5).At(-18, 0));
}

Artwork Receipt() {
    // Each diamond reaches 7.25 to either side, half the pitch of 14.5, so neighbours touch and
    // cut a continuous zigzag. Nine of them span 8 * 14.5 = 116, the width of the slip, which puts
    // the first and last on its corners.
    const Shape slip = Box(116, 200) - Reflected(Row(9, 14.5, Diamond(7.25, 7)).At(0, 100));
    const Shape items = Column(5, 15, Rect(-44, -2, 8, 2) + Rect(26, -2, 44, 2)).At(0, -16);
    // Bars are at most 4.4 wide at a pitch of 5.5, so at least 1.1 stays clear between neighbours.
    const Shape barcode =
        Repeat(16, [](int i) { return Box(Random(4, i, 1.2, 4.4), 24).At(5.5 * i - 41, 66); });
    return Marked(
        slip, Box(52, 10).At(0, -72) + items + Row(11, 8.4, Box(5, 2)).At(0, 36) + barcode, kDeep);
}

Artwork Envelope() {
    return {{Box(200, 136, 5)},
            {Mirrored(Rule("M97 65 L26 2", 2)), kShade},
            {Symmetric("M0 -68 H97 L0 26"), kShade},
            {Circle(0, 16, 16), kDeep}};
}

// The list order puts the letter and its rules in front of the envelope's back but behind the
// pocket, so the letter seems to stick out.
Artwork OpenEnvelope() {
    return {{Symmetric("M0 -100 L92 -26 V60"), kDeep},
            {Box(140, 120).At(0, -4)},
            {Rules(3, 16, 100).At(0, -26), kShade},
            {Symmetric("M0 40 L92 -26 V96"), kShade},
            {Symmetric("M0 22 L92 96"), kLight}};
}

Artwork Stack() {
    return {{Box(136, 176).Turned(-16), kShade},
            {Box(136, 176).Turned(-6), kLight},
            {Box(136, 176).Turned(7)}};
}

Artwork Checklist() {
    const Shape items =
        Column(4, 42, Border(Box(24, 24, 4), 3.5).At(-44, 0) + Box(78, 3.5).At(20, 8));
    const Shape ticks = Column(2, 42, Tick(16)).At(-39, -47);
    return Printed(Box(152, 200, 10), items + ticks).Turned(7);
}

Artwork Scroll() {
    return {{Box(112, 24, 12).At(-22, -72) + Box(112, 24, 12).At(22, 72), kShade},
            {Path("M-66 -84 H46 Q62 -84 62 -60 V60 H-22 Q-22 84 -38 84 Q-54 84 -54 56 V-66 Q-54 "
                  "-84 -66 -84")}};
}

Artwork Parchment() {
    const Shape nicks =
        Path("M-90 -40 L-46 -30 L-90 -22 Z M90 26 L42 44 L90 46 Z M18 -110 L12 -70 L36 -110 Z");
    // The upper half is drawn to y = 1, so its reflection overlaps it instead of only touching.
    // Merging comes before Rough, which then receives the joined sheet. The nicks are cut
    // afterwards and keep their straight edges.
    const Shape sheet =
        Rough(Reflected(Symmetric("M0 -88 Q40 -86 84 -98 Q62 -50 64 1 H0")).Merged(), 7, 5, 16) -
        nicks;
    // The marking is the sheet minus a rough inner box, which leaves an uneven band along the
    // edges.
    return Marked(sheet, sheet - Rough(Box(116, 162, 20), 2, 8, 20), kLight);
}

Artwork FoldedInFour() {
    return Marked(Path("M-100 -76 L0 -70 L100 -78 L96 0 L100 76 L0 70 L-98 78 L-95 0 Z"),
                  Around(2, Rect(0, 0, 110, 90)), kLight);
}

Artwork Leaflet() {
    return Marked(Path("M-100 -60 L-34 -80 L34 -60 L100 -80 V60 L34 80 L-34 60 L-100 80 Z"),
                  Box(68, 200));
}

Artwork RoundScrap() {
    return {{Rough(Circle(98), 12, 8, 24), kWash}, {Rough(Circle(89), 2, 8, 28)}};
}

// Intersecting with the tear and subtracting the same tear give two pieces whose edges match. They
// are then turned and shifted in opposite directions.
Artwork TornInTwo() {
    const Shape tear = Tear(8, 16).Turned(98);
    return (Box(180, 130) & tear).Turned(-7).At(-9, 0) + (Box(180, 130) - tear).Turned(7).At(9, 0);
}

// The index serves as the seed and sets the layout: widths 190, 162 and 134, tilts 5, -3 and 5,
// and sideways shifts 14, -16 and 14.
Artwork WordStrips() {
    return Repeat(3, [](int i) {
        return Rough(Box(190 - 28 * i, 42), i, 3, 12)
            .Turned(5 - 8 * (i % 2))
            .At(14 - 30 * (i % 2), 60 * i);
    });
}

Artwork Postcard() {
    const Shape address = Box(2, 106) + Rules(3, 18, 70).At(50, 30);
    const Shape postage = Box(30, 36).At(70, -36) + Ring(15, 2).At(48, -26);
    const Shape message = Column(4, 20, Stroke(Wave(70, 2.4, 5), 2)).At(-50, -10);
    return Marked(Box(200, 134, 3), address + postage + message, kDeep).Turned(-9);
}

Artwork Folder() {
    return {{Rounded(Path("M-96 -78 H-30 L-14 -58 H84 V72 H-96 Z"), 8), kShade},
            {Rounded(Box(180, 108), 8).Slanted(0.18).At(4, 18)}};
}

Artwork Clipboard() {
    return {{Box(148, 186, 10), kShade},
            {Box(124, 154).At(0, 4)},
            {Box(64, 22, 6).At(0, -82) + Ring(14, 7).At(0, -96), kDeep}};
}

Artwork Calendar() {
    const Shape page = Box(184, 170, 12);
    return Marked(page, Rect(-100, -90, 100, -44) + Grid(5, 3, 33, Box(22, 22, 3)).At(0, 20))
        .With(Row(2, 100, Box(12, 38, 6).At(0, -86)), kDeep);
}

// The long text column and the short one under the picture both end with a line centred at y = 71,
// so their bottoms align.
Artwork NewspaperCutting() {
    return Marked(Rough(Box(176, 180), 15, 4, 20),
                  FittedWord("NEWS", 140, 38).At(0, -54) + Box(66, 58).At(-37, 10) +
                      Column(9, 11, Box(64, 4)).At(38, 27) + Column(3, 11, Box(66, 4)).At(-37, 60),
                  kDeep)
        .Turned(-4);
}

Artwork MusicSheet() {
    return Marked(Box(200, 150) - Tear(18, 12).At(0, 84).Turned(-84),
                  Column(2, 66, Rules(5, 9, 210)) +
                      Repeat(8,
                             [](int i) {
                                 // Notes 0 to 3 go on the upper staff and 4 to 7 on the lower one,
                                 // at x = -66, -30, 6 and 42. The random part moves a note by up
                                 // to 10 up or down; the base heights of -28 and 38 are each 5
                                 // below the middle of their staff.
                                 return (Ellipse(6, 4.5) + Rect(4, -26, 6, 0))
                                     .At(36 * (i % 4) - 66,
                                         (i < 4 ? -28 : 38) + Random(2, i, -10, 10));
                             }),
                  kDeep);
}

Artwork PrinterPaper() {
    return Marked(Box(190, 170) - Mirrored(Column(9, 19, Circle(85, 0, 4.5))),
                  Column(4, 42, Box(148, 21)), kLight);
}

// Five slits 26 apart divide the width of 156 into six tabs. The two rectangles take out the first
// and the fourth as if already torn off. The cuts run to y = 110, past the bottom edge at 100, so
// they stay open.
Artwork TearOffNotice() {
    const Shape cuts =
        Row(5, 26, Rect(-1.5, 36, 1.5, 110)) + Rect(0, 38, 26, 110) + Rect(-78, 38, -52, 110);
    return Marked(Box(156, 200) - cuts, Row(17, 9, Box(5, 2)).At(0, 34));
}

// The light strip is taken from the right-hand page alone, so only one side of the spine has it.
Artwork OpenBook() {
    const Shape page = Path("M0 -52 Q40 -76 92 -60 V56 Q40 42 0 64 Z");
    return {
        {Box(204, 118, 5).At(0, 9), kDeep}, {Mirrored(page)}, {page & Rect(0, -90, 9, 90), kLight}};
}

Artwork PageFlags() {
    const Shape flag = Path("M-100 -22 H70 L100 0 L70 22 H-100 Z");
    return Marked(Column(3, 58, flag), Rect(-100, -90, -50, 90));
}

// The petals are turned by 9 degrees, half the 18 degree step of 20 copies, so they lie between
// the round holes.
Artwork Doily() {
    return Scallop(20, 100) - Around(20, Circle(0, -86, 5) + Petal(18, 8).At(0, -58).Turned(9)) -
           Around(40, Circle(0, -52, 1.8));
}

// The two torn sheets written in place share Ripped and differ only in how the tear is turned: 172
// degrees cuts along one edge, -45 cuts across a corner.
constexpr Design kDesigns[] = {
    {"Sticky note", StickyNote},
    {"Torn strip", TornStrip},
    {"Ruled sheet", RuledSheet},
    {"Pinned note", PinnedNote},
    {"Taped note", TapedNote},
    {"Torn scrap", TornScrap},
    {"Spiral page", SpiralPage},
    {"Dog-eared page", DogEaredPage},
    {"Graph paper", GraphPaper},
    {"Index card", IndexCard},
    {"Clipped notes", ClippedNote},
    {"Torn edge",
     [] { return Ripped(Box(200, 200), [](int seed) { return Tear(seed, 14).Turned(172); }); }},
    {"Torn corner",
     [] { return Ripped(Box(200, 200), [](int seed) { return Tear(seed, 16).Turned(-45); }); }},
    {"Notepad", Notepad},
    {"Crumpled sheet", Crumpled},
    {"Luggage tag", LuggageTag},
    {"Ticket", Ticket},
    {"Receipt", Receipt},
    {"Envelope", Envelope},
    {"Open envelope", OpenEnvelope},
    {"Stack", Stack},
    {"Checklist", Checklist},
    {"Scroll", Scroll},
    {"Parchment", Parchment},
    {"Folded in four", FoldedInFour},
    {"Leaflet", Leaflet},
    {"Round scrap", RoundScrap},
    {"Torn in two", TornInTwo},
    {"Word strips", WordStrips},
    {"Postcard", Postcard},
    {"Folder", Folder},
    {"Clipboard", Clipboard},
    {"Calendar", Calendar},
    {"Newspaper cutting", NewspaperCutting},
    {"Music sheet", MusicSheet},
    {"Printer paper", PrinterPaper},
    {"Tear-off notice", TearOffNotice},
    {"Open book", OpenBook},
    {"Page flags", PageFlags},
    {"Doily", Doily},
};

}  // namespace

DesignTable Papers() {
    return kDesigns;
}

}  // namespace vorda::art
