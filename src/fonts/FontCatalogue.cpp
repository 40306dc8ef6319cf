/*
 * Answers a font number with its family or its kind from two parallel tables, and joins the kinds
 * found on a page into a caption. Numbers count from 1 and the tables from 0, so each lookup
 * subtracts one.
 */
#include "fonts/FontCatalogue.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vorda {
namespace {

constexpr auto kFamilies = std::to_array<std::string_view>({
#include "FontFamilies.inc"
});
static_assert(kFamilies.size() == kFontCount, "The catalogue must fill the font pages exactly.");

constexpr auto kKinds = std::to_array<std::string_view>({
#include "FontKinds.inc"
});
static_assert(kKinds.size() == kFontCount, "Every font of the catalogue has a kind.");

/// A kind within a sentence. The kinds are words of the language, not names.
std::string InSentence(std::string_view kind) {
    std::string lower(kind);
    // The parameter is unsigned because tolower is undefined for a negative char.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

}  // namespace

std::string_view FontFamily(int number) {
    // Number 0 or one past the last font makes at() throw instead of reading outside the table.
    return kFamilies.at(number - 1);
}

std::string_view FontKind(int number) {
    return kKinds.at(number - 1);
}

std::string KindsCaption(const std::vector<std::string_view>& kinds) {
    std::string caption;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        if (index == 0) {
            // The first kind keeps its capital; the later ones go through InSentence.
            caption = kinds[index];
            continue;
        }
        // Of three kinds, the second follows a comma and the third, being last, follows "and".
        caption += index + 1 == kinds.size() ? " and " : ", ";
        caption += InSentence(kinds[index]);
    }
    return caption;
}

std::string PageCaption(int page) {
    std::vector<std::string_view> kinds;
    // Page 2 starts at (2 - 1) * 100 + 1 = 101 and ends at 200.
    const int first = (page - 1) * kFontsPerPage + 1;
    for (int font = first; font < first + kFontsPerPage; ++font) {
        // Searching the list drops repeats yet keeps the order of first appearance, which the
        // caption needs.
        if (std::ranges::find(kinds, FontKind(font)) == kinds.end()) {
            kinds.push_back(FontKind(font));
        }
    }
    return KindsCaption(kinds);
}

}  // namespace vorda
