/*
 * Builds the small figures and label outlines from path notation, primitives, strokes and copies
 * that are mirrored or turned about the origin. Many are drawn on a grid that reaches 100 from the
 * centre and are then brought to size, either as a finished shape or while the notation is traced.
 * Others work in final units from the start. Sums and differences run from left to right, so a cut
 * affects what stands before it.
 */
#include "art/kit/Motifs.h"

#include "art/kit/Primitives.h"
#include "art/kit/Repeats.h"
#include "art/kit/Strokes.h"

namespace vorda::art {
namespace {

/// Motifs are drawn at a size of 100.
Shape Sized(const Shape& drawing, double size) {
    return drawing.Scaled(size / 100);
}

/// As Symmetric, but traced at its final size so that a small copy has few points.
Shape Figure(std::string_view half, double size) {
    return Symmetric(half, size / 100);
}

}  // namespace

Shape Heart(double size) {
    return Figure("M0 -52 C18 -104 100 -100 100 -32 C100 18 44 54 0 92", size);
}

Shape FiveStar(double size) {
    return Star(5, size, 0.43 * size);
}

Shape Sparkle(double size) {
    return Figure("M0 -100 C8 -32 32 -8 100 0 C32 8 8 32 0 100", size);
}

Shape Drop(double size) {
    return Figure("M0 -100 C22 -58 68 -14 68 32 C68 70 38 100 0 100", size);
}

Shape Bolt(double size) {
    return Sized(Path("M-14 -100 H48 L16 -26 H62 L-34 100 L-10 12 H-58 Z"), size);
}

Shape Crown(double size) {
    // The bar spans y from 55 to 73, which leaves a gap of 9 below the body. The balls sit on the
    // three points.
    return Sized(Symmetric("M0 -62 L40 4 L88 -38 L72 46 H0") + Box(144, 18, 5).At(0, 64) +
                     Circle(0, -68, 13) + Mirrored(Circle(89, -43, 11)),
                 size);
}

Shape Crescent(double size) {
    // The cutting circle's centre is about 0.51 * size away, so it breaks through the upper right
    // edge and leaves the moon about 0.7 * size thick on the far side.
    return Circle(size) - Circle(0.45 * size, -0.25 * size, 0.82 * size);
}

Shape Cloud(double size) {
    // Both circles end above the bottom of the box at y = 62, so the cloud keeps a level base.
    return Sized(Box(200, 72, 36).At(0, 26) + Circle(16, -12, 50) + Circle(-42, -2, 33), size);
}

Shape Blossom(double size) {
    // A petal reaches 0.6 + 0.4 = 1 times the size. The eye is cut last, because the middle disc
    // would fill it again.
    return Around(5, Circle(0, -0.6 * size, 0.4 * size)) + Circle(0.4 * size) - Circle(0.22 * size);
}

Shape Sun(double size) {
    return Sized(Circle(52) + Around(12, Stroke("M0 -71 V-94", 12)), size);
}

Shape Snowflake(double size) {
    return Sized(Around(6, Stroke("M0 0 V-95 M-20 -84 L0 -66 L20 -84 M-18 -55 L0 -38 L18 -55", 9)),
                 size);
}

Shape Tick(double size) {
    return Sized(Stroke("M-78 6 L-26 58 L80 -56", 40), size);
}

Shape Plus(double size, double width) {
    return Box(2 * size, width) + Box(width, 2 * size);
}

Shape Shield(double size) {
    return Figure("M0 -100 Q38 -72 84 -72 V-8 C84 48 42 82 0 100", size);
}

Shape Flame(double size) {
    return Sized(Path("M-6 -100 C40 -72 44 -40 38 -12 Q56 -20 58 -40 C96 20 70 100 0 100 C-70 100 "
                      "-92 30 -52 -26 Q-50 -4 -36 4 C-44 -40 4 -54 -6 -100"),
                 size);
}

Shape Paw(double size) {
    const Shape toe = Ellipse(20, 29);
    // The toes are turned while still centred on the origin and moved afterwards; the other order
    // would swing them out of place.
    return Sized(Symmetric("M0 -8 C30 -8 34 16 52 34 C76 62 52 92 26 84 Q12 78 0 78") +
                     Mirrored(toe.Turned(10).At(30, -54) + toe.Scaled(0.9).Turned(28).At(76, -12)),
                 size);
}

Shape Peaks(double size) {
    // The snow is a hole that starts 22 units below the summit and stays inside the slopes, so a
    // rim of mountain remains round it.
    return Sized(Path("M-100 56 L-24 -66 L22 6 L46 -26 L100 56 Z") -
                     Path("M-24 -44 L-48 -6 L-33 -13 L-23 1 L-14 -13 L0 -6 Z"),
                 size);
}

Shape Aeroplane(double size) {
    return Figure("M0 -100 Q13 -96 13 -66 V-34 L96 18 V38 L13 12 L10 62 L36 82 V96 L0 86", size);
}

Shape Anchor(double size) {
    return Sized(Ring(23, 11).At(0, -76) +
                     Stroke("M0 -54 V86 M-34 -32 H34 M-70 30 C-60 102 60 102 70 30", 15) +
                     Mirrored(Path("M76 2 L92 48 L48 36 Z")),
                 size);
}

Shape Globe(double size) {
    // Plus takes its width in grid units here, since Sized reduces the whole drawing afterwards.
    return Sized(Ring(100, 8) + Border(Ellipse(50, 98), 7) + Plus(96, 7) +
                     Reflected(Rule("M-76 -58 Q0 -30 76 -58", 7)),
                 size);
}

Shape Fir(double size) {
    return Figure("M0 -100 L42 -42 H22 L60 12 H34 L78 70 H12 V100", size);
}

Shape Plaque(double width, double height, double bite) {
    // The circle is centred on a corner, so a quarter of it lies within the box.
    return Box(width, height) - Quartered(Circle(width / 2, height / 2, bite));
}

Shape Chamfered(double width, double height, double cut) {
    return Box(width, height) - Quartered(Diamond(cut, cut).At(width / 2, height / 2));
}

Shape Cartouche() {
    // The half runs one unit past the level axis, to y = 1, so that it overlaps its reflection and
    // the two merge without a seam.
    return Reflected(
               Symmetric("M0 -76 C14 -56 40 -68 58 -60 Q70 -56 70 -44 C98 -44 80 -12 100 0 L0 1"))
        .Merged();
}

Shape Swallowtail(double width, double height, double notch) {
    return Box(width, height) - Mirrored(Diamond(notch, height / 2).At(width / 2, 0));
}

Shape Leaf(double length, double width) {
    // The handles at x = 36 bring the curve out to 0.75 * 36 = 27, so an unstretched leaf is 0.54
    // of its length wide.
    return Figure("M0 0 C36 -22 36 -62 0 -100", length).Scaled(width / (0.54 * length), 1);
}

Shape Petal(double length, double width) {
    // A drop of size length / 2 is 0.68 * length wide. The negative scale turns its tip downwards,
    // and the shift brings that tip to the origin.
    return Drop(length / 2).Scaled(width / (0.68 * length), -1).At(0, -length / 2);
}

Shape Sprig(const Curve& stem, int pairs, const Shape& leaf, double spread) {
    const Track track(stem);
    const Shape pair = Mirrored(leaf.Turned(spread));
    const Shape leaves = Repeat(pairs, [&](int i) {
        // The pairs stay clear of both ends, as the tip has a leaf of its own: with ten pairs, t
        // runs from 0.07 to 0.95 and the scale from 1.03 to 0.76.
        const double t = (i + 0.7) / (pairs + 0.2);
        return pair.Scaled(1.05 - 0.3 * t).At(track.At(t));
    });
    return Stroke(stem, 2.2) + leaves + leaf.Scaled(0.8).At(track.At(1));
}

Shape Laurel(double radius) {
    // The stem starts at 186 degrees, just left of the bottom, and climbs anticlockwise up the
    // right side to 42 degrees, so it crosses its mirror image at the foot. `radius` measures to
    // the stems; leaves reach beyond it.
    return Sized(Mirrored(Sprig(Arc(100, 186, 42), 10, Leaf(31, 12), 33)), radius);
}

}  // namespace vorda::art
