/*
 * Assembles ready-made trimmings from the primitives, repeats and strokes, either as plain shapes
 * or as layers with tones.
 */
#include "art/kit/Trim.h"

#include "art/kit/Primitives.h"
#include "art/kit/Repeats.h"
#include "art/kit/Strokes.h"

namespace vorda::art {

Shape Lined(const Shape& shape, double inset) {
    return shape - Keyline(shape, inset, 3);
}

Shape Ruling(int count, double pitch, double width) {
    return Column(count, pitch, Box(width, 1.8));
}

Artwork Printed(const Shape& sheet, const Shape& pattern) {
    return {{sheet, kMist}, {sheet - pattern}};
}

Artwork Marked(const Shape& sheet, const Shape& marks, Tone tone) {
    return {{sheet}, {sheet & marks, tone}};
}

Artwork Banner(double width, double height, double drop) {
    const double edge = width / 2;
    const double tuck = edge - 0.5 * height;
    const double tip = edge + 0.75 * height;
    // The hem is the edge on the side towards which the ends drop, so a negative drop turns the
    // folds upwards. Rect then gets its top and bottom swapped, which Polygon tolerates.
    const double hem = drop > 0 ? height / 2 : -height / 2;
    const Shape end = Rect(tuck, -hem, tip, hem) - Diamond(0.36 * height, height / 2).At(tip, 0);
    // The fold links the corner of the front to the inner corner of the dropped end, starting
    // slightly inside the front to leave no gap.
    const Shape fold = Polygon({{tuck, hem - 0.02 * hem}, {edge, hem}, {tuck, hem + drop}});
    return {{Mirrored(end.At(0, drop)), kShade}, {Mirrored(fold), kDeep}, {Box(width, height)}};
}

Shape Tails(double length, double width, double spread) {
    const Shape tail =
        Box(width, length).At(0, length / 2) - Diamond(width / 2, 0.4 * width).At(0, length);
    return Mirrored(tail.Turned(spread));
}

}  // namespace vorda::art
