/*
 * Makes pieces of torn, crumpled and written-on paper. Outlines come from Rough or from cutting a
 * sheet with Tear, both driven by fixed seeds, and Marked combines a sheet with its printing.
 * Where a pale rim shows, it is a larger washed shape beneath the face, cut or roughened with a
 * different seed so that the two edges do not run parallel.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

/// A torn sheet shows a paler core along the tear.
Artwork Ripped(const Shape& sheet, const std::function<Shape(int seed)>& tears) {
    // The core uses its own seed and is grown by 3 so that it peeps out along the tear.
    // Intersecting with the sheet trims that growth off the straight edges.
    return {{Grown(sheet - tears(40), 3) & sheet, kWash}, {sheet - tears(3)}};
}

Artwork TornStrip() {
    return Ripped(Box(200, 130), [](int seed) {
        // Moving before the half turn carries the second tear to the opposite edge. The extra 9 on
        // its seed keeps the two edges from being copies.
        return Tear(seed, 11).At(0, 36) + Tear(seed + 9, 11).At(0, 36).Turned(180);
    });
}

Artwork TornScrap() {
    return Artwork{{Rough(Box(190, 140), 9, 10, 30), kWash}, {Rough(Box(180, 128), 4, 8, 30)}}
        .Turned(-5);
}

Artwork GraphPaper() {
    return Marked(Box(190, 200) - Tear(6, 12).Turned(-12).At(0, 70),
                  Stripes(16, 1.6, 0) + Stripes(16, 1.6, 90));
}

Artwork Crumpled() {
    constexpr int kCells = 5;
    const auto node = [](int column, int row) {
        // Five cells need six nodes a side, so this numbers the nodes 0 to 35 without repeats.
        const int index = row * (kCells + 1) + column;
        const auto shift = [&](int seed, int line) {
            // Neighbouring cells ask for the same node and must get the same shift, or the sheet
            // would split. Outer lines move by at most 3 to keep the edge fairly straight. Inner
            // ones move by up to 14, and two such shifts total 28, less than the 32 between
            // columns, so nodes in a row keep their order.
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
        Curve corners{node(column, row), node(column + 1, row), node(column + 1, row + 1),
                      node(column, row + 1)};
        sheet += Polygon(corners);
        // Dropping one corner leaves a triangle to shade, so the sheet has to take all four
        // corners first. A draw of 0.6 gives 2.4 and removes index 2; the draw must stay below 1
        // for the index to be valid.
        corners.erase(corners.begin() + static_cast<int>(4 * Random(3, cell)));
        (Random(5, cell) < 0.75 ? creases : hollows) += Polygon(corners);
    }
    return Artwork{{sheet}, {creases, {0.9}}, {hollows, {0.78}}}.Turned(9);
}

Artwork Parchment() {
    const Shape nicks =
        Path("M-90 -40 L-46 -30 L-90 -22 Z M90 26 L42 44 L90 46 Z M18 -110 L12 -70 L36 -110 Z");
    // The upper half runs on to y 1, so its reflection overlaps it and Merged can join them before
    // roughening.
    const Shape sheet =
        Rough(Reflected(Symmetric("M0 -88 Q40 -86 84 -98 Q62 -50 64 1 H0")).Merged(), 7, 5, 16) -
        nicks;
    return Marked(sheet, sheet - Rough(Box(116, 162, 20), 2, 8, 20), kLight);
}

Artwork RoundScrap() {
    return {{Rough(Circle(98), 12, 8, 24), kWash}, {Rough(Circle(89), 2, 8, 28)}};
}

Artwork TornInTwo() {
    const Shape tear = Tear(8, 16).Turned(98);
    // One tear serves both halves, by intersection and by difference, so their edges match before
    // they are turned and moved apart.
    return (Box(180, 130) & tear).Turned(-7).At(-9, 0) + (Box(180, 130) - tear).Turned(7).At(9, 0);
}

Artwork WordStrips() {
    return Repeat(3, [](int i) {
        return Rough(Box(190 - 28 * i, 42), i, 3, 12)
            .Turned(5 - 8 * (i % 2))
            .At(14 - 30 * (i % 2), 60 * i);
    });
}

Artwork NewspaperCutting() {
    return Marked(Rough(Box(176, 180), 15, 4, 20),
                  FittedWord("NEWS", 140, 38).At(0, -54) + Box(66, 58).At(-37, 10) +
                      Column(9, 11, Box(64, 4)).At(38, 27) + Column(3, 11, Box(66, 4)).At(-37, 60),
                  kDeep)
        .Turned(-4);
}

Artwork MusicSheet() {
    return Marked(Box(200, 150) - Tear(18, 12).At(0, 84).Turned(-84),
                  Column(2, 66, Ruling(5, 9, 210)) +
                      Repeat(8,
                             [](int i) {
                                 // Notes fall four to a staff, at x -66, -30, 6 and 42. Their base
                                 // heights, -28 and 38, lie 5 below the staff centres at -33 and
                                 // 33, and each then strays by up to 10.
                                 return (Ellipse(6, 4.5) + Rect(4, -26, 6, 0))
                                     .At(36 * (i % 4) - 66,
                                         (i < 4 ? -28 : 38) + Random(2, i, -10, 10));
                             }),
                  kDeep);
}

constexpr Design kDesigns[] = {
    {"Torn strip", TornStrip},
    {"Torn scrap", TornScrap},
    {"Graph paper", GraphPaper},
    {"Torn edge",
     [] { return Ripped(Box(200, 200), [](int seed) { return Tear(seed, 14).Turned(172); }); }},
    {"Torn corner",
     [] { return Ripped(Box(200, 200), [](int seed) { return Tear(seed, 16).Turned(-45); }); }},
    {"Crumpled sheet", Crumpled},
    {"Parchment", Parchment},
    {"Round scrap", RoundScrap},
    {"Torn in two", TornInTwo},
    {"Word strips", WordStrips},
    {"Newspaper cutting", NewspaperCutting},
    {"Music sheet", MusicSheet},
};

}  // namespace

DesignTable Scraps() {
    return kDesigns;
}

}  // namespace vorda::art
