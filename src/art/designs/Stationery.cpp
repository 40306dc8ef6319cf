/*
 * Draws paper goods as flat artwork around a centre at (0, 0), with x running right and y running
 * down. Shapes are joined with +, cut with - and cropped with &, then stacked as toned layers from
 * back to front, so the order of the layers decides what hides what. The drawing functions take no
 * arguments and share no state. A table at the end pairs them with their display names, and the
 * one public function hands that table to the caller.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

Artwork LuggageTag() {
    return Marked(Symmetric("M0 -100 H26 L52 -66 V100") - Circle(0, -74, 8),
                  Circle(0, -74, 15) + Ruling(4, 24, 76).At(0, 30))
        .Turned(35);
}

Artwork Ticket() {
    return Marked(
        Plaque(200, 100, 12) - Column(9, 11, Circle(52, 0, 2.8)) - Mirrored(Circle(100, 0, 13)),
        Border(Box(112, 70, 6), 2.5).At(-18, 0));
}

Artwork Receipt() {
    // Nine diamonds 14.5 apart measure 8 * 14.5 = 116 from first centre to last, the width of the
    // slip, so the teeth run from corner to corner. A new width needs a new count or pitch.
    const Shape slip = Box(116, 200) - Reflected(Row(9, 14.5, Diamond(7.25, 7)).At(0, 100));
    const Shape items = Column(5, 15, Rect(-44, -2, 8, 2) + Rect(26, -2, 44, 2)).At(0, -16);
    // Bar centres run from -41 to 5.5 * 15 - 41 = 41.5. The widest bar is 4.4, less than the pitch
    // of 5.5, so neighbours keep a gap.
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

Artwork OpenEnvelope() {
    // The order is inside, letter, writing, front pocket, lower flap. The pocket must follow the
    // letter, because its V-shaped top edge hides the letter's lower part.
    return {{Symmetric("M0 -100 L92 -26 V60"), kDeep},
            {Box(140, 120).At(0, -4)},
            {Ruling(3, 16, 100).At(0, -26), kShade},
            {Symmetric("M0 40 L92 -26 V96"), kShade},
            {Symmetric("M0 22 L92 96"), kLight}};
}

Artwork Scroll() {
    // The two rolls are shifted 22 in opposite directions and lie under the sheet, so one shows
    // past its left edge and the other past its right.
    return {{Box(112, 24, 12).At(-22, -72) + Box(112, 24, 12).At(22, 72), kShade},
            {Path("M-66 -84 H46 Q62 -84 62 -60 V60 H-22 Q-22 84 -38 84 Q-54 84 -54 56 V-66 Q-54 "
                  "-84 -66 -84")}};
}

Artwork Leaflet() {
    // The panel is 68 wide to match the folds at x = -34 and 34 in the path.
    return Marked(Path("M-100 -60 L-34 -80 L34 -60 L100 -80 V60 L34 80 L-34 60 L-100 80 Z"),
                  Box(68, 200));
}

Artwork Postcard() {
    const Shape address = Box(2, 106) + Ruling(3, 18, 70).At(50, 30);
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

Artwork TearOffNotice() {
    // Five slits 26 apart divide the 156 wide sheet into six strips. The two larger rectangles
    // remove the first and fourth strips, and the cuts run to 110 so that they pass the bottom
    // edge at 100.
    const Shape cuts =
        Row(5, 26, Rect(-1.5, 36, 1.5, 110)) + Rect(0, 38, 26, 110) + Rect(-78, 38, -52, 110);
    return Marked(Box(156, 200) - cuts, Row(17, 9, Box(5, 2)).At(0, 34));
}

Artwork OpenBook() {
    const Shape page = Path("M0 -52 Q40 -76 92 -60 V56 Q40 42 0 64 Z");
    return {
        {Box(204, 118, 5).At(0, 9), kDeep}, {Mirrored(page)}, {page & Rect(0, -90, 9, 90), kLight}};
}

Artwork PageFlags() {
    const Shape flag = Path("M-100 -22 H70 L100 0 L70 22 H-100 Z");
    return Marked(Column(3, 58, flag), Rect(-100, -90, -50, 90));
}

Artwork Doily() {
    // Twenty repeats are 18 degrees apart, so turning the petals by 9 sets them midway between the
    // round holes.
    return Scallop(20, 100) - Around(20, Circle(0, -86, 5) + Petal(18, 8).At(0, -58).Turned(9)) -
           Around(40, Circle(0, -52, 1.8));
}

constexpr Design kDesigns[] = {
    {"Luggage tag", LuggageTag},
    {"Ticket", Ticket},
    {"Receipt", Receipt},
    {"Envelope", Envelope},
    {"Open envelope", OpenEnvelope},
    {"Scroll", Scroll},
    {"Leaflet", Leaflet},
    {"Postcard", Postcard},
    {"Folder", Folder},
    {"Clipboard", Clipboard},
    {"Calendar", Calendar},
    {"Tear-off notice", TearOffNotice},
    {"Open book", OpenBook},
    {"Page flags", PageFlags},
    {"Doily", Doily},
};

}  // namespace

DesignTable Stationery() {
    return kDesigns;
}

}  // namespace vorda::art
