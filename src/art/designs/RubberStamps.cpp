/*
 * Composes rubber stamps, each as a single shape of one tone, so lettering shows either as added
 * ink or as a hole cut in solid ink. Since sums and differences of shapes apply from left to
 * right, a detail added after a cut survives it and one added before does not. Every finished
 * shape goes through Pressed, which wears it from a seed and then tilts it. The table gives seeds
 * 1 to 20 in row order, so no two stamps share one.
 */
#include "art/designs/Tables.h"
#include "art/kit/Kit.h"

namespace vorda::art {
namespace {

/// The design pressed on slightly askew.
Artwork Pressed(const Shape& rubber, int seed, double tilt) {
    // Wear is applied before the turn, so its pattern tilts along with the stamp.
    return Worn(rubber, seed).Turned(tilt);
}

Shape Boxed(std::string_view text, double height) {
    // The text height is what remains after 32 units, so height has to exceed that. SOLD OUT
    // passes 70 and gets letters fitted to 38, with 16 units above and below.
    return Border(Box(200, height, 9), 6) + FittedWord(text, 168, height - 32);
}

Shape Rimmed(std::string_view above, std::string_view below) {
    // Both words run in the band between the two rings. The negative radius places the second
    // along the bottom, and the stars at either side part the two.
    return Ring(100, 6) + Ring(60, 3) + CircledWord(above, 23, 77) + CircledWord(below, 23, -77) +
           Mirrored(FiveStar(8).At(77, 0));
}

Shape Barred(const Shape& surround, std::string_view text) {
    // The gap is cut from the surround before the bar goes in, or it would remove the bar too. At
    // 64 against 54 high it leaves 5 units of clear space above and below the bar, and the text is
    // a hole in it.
    return surround - Box(230, 64) + (Box(212, 54, 5) - FittedWord(text, 186, 34));
}

Shape Cancellation(int lines, double width) {
    // Dividing by 52 makes the last argument follow the width, about 1.8 for the postmark's 92 and
    // 3.8 for 200.
    return Column(lines, 17, Stroke(Wave(width, 5, width / 52), 4));
}

Shape Postmark() {
    const Shape dial = Ring(52, 4) + CircledWord("POST", 15, 37) + CircledWord("OFFICE", 13, -37) +
                       Word("12 05", 15);
    // The dial reaches x 2 at its right and the wavy lines start at 8, so the two stay apart.
    return dial.At(-50, 0) + Cancellation(4, 92).At(54, 0);
}

Shape Arrival() {
    return Border(Chamfered(200, 136, 24), 5) + Aeroplane(28).Turned(90).At(0, -28) +
           Box(168, 3).At(0, 8) + Word("ARRIVED", 28).At(0, 34);
}

Shape Fingerprint() {
    // Each ellipse is 8 wider and 10.5 taller in radius than the last, more than the 4.4 line
    // width, so the ridges stay separate.
    const Shape ridges =
        Repeat(9, [](int i) { return Border(Ellipse(7 + 8 * i, 14 + 10.5 * i), 4.4); });
    return Wobbly(ridges, 3, 5) -
           Sprinkle(2, 46, [](const Spot& spot) { return spot.Place(Box(10, 4)); });
}

Artwork BlankRoundStamp() {
    const Shape rubber = Ring(100, 8) + Ring(86, 3) + Ring(58, 3) + Mirrored(FiveStar(9).At(71, 0));
    return Pressed(rubber, 1, 0);
}

Artwork ApprovedStamp() {
    const Shape rubber = Barred(
        Ring(92, 6) + Ring(80, 2.5) + Reflected(Fan(3, 62, FiveStar(12).At(0, -57))), "APPROVED");
    return Pressed(rubber, 3, -16);
}

Artwork PaidStamp() {
    const Shape rubber =
        Box(200, 104, 12) - Border(Box(186, 90, 7), 3) - FittedWord("PAID", 150, 60);
    return Pressed(rubber, 6, 10);
}

Artwork TopQualityStamp() {
    // The tick is added after the centre circle has been cut; any earlier and the cut would remove
    // it. Stars at positive y fan along the bottom, opposite the word.
    const Shape rubber = Star(30, 100, 91) - CircledWord("QUALITY", 24, 69) -
                         Fan(5, 100, FiveStar(10).At(0, 69)) - Circle(50) + Tick(32);
    return Pressed(rubber, 8, 8);
}

Artwork TopSecretStamp() {
    // The words, 46 high and centred at -27 and 27, leave 8 units between them. TOP reaches only
    // to x 54, which makes room for the stars from 63 outwards.
    const Shape rubber = Reflected(Box(200, 7).At(0, 64)) + FittedWord("TOP", 108, 46).At(0, -27) +
                         FittedWord("SECRET", 194, 46).At(0, 27) +
                         Mirrored(FiveStar(17).At(80, -26));
    return Pressed(rubber, 9, -8);
}

Artwork OriginalStamp() {
    const Shape rubber = Border(Ellipse(100, 64), 6) + FittedWord("ORIGINAL", 156, 30) +
                         Reflected(Row(3, 26, FiveStar(9)).At(0, -35));
    return Pressed(rubber, 11, -12);
}

Artwork HandmadeStamp() {
    const Shape rubber = Border(Scallop(16, 100), 5) + Word("HAND", 40).At(0, -25) +
                         Word("MADE", 40).At(0, 25) + Reflected(Diamond(8, 8).At(0, 66));
    return Pressed(rubber, 12, 6);
}

Artwork OrganicStamp() {
    const Shape rubber = Border(Regular(6, 104), 7) + Fan(3, 96, Leaf(70, 30).At(0, -4)).At(0, 10) +
                         Word("ORGANIC", 25).At(0, 34);
    return Pressed(rubber, 13, 0);
}

Artwork AirMailStamp() {
    const Shape rubber =
        Reflected(Row(8, 25, Box(15, 10).Slanted(0.7)).At(0, 36)) + FittedWord("AIR MAIL", 190, 38);
    return Pressed(rubber, 14, 0);
}

Artwork VisaStamp() {
    const Shape rubber =
        Border(Rounded(Regular(3, 124), 16), 6) + Globe(29).At(0, -32) + Word("VISA", 36).At(0, 28);
    return Pressed(rubber, 15, -9);
}

Artwork BestPriceStamp() {
    const Shape rubber =
        Barred(Border(Diamond(100, 100), 6) + Reflected(FiveStar(18).At(0, -56)), "BEST PRICE");
    return Pressed(rubber, 16, 0);
}

Artwork VoidStamp() {
    // The cross loses its middle before the word is added, because ink on ink of one tone would
    // swallow the letters.
    const Shape rubber = Border(Box(180, 180, 14), 10) +
                         (Stroke("M-58 -58 L58 58 M58 -58 L-58 58", 20) - Box(150, 56)) +
                         Word("VOID", 42);
    return Pressed(rubber, 17, 8);
}

constexpr Design kDesigns[] = {
    {"Blank round", BlankRoundStamp},
    {"Blank oblong",
     [] { return Pressed(Border(Box(200, 96, 10), 8) + Border(Box(174, 70, 3), 3), 2, -10); }},
    {"Approved", ApprovedStamp},
    {"Postmark", [] { return Pressed(Postmark(), 4, -6); }},
    {"Sold out", [] { return Pressed(Boxed("SOLD OUT", 70), 5, -20); }},
    {"Paid", PaidStamp},
    {"Thank you", [] { return Pressed(Rimmed("THANK", "YOU") + Heart(38).At(0, 3), 7, -10); }},
    {"Top quality", TopQualityStamp},
    {"Top secret", TopSecretStamp},
    {"Arrived", [] { return Pressed(Arrival(), 10, 7); }},
    {"Original", OriginalStamp},
    {"Handmade", HandmadeStamp},
    {"Organic", OrganicStamp},
    {"Air mail", AirMailStamp},
    {"Visa", VisaStamp},
    {"Best price", BestPriceStamp},
    {"Void", VoidStamp},
    {"Cancellation", [] { return Pressed(Cancellation(6, 200), 18, 0); }},
    {"Star of merit", [] { return Pressed(Circle(100) - Ring(90, 4) - FiveStar(78), 19, 12); }},
    {"Fingerprint", [] { return Pressed(Fingerprint(), 20, 14); }},
};

}  // namespace

DesignTable RubberStamps() {
    return kDesigns;
}

}  // namespace vorda::art
