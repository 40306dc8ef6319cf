/*
 * Checks capitals by language and the splitting of text into the characters a reader sees.
 */
#include <gmock/gmock.h>

#include "qt/services/LocaleCulture.h"

namespace vorda {
namespace {

TEST(LocaleCultureTest, CapitalsFollowTheLanguage) {
    // One letter may become two, so the result can have more letters than the input.
    EXPECT_EQ(LocaleCulture(QLocale(QLocale::German)).ToUpper("weiß, süß"), "WEISS, SÜSS");
    EXPECT_EQ(LocaleCulture(QLocale(QLocale::Turkish)).ToUpper("iyi"), "İYİ");
}

TEST(LocaleCultureTest, AccentsAndEmojiAreNotTakenApart) {
    // Several entries join multiple code points. The adjacent flags are four regional indicators,
    // which must split two and two.
    const std::vector<std::string> characters = {"e\u0301",         " ",  "😀",  "👍🏽",
                                                 "👩\u200D👩\u200D👧", "🇩🇪", "🇫🇷", "\n",
                                                 "1\uFE0F\u20E3",   "한"};
    std::string text;
    for (const std::string& character : characters) {
        text += character;
    }
    EXPECT_EQ(LocaleCulture().SplitIntoCharacters(text), characters);
    EXPECT_THAT(LocaleCulture().SplitIntoCharacters(""), testing::IsEmpty());
}

}  // namespace
}  // namespace vorda
