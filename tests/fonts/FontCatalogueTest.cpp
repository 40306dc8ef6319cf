#include <algorithm>
#include <cctype>
#include <set>

#include <gtest/gtest.h>

#include "fonts/FontCatalogue.h"

namespace vorda {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

TEST(FontCatalogueTest, ACaptionListsItsKindsAsASentence) {
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"Sans serif"}, "Sans serif"},
        {{"Serif", "Slab serif"}, "Serif and slab serif"},
        {{"Display", "Script", "Handwriting"}, "Display, script and handwriting"},
    };
    for (const auto& [kinds, caption] : cases) {
        EXPECT_EQ(KindsCaption(kinds), caption);
    }
}

/// The kinds that a caption names.
std::set<std::string> KindsIn(const std::string& caption) {
    std::string rest = Lower(caption);
    for (const std::string_view separator : {" and ", ", "}) {
        std::size_t at = rest.find(separator);
        for (; at != std::string::npos; at = rest.find(separator)) {
            rest.replace(at, separator.size(), "|");
        }
    }
    std::set<std::string> kinds;
    std::size_t start = 0;
    for (std::size_t end = rest.find('|'); end != std::string::npos; end = rest.find('|', start)) {
        kinds.insert(rest.substr(start, end - start));
        start = end + 1;
    }
    kinds.insert(rest.substr(start));
    return kinds;
}

TEST(FontCatalogueTest, APageIsCaptionedWithTheKindsOfItsOwnFontsAndNoOthers) {
    for (int page = 1; page <= kFontPageCount; ++page) {
        std::set<std::string> own;
        for (int font = (page - 1) * kFontsPerPage + 1; font <= page * kFontsPerPage; ++font) {
            own.insert(Lower(FontKind(font)));
        }
        EXPECT_EQ(KindsIn(PageCaption(page)), own) << PageCaption(page);
    }
}

}  // namespace
}  // namespace vorda
