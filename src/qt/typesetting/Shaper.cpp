#include "qt/typesetting/Shaper.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QTextLayout>
#include <unicode/uchar.h>

#include "qt/Boundaries.h"

namespace vorda {
namespace {

constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char16_t kFirstEmoji = 0x231A;

bool Has(uint point, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(point), property) != 0;
}

/// A digit or a heart is an emoji only if what follows it asks for one.
bool IsEmoji(QStringView character) {
    const QList<uint> points = character.toUcs4();
    const auto asksForEmoji = [](uint point) {
        return point == kEmojiSelector || Has(point, UCHAR_EMOJI_PRESENTATION);
    };
    return Has(points.front(), UCHAR_EMOJI) && !points.contains(kTextSelector) &&
           std::ranges::any_of(points, asksForEmoji);
}

/// Left to itself, Qt takes each part of an emoji from the first font that has it, often in black.
QList<QTextLayout::FormatRange> EmojiFormats(const QString& text) {
    QList<QTextLayout::FormatRange> formats;
    if (std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < kFirstEmoji; })) {
        return formats;
    }
    QTextCharFormat format;
    format.setFontFamilies({"Noto Color Emoji"});
    format.setFontStyleStrategy(QFont::NoFontMerging);
    int start = 0;
    for (const QStringView character : CharactersOf(text)) {
        const auto length = static_cast<int>(character.size());
        if (IsEmoji(character)) {
            formats.append({start, length, format});
        }
        start += length;
    }
    return formats;
}

QTextOption OneLine(Qt::LayoutDirection direction) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setUseDesignMetrics(true);
    option.setTextDirection(direction);
    return option;
}

}  // namespace

Shaper::Shaper(const QFont& font, FontStyle style) : font_(font), style_(style) {
    // Named, so that the first fallback does not depend on which other fonts have been loaded.
    font_.setFamilies(font.families() << "Noto Sans");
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

    const double widening = style_.bold ? kBoldWidening : 1;
    ShapedText shaped{.glyphs = {}, .width = line.naturalTextWidth() * widening};
    for (const QGlyphRun& run : line.glyphRuns()) {
        Face& face = FaceOf(run.rawFont());
        const QList<QPointF> positions = run.positions();
        const QPointF* position = positions.data();
        for (const quint32 index : run.glyphIndexes()) {
            Glyph& glyph = face.glyphs.try_emplace(index, face.font, index, style_, face.coloured)
                               .first->second;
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
    return -face.pathForGlyph(face.glyphIndexesForString("H").value(0)).boundingRect().top();
}

Shaper::Face& Shaper::FaceOf(const QRawFont& font) {
    const auto known = std::ranges::find(faces_, font, &Face::font);
    if (known != faces_.end()) {
        return *known;
    }
    return faces_.emplace_back(Face{.font = font, .coloured = !font.fontTable("CBLC").isEmpty()});
}

}  // namespace vorda
