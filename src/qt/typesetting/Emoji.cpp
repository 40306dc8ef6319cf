/*
 * Finds the emoji in a text and gives each a format that names the emoji font. The text is divided
 * by CharactersOf first, so that the parts of one emoji share one range. Ranges count UTF-16
 * units, as QTextLayout does.
 */
#include "qt/typesetting/Emoji.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "qt/Boundaries.h"
#include "qt/painting/FontLibrary.h"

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

}  // namespace

QList<QTextLayout::FormatRange> EmojiFormats(const QString& text) {
    QList<QTextLayout::FormatRange> formats;
    // Spares plain text the slower search. Nothing is missed: emoji beyond U+FFFF have surrogates,
    // which lie above this bound, and a digit needs U+FE0F, which does too.
    if (std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < kFirstEmoji; })) {
        return formats;
    }
    QTextCharFormat format;
    format.setFontFamilies({kEmojiFamily});
    // Keeps Qt from filling in from other fonts within the range.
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

}  // namespace vorda
