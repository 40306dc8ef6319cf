/*
 * Paints the text of a layer slot into a transparent picture and judges the result by its ink: the
 * box it covers, its area and its opaque colours. Some tests skip painting and check the line
 * breaks alone, through Shaper and MeasuredText. The painting tests change the slot's text, style
 * or size and then call Picture or InkOfText, which paint anew with the fixture's one painter.
 * Later pictures therefore also depend on that painter following changes made since its last
 * paint.
 */
#include "platform/objects/Scene.h"
#include "qt/Conversions.h"
#include "qt/painting/TextPainter.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

using testing::ElementsAre;

// Side of the square picture at scale 1. The text boxes here are at most about 440 units wide,
// which leaves room around them for ink that sticks out to be seen.
constexpr int kSide = 800;

/// What a picture holds, in units from its centre.
struct Ink {
    QRect box;
    // Sum of the pixels' coverage, where a half transparent pixel adds about 0.5. Comparing areas
    // shows differences in weight or shape that equal boxes would hide.
    double area = 0;
    QSet<QRgb> solidColours;
};

Ink InkOf(const QImage& picture) {
    Ink ink;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) > 0) {
                // The box starts out null, and uniting a null QRect with another gives the other,
                // so the first inked pixel sets it. Without ink it stays null.
                ink.box |= QRect(x - picture.width() / 2, y - picture.height() / 2, 1, 1);
                ink.area += qAlpha(row[x]) / 255.0;
            }
            // Smoothed edge pixels are partly transparent and are left out, so text in one flat
            // colour yields a single entry.
            if (qAlpha(row[x]) == 255) {
                ink.solidColours.insert(row[x]);
            }
        }
    }
    return ink;
}

class TextPainterTest : public testing::Test {
protected:
    static QImage PictureBy(TextPainter& text, double scale = 1) {
        QImage picture = TransparentImage(QSize(kSide, kSide) * scale);
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The centre is taken from a QRectF because QRect::center works in whole pixels and would
        // give 399 instead of 400 for a side of 800, half a step away from InkOf's origin.
        painter.translate(QRectF(picture.rect()).center());
        painter.scale(scale, scale);
        text.Paint(painter);
        return picture;
    }

    QImage Picture(double scale = 1) { return PictureBy(painter, scale); }

    Ink InkOfText(const std::string& text) {
        slot.txt.SetText(text);
        return InkOf(Picture());
    }

    /// The lines of a text wrapped in font 1 at the width of `widest` and a little more.
    std::vector<QString> Wrapped(const QString& text, const QString& widest, int spacing = 0) {
        Shaper shaper(fonts.Font(1), {});
        const MeasuredText measured(text, spacing, shaper);
        std::vector<QString> lines;
        // The extra unit keeps a line that is exactly as wide as the sample from being broken by
        // rounding.
        for (const MeasuredText::Line& line : measured.Wrap(shaper.Shape(widest).width + 1)) {
            lines.push_back(line.text.toString());
        }
        return lines;
    }

    // The order of these members matters: the slot needs the scene, the fonts need the log, and
    // the painter needs the slot and the fonts. They are destroyed in reverse.
    Scene scene;
    LayerSlot slot{scene.Root(), 1};
    FakeLog log;
    FontLibrary fonts{VORDA_FONTS, log};
    TextPainter painter{slot, fonts};
};

TEST_F(TextPainterTest, LinesBreakBetweenWordsAndOnlyIfNeedBeInsideOne) {
    EXPECT_THAT(Wrapped("one two   three", "one two"), ElementsAre("one two", "three"));
    // The seven letters do not fit on one line, so the word starts a line of its own and breaks
    // after three and six letters. The last n then shares its line with the next word.
    EXPECT_THAT(Wrapped("a nnnnnnn a", "nnn"), ElementsAre("a", "nnn", "nnn", "n a"));
    // Spaces before a break are dropped and those at the start of a line are kept. The pair \r\n
    // is one break, and a break at the very end leaves an empty last line.
    EXPECT_THAT(Wrapped("a \n\n  b\r\n", "long"), ElementsAre("a", "", "  b", ""));
    // With no room at all a line still takes one whole character, including its accent or skin
    // tone.
    EXPECT_THAT(Wrapped("e\u0301👍🏽", ""), ElementsAre("e\u0301", "👍🏽"));
    // Two characters would fit, but the comma may not begin a line, so the character before it
    // moves down with it.
    EXPECT_THAT(Wrapped("你好，世界", "你好"), ElementsAre("你", "好，", "世界"));
    EXPECT_THAT(Wrapped("مرحبا بكم", "مرحبا"), ElementsAre("مرحبا", "بكم"));
    EXPECT_THAT(Wrapped("a\u00ADb\uFFFCc\vd", "long"), ElementsAre("abc", "d"));
    EXPECT_THAT(Wrapped("", "a"), ElementsAre(""));
}

