/*
 * Checks which preferences survive a trip through the file when lines or the whole file grow too
 * long. One test saves texts and loads them again, expecting only the overlong ones to be missing
 * and each of them to be logged. The other writes raw bytes itself and only loads, so it can hold
 * unknown keys, other line endings and lines over the limit. Both expect the longest lines to give
 * way when a file would be too large.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "core/KnownKeys.h"
#include "qt/services/IniPreferenceFile.h"
#include "support/FakeServices.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The limit is inclusive and counts the key, the equals sign and the line feed: 1,048,576 bytes
// are kept and one more is too long.
constexpr qsizetype kLongestLine = qsizetype{1} << 20;
constexpr qsizetype kLargestFile = qsizetype{8} << 20;

/// A text that makes the line of `key` this long in the file, line feed and all.
std::string TextForLine(const std::string& key, qsizetype lineSize) {
    // The 2 stands for the equals sign and the line feed: a key of 6 in a line of 20 gets 12
    // letters. `lineSize` must be at least the key's size plus 2, or the unsigned subtraction
    // wraps round.
    return std::string(lineSize - key.size() - 2, 'x');
}

PreferenceTexts Without(PreferenceTexts texts, const std::vector<std::string>& dropped) {
    for (const std::string& key : dropped) {
        texts.erase(key);
    }
    return texts;
}

struct PreferenceFileTest : testing::Test {
    QTemporaryDir home;
    // Built from `home`, so it has to be declared after it.
    QString path = QDir(home.path()).filePath("Vorda.conf");
    FakeLog log;
};

TEST_F(PreferenceFileTest, WhatIsSavedIsReadBackWholeAndATooLongValueIsLeftOutAlone) {
    const PreferenceTexts usual{
        {"AppStarts", "3"}, {"ColorSetUp_1", "#123456"}, {"ColorSetupSaved", "1"}, {"Rating", "1"}};
    struct Row {
        const char* what;
        PreferenceTexts added;
        std::vector<std::string> dropped;
    };
    const std::string capitals = "CapitalizeTempText";
    std::string accented;
    for (int character = 0; character < 2'000'000; ++character) {
        accented += "é";
    }
    PreferenceTexts thirteenLong;
    for (int number = 1; number <= 13; ++number) {
        // Numbering starts at 2 because ColorSetUp_1 is already among the usual texts, and the
        // insert below would not replace it.
        const std::string key = "ColorSetUp_" + std::to_string(number + 1);
        // Each line has 1,008,576 bytes plus its number. Eight come to about 8.07 million, within
        // the 8,388,608 allowed, and a ninth would not fit, so the five longest of the thirteen
        // go.
        thirteenLong[key] = TextForLine(key, kLongestLine - 40'000 + number);
    }
    const Row rows[] = {
        {"a text given Capitals that escapes to 12 MB", {{capitals, accented}}, {capitals}},
        {"a line as long as one may be", {{capitals, TextForLine(capitals, kLongestLine)}}, {}},
        {"a line a byte longer", {{capitals, TextForLine(capitals, kLongestLine + 1)}}, {capitals}},
        {"long lines that fit in a file only without the longest five",
         thirteenLong,
         {"ColorSetUp_10", "ColorSetUp_11", "ColorSetUp_12", "ColorSetUp_13", "ColorSetUp_14"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PreferenceTexts saved = usual;
        saved.insert(row.added.begin(), row.added.end());
        IniPreferenceFile file(path, log);
        ASSERT_TRUE(file.Save(saved));
        EXPECT_LE(QFileInfo(path).size(), kLargestFile);
        EXPECT_EQ(file.Load(key::IsKnown), Without(saved, row.dropped));
    }
    // The log gathers lines over all rows: one each from the first and third, five from the last.
    // An exact match also shows that the row at the limit logged nothing.
    EXPECT_THAT(
        log.lines,
        ElementsAre(HasSubstr(capitals + " is too long"), HasSubstr(capitals + " is too long"),
                    HasSubstr("ColorSetUp_10 is too long"), HasSubstr("ColorSetUp_11 is too long"),
                    HasSubstr("ColorSetUp_12 is too long"), HasSubstr("ColorSetUp_13 is too long"),
                    HasSubstr("ColorSetUp_14 is too long")));
}

TEST_F(PreferenceFileTest, AFileFromElsewhereGivesEveryKeyThatASaveWouldHaveWritten) {
    const auto line = [](const std::string& key, qsizetype size) {
        return QByteArray::fromStdString(key + '=' + TextForLine(key, size) + '\n');
    };
    QByteArray unknown;
    // These lines alone exceed the largest file, so Rating after them is found only if unknown
    // keys do not count towards the limit.
    while (unknown.size() < (9 << 20)) {
        unknown += "Junk=" + QByteArray(1000, 'j') + '\n';
    }
    // The first is the longest.
    QByteArray nineLong;
    for (int number = 1; number <= 9; ++number) {
        nineLong += line("ColorSetUp_" + std::to_string(number), kLongestLine - 1000 - number);
    }
    struct Row {
        const char* what;
        QByteArray lines;
        std::vector<std::string> kept;
    };
    const Row rows[] = {
        {"9 MB of unknown keys", unknown + "Rating=1\n", {"Rating"}},
        {"a known key on a line too long",
         line("FontChanged", kLongestLine + 1) + "Rating=1",
         {"Rating"}},
        {"a known key on the longest line",
         line("FontChanged", kLongestLine) + "Rating=1\r\n",
         {"FontChanged", "Rating"}},
        {"long lines that fit in a file only without the longest",
         nineLong + "Rating=1\n",
         {"ColorSetUp_2", "ColorSetUp_3", "ColorSetUp_4", "ColorSetUp_5", "ColorSetUp_6",
          "ColorSetUp_7", "ColorSetUp_8", "ColorSetUp_9", "Rating"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        // FontSelect leads every file with a carriage return before its line feed, and the check
        // for "7" below shows that the return is not taken into the text.
        written.write("FontSelect=7\r\n" + row.lines);
        written.close();
        const PreferenceTexts texts = IniPreferenceFile(path, log).Load(key::IsKnown);
        std::vector<std::string> kept;
        for (const auto& [key, text] : texts) {
            kept.push_back(key);
        }
        std::vector<std::string> expected = row.kept;
        expected.emplace_back("FontSelect");
        // `kept` follows the order of the loaded texts, so the expected keys are sorted to match
        // it.
        std::ranges::sort(expected);
        EXPECT_EQ(kept, expected);
        EXPECT_EQ(texts.at("FontSelect"), "7");
        EXPECT_EQ(texts.at("Rating"), "1");
    }
    // Unlike saving, loading leaves out lines without logging them.
    EXPECT_THAT(log.lines, IsEmpty());
}

}  // namespace
}  // namespace vorda
