#pragma once

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace vorda {

/// What every catalogue font must draw from its own file: a text in any of the European Union's
/// Latin-script languages or in Turkish, typed with typographic quotes, dashes and euros, must
/// never come out in two typefaces.
inline QString RequiredCharacters() {
    QString characters;
    for (char16_t code = u'!'; code <= u'~'; ++code) {
        characters += QChar(code);
    }
    for (char16_t code = 0xC0; code <= 0xFF; ++code) {
        if (QChar(code).isLetter()) {
            characters += QChar(code);
        }
    }
    characters += QString::fromUtf8(
        "ĀāĂăĄąĆćĊċČčĎďĐđĒēĖėĘęĚěĞğĠġĢģĦħĪīĮįİıĶķĹĺĻļĽľŁłŃńŅņŇňŐőŔŕŘřŚśŞşŠšŤťŪūŮůŰűŲųŹźŻżŽž"
        "ȘșȚț€‘’“”–");
    return characters;
}

/// The required characters that a font maps to nothing, or to a glyph without outline. A file
/// whose mapping names an empty glyph would still show a hole where the letter belongs.
inline QString MissingCharacters(const QRawFont& font) {
    QString missing;
    for (const QChar character : RequiredCharacters()) {
        const QList<quint32> glyphs = font.glyphIndexesForString(character);
        if (glyphs.size() != 1 || glyphs[0] == 0 || font.pathForGlyph(glyphs[0]).isEmpty()) {
            missing += character;
        }
    }
    return missing;
}

/// A sample line of a font as grey ink on a small picture, set at a fixed size on a fixed baseline,
/// so that two fonts compare by their letters' shapes, weight and width.
class FontLook {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 40;

    explicit FontLook(QRawFont font) : picture_(kWidth, kHeight, QImage::Format_Grayscale8) {
        picture_.fill(0);
        font.setPixelSize(20);
        QPainterPath line;
        QPointF pen(4, 28);
        const QString sample = "Rag Quiz 1089 fjord";
        const QList<quint32> glyphs = font.glyphIndexesForString(sample);
        const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        for (qsizetype index = 0; index < glyphs.size(); ++index) {
            line.addPath(font.pathForGlyph(glyphs[index]).translated(pen));
            pen += advances[index];
        }
        QPainter painter(&picture_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(line, Qt::white);
        painter.end();
        for (int y = 0; y < kHeight; ++y) {
            const uchar* row = picture_.constScanLine(y);
            ink_ += std::accumulate(row, row + kWidth, 0LL);
        }
    }

    /// How far apart two samples look, from 0 (the same pixels) to 1 (no ink in common).
    [[nodiscard]] double DistanceTo(const FontLook& other) const {
        long long differing = 0;
        long long either = 0;
        for (int y = 0; y < kHeight; ++y) {
            const uchar* mine = picture_.constScanLine(y);
            const uchar* theirs = other.picture_.constScanLine(y);
            for (int x = 0; x < kWidth; ++x) {
                differing += std::abs(mine[x] - theirs[x]);
                either += std::max(mine[x], theirs[x]);
            }
        }
        return either == 0 ? 0 : static_cast<double>(differing) / static_cast<double>(either);
    }

    /// The grey of all the sample's ink together, to skip comparing samples that cannot be alike.
    [[nodiscard]] long long Ink() const { return ink_; }

private:
    QImage picture_;
    long long ink_ = 0;
};

}  // namespace vorda