TEST_F(TextPainterTest, LetterSpacingWidensWordsButBreaksLinesOnlyWhereTheTypedTextDoes) {
    // The last argument is the number of spaces that already follow each character of the text.
    // With 1, the three spaces between the words are the G's own, the typed space and that space's
    // own, so this is the one place to break, though "B L" would still fit.
    EXPECT_THAT(Wrapped("S P R I N G   B L O O M ", "S P R I N G   B L", 1),
                ElementsAre("S P R I N G", "B L O O M"));
    EXPECT_THAT(Wrapped("w  e  l  l  -  k  n  o  w  n  ", "w  e  l  l  -  k  n", 2),
                ElementsAre("w  e  l  l  -", "k  n  o  w  n"));
    EXPECT_THAT(Wrapped("a   b \n c ", "a   b", 1), ElementsAre("a   b", " c"));
    EXPECT_THAT(Wrapped("B L O O M ", "B L O", 1), ElementsAre("B L O", "O M"))
        << "a word wider than the box breaks inside";
    EXPECT_THAT(Wrapped("e\u0301 e\u0301   a b ", "e\u0301 e\u0301   a", 1),
                ElementsAre("e\u0301 e\u0301", "a b"))
        << "a character is what a person sees";
    EXPECT_THAT(Wrapped("a \u00AD b ", "a b", 1), ElementsAre("a b")) << "a soft hyphen goes whole";
    EXPECT_THAT(Wrapped("one two", "one t", 1), ElementsAre("one", "two"))
        << "a text not spaced so breaks where it stands";
    EXPECT_THAT(Wrapped("", "a", 3), ElementsAre(""));
}

TEST_F(TextPainterTest, ALayersLetterSpacingKeepsItsWordsWhole) {
    // Room for the first word and the start of the second; the font's size is 26.
    const double unitsPerEm = 26.0 * 3;
    // Shape measures in parts of an em, kEm to the em, so the next line multiplies by unitsPerEm /
    // kEm to get the layer's units.
    const double room = Shaper(fonts.Font(1), {}).Shape("S P R I N G   B L O").width;
    slot.rt.SetSize({static_cast<float>(room * unitsPerEm / kEm), 440});
    slot.txt.SetText("S P R I N G\nB L O O M");
    const QImage wordByWord = Picture();
    slot.txt.SetText("S P R I N G   B L O O M ");
    slot.txt.SetLetterSpacing(1);
    EXPECT_TRUE(Picture() == wordByWord);
    slot.txt.SetLetterSpacing(0);
    EXPECT_FALSE(Picture() == wordByWord) << "where they were typed, spaces are places to break";
}

TEST_F(TextPainterTest, ABrokenWordOfJoinedLettersStaysInTheBox) {
    slot.txt.SetFontSize(96);
    slot.txt.SetStyle({.bold = true});
    slot.txt.SetAlignment(TextAnchor::MiddleRight);
    // Right-aligned text ends at the right edge of a box reaching from -220 to 220, so a line that
    // is too wide would show as ink left of -220.
    EXPECT_GE(InkOfText("مرحبا").box.left(), -220);
}

TEST_F(TextPainterTest, ATextHasItsSizeItsColourAndItsPlaceInTheBox) {
    slot.txt.SetFontSize(100);
    slot.txt.SetColour(Colour::FromRgb(0x1280F3));
    const Ink centred = InkOfText("H  ");
    // A font size of 100 is drawn at 300 units to the em, which makes a capital about 218 units
    // high. The two trailing spaces must not push the H off the centre.
    EXPECT_NEAR(centred.box.height(), 0.727 * 300, 3) << "this font's capitals are 0.727 em";
    EXPECT_LE(centred.box.center().manhattanLength(), 3);
    EXPECT_EQ(centred.solidColours, QSet<QRgb>{0xFF1280F3});

    slot.txt.SetFontSize(20);
    slot.txt.SetAlignment(TextAnchor::MiddleLeft);
    EXPECT_NEAR(InkOf(Picture()).box.left(), -220, 8);
    slot.txt.SetAlignment(TextAnchor::MiddleRight);
    EXPECT_NEAR(InkOf(Picture()).box.right(), 220, 8);
}

