/*
 * Runs FontLibrary on a temporary folder that holds one damaged font or none, then on the real
 * fonts. What it hands out is judged by drawn outlines, by the font that a text layout settles on
 * or by a raw font table, because a QFont may be resolved to another font than the one it names.
 */
#include <QDir>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gmock/gmock.h>

#include "platform/objects/Label.h"
#include "qt/painting/FontLibrary.h"
#include "support/FakeServices.h"

namespace vorda {
namespace {

QPainterPath SampleIn(QFont font) {
    font.setPixelSize(40);
    QPainterPath sample;
    sample.addText(0, 0, font, "Quartz 09");
    return sample;
}

QByteArray BytesOf(const QString& fontFile) {
    QFile file(QDir(VORDA_FONTS).filePath(fontFile));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(FontLibraryTest, AMissingOrDamagedFontIsLoggedOnceAndDrawnInTheDefault) {
    const QByteArray trueType = BytesOf("4.ttf");
    const QByteArray openType = BytesOf("386.otf");
    const QByteArray compressed = BytesOf("126.woff");
    // A prefix keeps the signature and loses later data. The last case keeps 20,000 bytes and pads
    // with zeros to the full length, so the file's size gives nothing away.
    const std::map<std::string, std::optional<QByteArray>> files{
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"not a font", QByteArray(5000, 'x')},
        {"only a header", trueType.first(400)},
        {"half a TrueType file", trueType.first(trueType.size() / 2)},
        {"most of a TrueType file", trueType.first(trueType.size() * 3 / 4)},
        {"half an OpenType file", openType.first(openType.size() / 2)},
        {"half a compressed file", compressed.first(compressed.size() / 2)},
        {"zeros after the start", trueType.first(20'000).leftJustified(trueType.size(), 0)},
    };
    for (const auto& [damage, bytes] : files) {
        SCOPED_TRACE(damage);
        const QTemporaryDir folder;
        // Without bytes no file is made, which is the missing case; an empty array still creates
        // an empty file.
        if (QFile file(folder.filePath("7.ttf")); bytes && file.open(QIODevice::WriteOnly)) {
            file.write(*bytes);
        }
        FakeLog log;
        FontLibrary fonts(folder.path(), log);
        EXPECT_TRUE(SampleIn(fonts.Font(7)) == SampleIn(fonts.Font(kInterfaceFont)));
        // Font 7 is asked for a second time, and the log must still hold exactly one line.
        fonts.Font(7);
        EXPECT_THAT(log.lines, testing::ElementsAre("font 7 is missing or damaged"));
    }
}

TEST(FontLibraryTest, ALoadedFontNeverStandsInForCharactersThatAnotherLacks) {
    constexpr int kWithThai = 220;
    FakeLog log;
    FontLibrary fonts(VORDA_FONTS, log);
    const QFont thai = fonts.Font(kWithThai);
    // Without this the test could pass merely because the font has no Thai letters to lend.
    ASSERT_TRUE(QRawFont::fromFont(thai).supportsCharacter(u'ส'));

    // Laying out the text makes Qt choose a font for each run of glyphs, which shows where the
    // Thai letters really came from.
    QTextLayout layout("สวัสดี", fonts.Font(851));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    EXPECT_NE(layout.glyphRuns().at(0).rawFont().familyName(), thai.family());
}

TEST(FontLibraryTest, TheHeavyFaceLeavesItsFamilyAsItWas) {
    constexpr int kSameFamily = 71;
    FakeLog log;
    FontLibrary fonts(VORDA_FONTS, log);
    // The head table holds a checksum adjustment for the whole font, so it tells apart faces that
    // share a family name.
    const QByteArray heavy = fonts.HeavyFace(40).fontTable("head");
    ASSERT_FALSE(heavy.isEmpty());
    for (const int number : {kInterfaceFont, kSameFamily}) {
        QFont font = fonts.Font(number);
        ASSERT_EQ(font.family(), "Poppins");
        // Bold is tried too, since a request for more weight is where font matching could turn to
        // the heavy face.
        for (const bool bold : {false, true}) {
            font.setBold(bold);
            EXPECT_NE(QRawFont::fromFont(font).fontTable("head"), heavy);
        }
    }
}

}  // namespace
}  // namespace vorda
