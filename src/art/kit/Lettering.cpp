/*
 * Sets short texts in an alphabet of stroked centre lines. Word looks up a character's path
 * notation, traces it, thickens it into a shape and places it at a pen that moves to the right,
 * then centres and scales the whole. The fitted and circled words start from that result and
 * stretch or bend it.
 */
#include "art/kit/Lettering.h"

#include <algorithm>

#include "art/kit/Repeats.h"
#include "art/kit/Strokes.h"

namespace vorda::art {
namespace {

/// The centre line of a character ten units high.
struct Glyph {
    char character;
    // The extent of the centre line alone; Word adds the room for its thickness.
    double width;
    std::string_view line;
};

// The handles lie outside the letter so that the curve just touches its top and bottom: the upper
// arc peaks at (3 - 3 - 3 + 3) / 8 = 0.
constexpr std::string_view kOval = "M0 3 C0 -1 5.4 -1 5.4 3 V7 C5.4 11 0 11 0 7 Z";

// Lookup is by exact character, so lower case finds nothing. The space has an empty line, which
// yields no curves and merely moves the pen.
constexpr Glyph kGlyphs[] = {
    {' ', 1.5, ""},
    {'A', 6, "M0 10 L2.6 0 H3.4 L6 10 M0.9 7.2 H5.1"},
    {'B', 5.2, "M0 4.8 H2.4 C5.8 4.8 5.8 0 2.4 0 H0 V10 H2.6 C6.2 10 6.2 4.8 2.4 4.8"},
    {'C', 5.2, "M5.2 2.3 C4.8 -0.9 0 -0.9 0 3 V7 C0 10.9 4.8 10.9 5.2 7.7"},
    {'D', 5.3, "M0 0 H2 Q5.3 0 5.3 3.4 V6.6 Q5.3 10 2 10 H0 Z"},
    {'E', 4.5, "M4.5 0 H0 V10 H4.5 M0 4.9 H3.7"},
    {'F', 4.4, "M4.4 0 H0 V10 M0 5 H3.6"},
    {'G', 5.4, "M5.3 2.2 C4.8 -0.9 0 -0.9 0 3 V7 C0 11 5.4 11 5.4 7 V5.5 H3"},
    {'H', 5.2, "M0 0 V10 M5.2 0 V10 M0 5 H5.2"},
    {'I', 0, "M0 0 V10"},
    {'K', 5.2, "M0 0 V10 M5 0 L0 6 M1.9 4.2 L5.2 10"},
    {'L', 4.2, "M0 0 V10 H4.2"},
    {'M', 7.2, "M0 10 V0 H0.4 L3.6 7.5 L6.8 0 H7.2 V10"},
    {'N', 5.4, "M0 10 V0 H0.3 L5.1 10 H5.4 V0"},
    {'O', 5.4, kOval},
    {'P', 5, "M0 10 V0 H2.2 C6.1 0 6.1 5.7 2.2 5.7 H0"},
    {'Q', 5.6, "M0 3 C0 -1 5.4 -1 5.4 3 V7 C5.4 11 0 11 0 7 Z M3.2 7.4 L5.8 10.6"},
    {'R', 5.2, "M0 10 V0 H2.2 C6.1 0 6.1 5.4 2.2 5.4 H0 M2.6 5.4 L5.2 10"},
    {'S', 5.1,
     "M4.9 1.8 C4.2 -0.8 0.1 -0.6 0.1 2.4 C0.1 5.4 5.1 4.4 5.1 7.5 C5.1 10.7 0.6 10.8 0 8"},
    {'T', 5.4, "M0 0 H5.4 M2.7 0 V10"},
    {'U', 5.3, "M0 0 V7 C0 11 5.3 11 5.3 7 V0"},
    {'V', 5.8, "M0 0 L2.6 10 H3.2 L5.8 0"},
    {'W', 9, "M0 0 L2 10 H2.3 L4.5 1.5 L6.7 10 H7 L9 0"},
    {'X', 5.4, "M0 0 L5.4 10 M5.4 0 L0 10"},
    {'Y', 5.6, "M0 0 L2.8 5.6 L5.6 0 M2.8 5.6 V10"},
    {'Z', 5, "M0 0 H5 L0 10 H5"},
    {'0', 5.4, kOval},
    {'1', 2.6, "M0 2 L2.6 0 V10"},
    {'2', 5, "M0 2.3 C0.4 -0.9 5 -0.8 5 2.6 C5 5 1.5 7 0 10 H5"},
    {'5', 5, "M4.6 0 H0.6 L0.3 4.4 C6.8 1.8 6.4 12.8 0 9.3"},
    {'%', 9, "M7.6 0 L1.4 10 M0 2 C0 -0.4 3 -0.4 3 2 S0 4.4 0 2 M6 8 C6 5.6 9 5.6 9 8 S6 10.4 6 8"},
    {'!', 0.2, "M0.1 0 V6.3 M0.1 9.8 V10"},
    {'?', 5, "M0 2.2 C0.3 -0.8 5 -0.8 5 2.4 C5 4.6 2.4 4.4 2.4 6.5 M2.4 9.8 V10"},
};

}  // namespace

Shape Word(std::string_view text, double height, double weight) {
    // Drawn large and then reduced, so that the curves of a big letter are smooth too.
    constexpr double kUnit = 5;
    Shape word;
    double pen = 0;
    for (const char character : text) {
        const auto* glyph =
            std::find_if(std::begin(kGlyphs), std::end(kGlyphs),
                         [=](const Glyph& each) { return each.character == character; });
        Q_ASSERT_X(glyph != std::end(kGlyphs), "Word", "the alphabet lacks a character");
        for (const Curve& line : TraceAll(glyph->line, kUnit)) {
            word += Stroke(line, 10 * kUnit * weight).At(pen, 0);
        }
        // Besides the glyph's width, the pen leaves room for one line thickness and a gap of 1.2
        // units: an O at weight 0.2 advances by 5 * (5.4 + 2 + 1.2) = 43.
        pen += kUnit * (glyph->width + 10 * weight + 1.2);
    }
    // The height includes the thickness of the line: at weight 0.2 the divisor is 60, not 50.
    return word.Centred().Scaled(height / (10 * kUnit * (1 + weight)));
}

Shape FittedWord(std::string_view text, double width, double height) {
    const Shape word = Word(text, height, 0.23);
    // Only the width is stretched, so upright strokes grow thicker or thinner with it. The text
    // must draw something, or the width to divide by is zero.
    return word.Scaled(width / word.Bounds().width(), 1);
}

Shape CircledWord(std::string_view text, double height, double radius) {
    // The shift is upwards for a positive radius and downwards for a negative one.
    return Arched(Word(text, height), radius).At(0, -radius);
}

}  // namespace vorda::art