TEST_F(TextPainterTest, LinesAreSpacedAboutTheMiddleAndTheBoxsHeightCutsNoneOff) {
    slot.rt.SetSize({440, 10});
    const int capital = InkOfText("H").box.height();
    // Subtracting one capital leaves the distance from the first line to the last, which is two
    // line steps. At line spacing 2 that distance has to double, while the height of the capital
    // does not.
    const int single = InkOfText("H\nH\nH").box.height() - capital;
    EXPECT_GT(single, 2 * capital);
    slot.txt.SetLineSpacing(2);
    const QRect doubled = InkOf(Picture()).box;
    EXPECT_NEAR(doubled.height() - capital, 2 * single, 3);
    EXPECT_NEAR(doubled.center().y(), 0, 2);
}

TEST_F(TextPainterTest, BoldAndItalicShowAndStayInBoundsInFontsWithoutSuchFaces) {
    slot.txt.SetText("Quay fjord\nWig");
    slot.rt.SetSize({120, 440});
    for (const int font : {1, 92, 98, 370, 412, 421, 494}) {
        SCOPED_TRACE(font);
        slot.txt.SetFont(font);
        slot.txt.SetFontSize(font == 1 ? 26 : 12);
        // Paints in the given style and checks that the painter's bounds hold the ink. The style
        // stays set on the slot, so the plain picture is asked for explicitly.
        const auto styled = [this](FontStyle style) {
            slot.txt.SetStyle(style);
            QImage picture = Picture();
            EXPECT_TRUE(painter.Bounds().contains(InkOf(picture).box));
            return picture;
        };
        const QImage plain = styled({});
        EXPECT_GT(InkOf(styled({.bold = true})).area, 1.08 * InkOf(plain).area);
        EXPECT_FALSE(styled({.italic = true}) == plain);
    }
}

TEST_F(TextPainterTest, WhatTheFontLacksComesFromAFallbackAndEmojiAreWholeAndInColour) {
    // Characters missing from the font would be drawn as the same empty box and have equal areas,
    // so a difference within a pair shows real glyphs.
    for (const auto& [one, other] : {std::pair("ő", "ű"), {"م", "ب"}, {"你", "好"}}) {
        EXPECT_NE(InkOfText(one).area, InkOfText(other).area) << one << " is not an empty box";
    }
    EXPECT_LT(InkOfText("سس").box.width(), 1.9 * InkOfText("س").box.width()) << "letters join";

    const int widthOfOne = InkOfText("😀").box.width();
    // Most of these are sequences of several code points. Drawn piece by piece they would be wider
    // than one emoji, and drawn as a plain outline they would have one solid colour.
    for (const char* emoji : {"😀", "👍🏽", "❤\uFE0F", "🇩🇪", "👩\u200D🚀", "1\uFE0F\u20E3"}) {
        const Ink ink = InkOfText(emoji);
        EXPECT_GT(ink.solidColours.size(), 10) << emoji;
        EXPECT_LT(ink.box.width(), 1.2 * widthOfOne) << emoji;
        EXPECT_TRUE(painter.Bounds().contains(ink.box)) << emoji;
    }
}

TEST_F(TextPainterTest, ATextLooksTheSameAtEveryResolutionAndWhateverWasPaintedBefore) {
    slot.txt.SetFontSize(11);
    const Ink whole =
        InkOfText("The quick 🦊 jumps over the lazy dog, and over the next one too");
    const Ink half = InkOf(Picture(0.5));
    // At half scale lengths halve and areas shrink to a quarter, hence the factors 2 and 4.
    EXPECT_NEAR(half.box.width() * 2, whole.box.width(), 4);
    EXPECT_NEAR(half.box.height() * 2, whole.box.height(), 4);
    EXPECT_NEAR(half.area * 4, whole.area, whole.area / 50);

    slot.rt.SetSize({300, 440});
    // The fixture's painter has already laid this text out at the old width. A new painter has no
    // such past, so equal pictures show that nothing stale was used.
    TextPainter fresh(slot, fonts);
    EXPECT_TRUE(Picture() == PictureBy(fresh));
}

}  // namespace
}  // namespace vorda
