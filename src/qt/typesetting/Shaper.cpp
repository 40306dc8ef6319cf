/*
 * Has Qt lay out a text as a single line, then takes the glyphs out of its runs and places them
 * for the style. Each run's font leads to a face, which keeps the glyphs made so far for reuse by
 * later texts. Faces and glyphs are added but not removed, which keeps the pointers in a
 * ShapedText valid.
 */
#include "qt/typesetting/Shaper.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QTextLayout>

#include "qt/typesetting/Emoji.h"

namespace vorda {
namespace {

QTextOption OneLine(Qt::LayoutDirection direction) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    // Without this, a space measured by itself would have no width.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setUseDesignMetrics(true);
    option.setTextDirection(direction);
    return option;
}

}  // namespace

Shaper::Shaper(const QFont& font, FontStyle style) : font_(font), style_(style) {
    // Replaces whatever size the font came with, so the line and capital heights are at this size
    // too.
    font_.setPixelSize(kEm);
    font_.setHintingPreference(QFont::PreferNoHinting);
}

ShapedText Shaper::Shape(const QString& text, Qt::LayoutDirection direction) {
    QTextLayout layout(text, font_);
    layout.setCacheEnabled(true);
    layout.setTextOption(OneLine(direction));
    layout.setFormats(EmojiFormats(text));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    // Glyph widens bold outlines by the same factor, so places and width have to follow: a glyph
    // at 100 moves to 104.
    const double widening = style_.bold ? kBoldWidening : 1;
    ShapedText shaped{.glyphs = {}, .width = line.naturalTextWidth() * widening};
    for (const QGlyphRun& run : line.glyphRuns()) {
        Face& face = FaceOf(run.rawFont());
        const QList<QPointF> positions = run.positions();
        const QPointF* position = positions.data();
        for (const quint32 index : run.glyphIndexes()) {
            Glyph& glyph = face.glyphs.try_emplace(index, face.font, index, style_, face.coloured)
                               .first->second;
            // Spaces have no ink and are left out, but their advance is already in the width and
            // in the places of the others.
            if (!glyph.Ink().isEmpty()) {
                shaped.glyphs.push_back(
                    {&glyph, {position->x() * widening, position->y() - line.ascent()}});
            }
            ++position;
        }
    }
    return shaped;
}

double Shaper::LineHeight() const {
    return QFontMetricsF(font_).lineSpacing();
}

double Shaper::CapitalHeight() const {
    // Measured, because many fonts state it wrongly.
    const QRawFont face = QRawFont::fromFont(font_);
    // Heights above the baseline are negative, hence the sign.
    return -face.pathForGlyph(face.glyphIndexesForString("H").value(0)).boundingRect().top();
}

Shaper::Face& Shaper::FaceOf(const QRawFont& font) {
    const auto known = std::ranges::find(faces_, font, &Face::font);
    if (known != faces_.end()) {
        return *known;
    }
    // The list leaves its elements where they are as it grows, so earlier references hold. A
    // "CBLC" table comes with colour bitmaps, and so marks a font of pictures.
    return faces_.emplace_back(Face{.font = font, .coloured = !font.fontTable("CBLC").isEmpty()});
}

}  // namespace vorda
