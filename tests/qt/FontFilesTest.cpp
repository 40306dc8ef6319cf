/*
 * Checks the numbered font files against the catalogue, from 1 to kFontCount. One test compares
 * the characters that each font lacks with a tab-separated list of accepted gaps, and fails on a
 * difference in either direction, so that a gap which has been filled must leave the list too. The
 * other measures every pair of fonts and fails where two lie closer than kAlike.
 */
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gmock/gmock.h>

#include "fonts/FontCatalogue.h"
#include "support/FontLook.h"

namespace vorda {
namespace {

/// Below this, two samples are taken for one design: different cuts of one typeface measure
/// under 0.17, and the closest distinct designs, two monospaced sans, from 0.28.
constexpr double kAlike = 0.2;

// Matches the number with whatever extension the file has: 4 finds 4.ttf but not 40.ttf. No match,
// or two files with one number, gives an invalid font.
QRawFont FetchedFont(int number) {
    const QFileInfoList files = QDir(VORDA_FONTS).entryInfoList({QString("%1.*").arg(number)});
    return files.size() == 1 ? QRawFont(files[0].filePath(), 20) : QRawFont();
}

QString Name(int number) {
    return QString("font %1 (%2)").arg(number).arg(QString::fromUtf8(FontFamily(number)));
}

/// The families that the catalogue knows to lack characters, with exactly those they lack.
std::map<QString, QString> KnownGaps() {
    QFile file(VORDA_FONT_GAPS);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << VORDA_FONT_GAPS;
    QTextStream lines(&file);
    // The first line is dropped, so it must not hold a gap.
    lines.readLine();
    std::map<QString, QString> gaps;
    while (!lines.atEnd()) {
        const QStringList fields = lines.readLine().split('\t');
        EXPECT_EQ(fields.size(), 2) << fields.join(' ').toStdString();
        // value() gives an empty string for a field that is absent, so a malformed line fails the
        // check above without reading out of range.
        gaps[fields.value(0)] = fields.value(1);
    }
    return gaps;
}

TEST(FontFilesTest, EachFontDrawsTheLettersOfEuropesLatinLanguagesFromItsOwnFile) {
    std::map<QString, QString> gaps = KnownGaps();
    for (int number = 1; number <= kFontCount; ++number) {
        const QRawFont font = FetchedFont(number);
        if (!font.isValid()) {
            ADD_FAILURE() << Name(number).toStdString() << " has no file that loads";
            continue;
        }
        const QString lacks = MissingCharacters(font);
        // Taking the entry out leaves in the map, after the loop, the families that no font
        // claimed.
        const auto gap = gaps.extract(QString::fromUtf8(FontFamily(number)));
        const QString known = gap.empty() ? QString() : gap.mapped();
        if (lacks != known) {
            ADD_FAILURE() << Name(number).toStdString() << " lacks \"" << lacks.toStdString()
                          << "\"; the list of known gaps says \"" << known.toStdString() << '"';
        }
    }
    for (const auto& [family, lacks] : gaps) {
        ADD_FAILURE() << "the known gaps name " << family.toStdString()
                      << ", which the catalogue does not hold";
    }
}

TEST(FontFilesTest, NoTwoFontsLookAlike) {
    std::vector<FontLook> looks;
    for (int number = 1; number <= kFontCount; ++number) {
        looks.emplace_back(FetchedFont(number));
    }
    for (int first = 0; first < kFontCount; ++first) {
        for (int second = first + 1; second < kFontCount; ++second) {
            // Adding 1 keeps the division defined for a sample without ink. Inks of 99 and 124
            // give 100 / 125 = 0.8, which is just outside the range.
            const double inkRatio = static_cast<double>(looks[first].Ink() + 1) /
                                    static_cast<double>(looks[second].Ink() + 1);
            // Samples whose ink differs by a quarter cannot be alike, so they need no comparing.
            if (inkRatio > 0.8 && inkRatio < 1.25 &&
                looks[first].DistanceTo(looks[second]) < kAlike) {
                ADD_FAILURE() << Name(first + 1).toStdString() << " and "
                              << Name(second + 1).toStdString() << " look alike";
            }
        }
    }
}

}  // namespace
}  // namespace vorda
