/*
 * Draws notes and sheets of paper as layered artwork and publishes them in one table. Parts are
 * listed from back to front, so a fold, pin or strip of tape follows the sheet it lies on. Holes
 * are subtracted from the sheet before its markings are applied, and a tilt comes last so that the
 * details turn with the paper.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

// The curl repeats the sheet's corner curve from (94, 22) to (26, 96) with the same control point
// (90, 74), so the two edges coincide. Edit both paths together.
Artwork StickyNote() {
    return {{Path("M-94 -96 H94 V22 Q90 74 26 96 H-94 Z")},
            {Rect(-94, -96, 94, -68), kLight},
            {Path("M94 22 Q90 74 26 96 Q50 72 48 46 Q76 46 94 22"), kShade}};
}

Artwork RuledSheet() {
    return Marked(Box(142, 200) - Column(3, 66, Circle(-60, 0, 5)),
                  Ruling(10, 17, 160).At(0, 10) + Box(2, 200).At(-50, 0), kDeep);
}

// Artwork is named explicitly because Turned cannot be called on a bare braced list. The pin's
// shadow has the same radius as its head and is only shifted by (4, 8).
Artwork PinnedNote() {
    return Artwork{{Path("M-84 -80 H84 Q82 30 94 88 Q0 98 -78 92 Q-88 20 -84 -80")},
                   {Circle(4, -68, 15), kShade},
                   {Circle(0, -76, 15), kDeep},
                   {Circle(-4, -80, 5), kLight}}
        .Turned(-7);
}

// The tape is turned about its own centre before being moved to the top edge; moving it first
// would swing it around the origin. With the final turn it ends at -7 + 6 = -1 degrees, almost
// level.
Artwork TapedNote() {
    const Shape tape = Rough(Box(76, 30), 2, 1.6, 5).Turned(-7).At(0, -84);
    return Artwork{{Box(140, 170)}, {tape, kShade}}.Turned(6);
}

// Each slot runs from x = -80 to -64, crossing the page edge at -76 and reaching into the hole, so
// hole and slot form one opening.
Artwork SpiralPage() {
    const Shape holes = Column(9, 21, Circle(-62, 0, 5) + Box(16, 3.5).At(-72, 0));
    return Marked(Box(152, 200, 3) - holes, Ruling(9, 19, 112).At(10, 6)).Turned(-8);
}

Artwork DogEaredPage() {
    return {{Path("M-76 -100 H26 L76 -50 V100 H-76 Z")}, {Path("M26 -100 V-50 H76 Z"), kShade}};
}

Artwork IndexCard() {
    return Marked(Box(200, 124, 6), Ruling(5, 17, 200).At(0, 14))
        .With(Box(200, 4).At(0, -38), kDeep);
}

Artwork ClippedNote() {
    const Shape clip = Stroke("M-7 -14 V18 C-7 30 9 30 9 18 V-26 C9 -44 -15 -44 -15 -26 V-12", 3.6);
    return {{Box(176, 140, 3).Turned(-6), kShade},
            {Box(176, 140, 3).Turned(3)},
            {clip.Turned(8).At(-52, -62), kDeep}};
}

// Holes and rings use the same count and pitch, 6 and 23, and must keep doing so. A ring spans y =
// -103 to -73, from above the pad's top edge down into its hole.
Artwork Notepad() {
    const Shape pad = Box(150, 176, 8) - Row(6, 23, Circle(0, -74, 5.5));
    return Marked(pad, Ruling(6, 21, 120).At(0, 14))
        .With(Row(6, 23, Box(5.5, 30, 2.7).At(0, -88)), kDeep);
}

Artwork Stack() {
    return {{Box(136, 176).Turned(-16), kShade},
            {Box(136, 176).Turned(-6), kLight},
            {Box(136, 176).Turned(7)}};
}

// The four rows sit at y = -63, -21, 21 and 63. The two ticks land at -68 and -26, so only the
// first two boxes are ticked, each tick 5 up and 5 right of its box's centre.
Artwork Checklist() {
    const Shape items =
        Column(4, 42, Border(Box(24, 24, 4), 3.5).At(-44, 0) + Box(78, 3.5).At(20, 8));
    const Shape ticks = Column(2, 42, Tick(16)).At(-39, -47);
    return Printed(Box(152, 200, 10), items + ticks).Turned(7);
}

// Two copies of one quarter, half a turn apart, tint opposite quarters of the sheet.
Artwork FoldedInFour() {
    return Marked(Path("M-100 -76 L0 -70 L100 -78 L96 0 L100 76 L0 70 L-98 78 L-95 0 Z"),
                  Around(2, Rect(0, 0, 110, 90)), kLight);
}

Artwork PrinterPaper() {
    return Marked(Box(190, 170) - Mirrored(Column(9, 19, Circle(85, 0, 4.5))),
                  Column(4, 42, Box(148, 21)), kLight);
}

// The drawing functions must be defined above this table.
constexpr Design kDesigns[] = {
    {"Sticky note", StickyNote},
    {"Ruled sheet", RuledSheet},
    {"Pinned note", PinnedNote},
    {"Taped note", TapedNote},
    {"Spiral page", SpiralPage},
    {"Dog-eared page", DogEaredPage},
    {"Index card", IndexCard},
    {"Clipped notes", ClippedNote},
    {"Notepad", Notepad},
    {"Stack", Stack},
    {"Checklist", Checklist},
    {"Folded in four", FoldedInFour},
    {"Printer paper", PrinterPaper},
};

}  // namespace

DesignTable Notes() {
    return kDesigns;
}

}  // namespace vorda::art
