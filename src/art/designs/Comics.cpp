/*
 * Draws speech bubbles, sound effects and action marks from comics. Small builders make the common
 * parts: Puff for clouds, Blast for spiky outlines, Inked and SoundEffect for heavy outlines, and
 * Exclaiming for a word on a backing. The designs combine these with tails and text, then the
 * table names them. An artwork's coats are painted in the order listed, so outlines and shadows
 * come before the shape that covers their middle.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

Shape OvalBubble() {
    // Both root points of the tail, (-52, 50) and (-8, 60), lie inside the oval, so no gap shows
    // at the join.
    return Ellipse(100, 70) + Path("M-52 50 Q-52 82 -76 100 Q-28 94 -8 60 Z");
}

// An ellipse with circles centred along its edge. Lobe size shrinks as the count grows, so the
// edge stays about equally full: 8 lobes on 66 by 42 get radii between 23.6 and 33.8.
Shape Puff(int seed, int lobes, double xRadius, double yRadius) {
    return Ellipse(xRadius, yRadius) + Repeat(lobes, [=](int i) {
               // The 360.0 keeps the division from being done in whole numbers: lobe 1 of 7 sits
               // at 51.43 degrees, not 51.
               const double bearing = 360.0 * i / lobes;
               const double radius = (xRadius + yRadius) * Random(seed, i, 1.75, 2.5) / lobes;
               return Circle(xRadius * Sin(bearing), yRadius * Cos(bearing), radius);
           });
}

/// Spikes of uneven length; the sides between them curve in by `sag`, from 0 to 1.
Shape Blast(int seed, int spikes, double sag, bool curved) {
    // Takes a fraction, so that the valley at i + 0.5 falls halfway between two tips.
    const auto bearing = [=](double i) { return 360 * i / spikes; };
    // Even spikes reach 88 to 108 and odd ones 72 to 92, so an even count keeps long and short
    // alternating all the way round. Each tip is worked out more than once, by the side before it
    // and the side after it, so Random has to give the same number for the same arguments. The
    // remainder makes the tip after the last one the first again, which closes the outline.
    const auto tip = [&](int i) {
        const int spike = i % spikes;
        return Polar(Random(seed, spike, 0, 20) + (spike % 2 == 0 ? 88 : 72),
                     bearing(i + Random(seed + 1, spike, -0.2, 0.2)));
    };
    Curve outline;
    for (int i = 0; i < spikes; ++i) {
        // Straight sides go right down to this point, at 57.6 from the centre for a sag of 0.36.
        // Curved sides use it only as the control point of a quadratic curve and get halfway
        // there, so they need more sag for the same depth: at 0.68 the point is at 28.8, but the
        // side dips only to about 58.
        const Point valley = Polar(90 * (1 - sag), bearing(i + 0.5));
        const Curve side = Sample(24, [&](double t) {
            return (1 - t) * (1 - t) * tip(i) + 2 * t * (1 - t) * valley + t * t * tip(i + 1);
        });
        // A straight side adds just its tip and valley, because the next side begins with the next
        // tip.
        outline = Joined(outline, curved ? side : Curve{tip(i), valley});
    }
    return Polygon(outline);
}

/// A comic-book ink line round the shape, heavier towards the bottom right.
Artwork Inked(const Shape& shape) {
    // The second copy is moved 5 units down and to the right, so the line is 3.5 thick at the top
    // left and up to 8.5 at the bottom right.
    const Shape line = Grown(shape, 3.5);
    return {{line + line.At(3, 4), kInk}, {shape}};
}

Artwork Exclaiming(const Shape& backing, std::string_view text, double width, double tilt) {
    const Shape word = FittedWord(text, width, 50).Slanted(0.15).Turned(tilt);
    return {{backing}, {word, kInk}};
}

Artwork SoundEffect(const Shape& word) {
    const Shape line = Grown(word, 4);
    // Three outlines, each a step of (3, 4) from the last, run together into a block of depth
    // behind the word.
    return {{line + line.At(3, 4) + line.At(6, 8), kDeep}, {word}};
}

Artwork Conversation() {
    const Shape front = Box(130, 90, 26).At(-35, -36) + Path("M-76 0 V38 L-36 0 Z");
    const Shape back = Box(124, 84, 26).At(38, 26) + Path("M78 60 V96 L40 60 Z");
    // Cutting the front bubble, grown by 6, out of the back one leaves a clear gap between them.
    return {{back - Grown(front, 6), kShade}, {front}};
}

Artwork InkedBubble() {
    // The tail is joined on before inking, so no ink line crosses its root.
    return Inked(Wobbly(Box(190, 120, 52), 4, 4) + Path("M-10 50 Q-4 84 -30 102 Q24 96 34 50 Z"));
}

Artwork OutlinedThought() {
    return Border(Puff(7, 8, 66, 42), 6) + Ring(15, 5).At(62, 88) + Ring(9, 4).At(88, 108);
}

Artwork RadioVoice() {
    return Chamfered(190, 104, 24) + Path("M0 48 L-20 78 H4 L-14 116 L46 64 H22 L34 48 Z");
}

Artwork ShadedBubble() {
    const Shape bubble = Circle(84) + Path("M30 70 L92 100 L72 30 Z");
    // Dots grow towards the bottom right: the value is 0 at (-5, -5) and reaches 1 at (60, 60).
    const Shape dots = Halftone(13, [](Point p) { return (p.x() + p.y() + 10) / 130; });
    return {{bubble}, {dots & Inset(bubble, 4), kDeep}};
}

Artwork PixelBubble() {
    // Each box is 24 narrower and 24 taller than the one before, so the corners climb in steps of
    // 12, the same as the border's width.
    const Shape body = Box(200, 84) + Box(176, 108) + Box(152, 132);
    return Border(body + Path("M-64 60 H-16 V78 H-28 V90 H-40 V102 H-64 Z"), 12);
}

Artwork SketchedBubble() {
    return Swell(
               "M-30 56 C-130 40 -116 -72 4 -72 C124 -72 128 62 6 58 M10 54 Q-10 88 -58 102 "
               "M-54 104 Q-30 80 -32 50",
               9) +
           Swell("M-96 -34 C-70 -96 70 -98 100 -40", 4);
}

Artwork DoubleBubble() {
    return Ellipse(66, 46).At(-32, -46) + Ellipse(68, 48).At(30, 22) +
           Path("M34 60 Q40 92 66 106 Q58 80 66 54 Z");
}

Artwork TallBubble() {
    return Rounded(Path("M-48 -100 H40 L64 -56 V56 L36 100 H-40 L-64 60 V-60 Z"), 8) +
           Path("M-60 -4 L-98 34 L-60 28 Z");
}

Artwork DrippingBubble() {
    return Box(200, 110, 30) + Drips(4, 4, 100, 56).At(20, 55) + Path("M-76 44 L-92 98 L-40 50 Z");
}

Artwork QuotationBox() {
    // The cut must come before the marks are added: it opens a gap in the top line, and the marks
    // then stand in that gap.
    return Border(Box(190, 130, 14) + Path("M20 60 V100 L60 60 Z"), 6) - Rect(-76, -80, -4, -40) +
           Row(2, 30, Circle(-40, -58, 12) + Swell("M-48 -50 Q-54 -78 -30 -88", 8));
}

Artwork Zap() {
    return Exclaiming(Path("M-104 -20 L-30 -56 L-28 -42 L106 -92 L70 -22 L104 -10 L30 50 L26 "
                           "36 L-106 86 L-74 12 Z"),
                      "ZAP", 108, -20);
}

Artwork Surprise() {
    return SoundEffect(Word("!", 130, 0.27).Turned(-12).At(-52, 0) +
                       Word("?", 130, 0.27).Turned(10).At(26, 0));
}

Artwork Snore() {
    // The letters are sized 44, 66 and 88 and start at 0, 55 and 128 across. The squared term
    // widens the second step to make room for the largest letter. The group is not centred here,
    // as the painter centres it.
    return Repeat(3, [](int i) {
        return Word("Z", 44 + 22 * i, 0.25)
            .Scaled(1.3, 1)
            .Turned(-10)
            .At(46 * i + 9 * i * i, -44 * i);
    });
}

Artwork Explosion() {
    const Shape fireball = Blast(21, 16, 0.44, false);
    return Inked(fireball).With(fireball.Scaled(0.66), kShade).With(fireball.Scaled(0.36));
}

Artwork FocusLines() {
    // 64 wedges at 5.625 degrees make a full turn. Their bases lie 150 out, past the square's
    // corners at about 141, so the clip gives the outer edge and no corner is left bare.
    return Box(200, 200) & Repeat(64, [](int i) {
               const double width = Random(3, i, 1.5, 6);
               return Polygon({{0, -Random(4, i, 44, 78)}, {width, -150}, {-width, -150}})
                   .Turned(5.625 * i + Random(5, i, -2, 2));
           });
}

Artwork SpeedLines() {
    // The width is 0 at the left end and grows to between 3 and 8 at the right. The row index is
    // part of every Random call, so a row keeps its own width along its length.
    return Repeat(13, [](int i) {
        const Curve line{{Random(8, i, -110, -10), 10.0 * i}, {Random(9, i, 60, 100), 10.0 * i}};
        return Taper(line, [=](double t) { return t * Random(10, i, 3, 8); });
    });
}

Artwork Impact() {
    // 25.7 degrees is half of a seventh of a turn, which puts the rays between the star's points.
    return Star(7, 50, 22) + Around(7, Symmetric("M0 -104 H9 L0 -42").Turned(25.7)) +
           Around(7, Circle(0, -76, 5));
}

Artwork DashCloud() {
    return Puff(3, 7, 34, 28).At(46, 0) + Swell("M-104 -26 H-2 M-84 2 H0 M-110 30 H0", 10) +
           Circle(-22, 52, 7);
}

Artwork Dizzy() {
    return Swell(Spiral(30, 100, 0, 800), 11).Scaled(1, 0.45) +
           FiveStar(25).Turned(20).At(-68, -60) + FiveStar(20).At(70, 58) +
           FiveStar(15).At(46, -66);
}

Artwork Bomb() {
    // The last term cuts a curved highlight out of the upper left, after the neck has been joined
    // on.
    const Shape shell = Circle(66) + Box(36, 30, 4).At(0, -68) - Swell(Arc(50, -120, -45), 10);
    return (shell + Stroke("M0 -80 Q0 -108 26 -106", 6) + Star(8, 28, 11).At(46, -100)).Turned(18);
}

constexpr Design kDesigns[] = {
    {"Speech bubble", [] { return OvalBubble(); }},
    {"Rounded bubble", [] { return Box(200, 132, 32) + Path("M16 60 L62 104 V60 Z"); }},
    {"Thought cloud",
     [] { return Puff(2, 10, 72, 42) + Circle(-52, 86, 14) + Circle(-80, 108, 8); }},
    {"Shout",
     [] { return Blast(1, 16, 0.36, false).Scaled(1, 0.8) + Path("M-36 30 L-64 108 L0 40 Z"); }},
    {"Outlined bubble", [] { return Border(OvalBubble().Scaled(-1, 1), 7); }},
    {"Caption", [] { return Box(200, 84) + Diamond(22, 26).At(0, 42); }},
    {"Bang", [] { return Blast(5, 12, 0.68, true); }},
    {"Message", [] { return Box(190, 76, 38) + Path("M-95 0 Q-94 28 -108 38 Q-84 42 -66 24 Z"); }},
    {"Typing", [] { return Circle(92) + Rect(-92, 0, 0, 92) - Row(3, 46, Circle(14)); }},
    {"Conversation", Conversation},
    {"Inked bubble", InkedBubble},
    {"Slanted bubble",
     [] { return Inked(Path("M-100 -50 L96 -78 L82 40 L4 44 L-52 96 L-36 46 L-84 48 Z")); }},
    {"Outlined thought", OutlinedThought},
    {"Whisper", [] { return Stitches(OvalBubble(), 0, 6, 21); }},
    {"Radio voice", RadioVoice},
    {"Scream", [] { return Border(Blast(9, 20, 0.4, true).Scaled(1, 0.82), 5); }},
    {"Like", [] { return Box(190, 150, 30) + Diamond(30, 32).At(0, 75) - Heart(50).At(0, 3); }},
    {"Shaded bubble", ShadedBubble},
    {"Pixel bubble", PixelBubble},
    {"Sketched bubble", SketchedBubble},
    {"Double bubble", DoubleBubble},
    {"Tall bubble", TallBubble},
    {"Dripping bubble", DrippingBubble},
    {"Quotation box", QuotationBox},
    {"Pow",
     [] { return Exclaiming(Blast(14, 14, 0.3, false).Scaled(1.1, 0.9), "POW!", 118, -12); }},
    {"Boom", [] { return Exclaiming(Puff(4, 12, 76, 42) + Star(10, 104, 40), "BOOM", 134, 6); }},
    {"Wow", [] { return SoundEffect(Arched(Word("WOW!", 70, 0.26), 220).Turned(-8)); }},
    {"Zap", Zap},
    {"Question",
     [] { return Circle(88) + Path("M-70 46 L-94 100 L-30 78 Z") - Word("?", 108, 0.24); }},
    {"Surprise", Surprise},
    {"Snore", Snore},
    {"Explosion", Explosion},
    {"Focus lines", FocusLines},
    {"Speed lines", SpeedLines},
    {"Emphasis", [] { return Fan(3, 76, Symmetric("M0 -170 H17 L5 -66")).Turned(35); }},
    {"Impact", Impact},
    {"Dash cloud", DashCloud},
    {"Anger", [] { return Around(4, Swell("M14 -100 Q16 -16 100 -14", 28)).Turned(14); }},
    {"Dizzy", Dizzy},
    {"Bomb", Bomb},
};

}  // namespace

DesignTable Comics() {
    return kDesigns;
}

}  // namespace vorda::art
