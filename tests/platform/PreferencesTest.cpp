/*
 * Checks when preferences reach the file and which stored texts survive a launch. Changes go in
 * through Prefs, time passes through Wait, and the fake file counts its writes and holds the
 * texts.
 */
#include "support/TestEditor.h"

namespace vorda {
namespace {

using testing::Contains;
using testing::Pair;

struct PreferencesTest : TestEditor {
    FakePreferenceFile& file = fakes.preferenceFile;
};

TEST_F(PreferencesTest, ARealChangeReachesTheFileWithinASecondEvenWhileMoreFollow) {
    Launch();
    for (int frame = 1; frame <= 95 && file.writes == 0; ++frame) {
        // The value changes on each frame, so a store that waited for a pause between changes
        // would not write in time.
        Prefs().Set(key::FontSelect, frame);
        Wait(kFrame);
    }
    EXPECT_EQ(file.writes, 1);
}

TEST_F(PreferencesTest, RewritingOrRestoringAValueCostsNoWrite) {
    Launch();
    // Lets the launch's own changes be written before the count is taken.
    Wait(1s);
    const int writes = file.writes;
    Prefs().Set(key::LayerSetup, 0);
    Prefs().Set(key::LetterSpace(7), 3);
    Prefs().Set(key::LetterSpace(7), 0);
    Wait(3s);
    EXPECT_EQ(file.writes, writes);
}

TEST_F(PreferencesTest, PausingAndQuittingWriteAtOnce) {
    Launch();
    Prefs().Set(key::LetterSpace(7), 3);
    GetEditor().SetPaused(true);
    EXPECT_THAT(file.texts, Contains(Pair("LetterSpace_7", "3")));

    Prefs().Set(key::FontSelect, 12);
    // The second launch ends the running editor and reads the file again, so 12 must have been
    // written on the way out.
    Launch();
    EXPECT_EQ(Prefs().Get(key::FontSelect), 12);
}

TEST_F(PreferencesTest, WorksOnAStoreThatIsDamagedAndUnwritable) {
    // The texts are no number, a number too large for 32 bits, and the largest 32-bit int, to
    // which nothing can be added.
    file.texts = {{"FontSelect", "twelve"}, {"Rating", "99999999999"}, {"AppStarts", "2147483647"}};
    file.writable = false;
    OpenWorkspace();
    Wait(1s);
    EXPECT_EQ(Prefs().Get(key::FontSelect), 0);
    EXPECT_EQ(Prefs().Get(key::Rating), 0);
    EXPECT_TRUE(Offers("Save"));
}

TEST_F(PreferencesTest, KeepsOnlyTheKeysThatTheProgramKnows) {
    // The unwanted keys include near misses: a leading zero, a missing index, an index on a plain
    // key and a trailing space.
    file.texts = {{"FontSelect", "12"},
                  {"ColorSetupSaved", "1"},
                  {"ColorSetUp_15", "#123456"},
                  {"RatingOpen", "1234"},
                  {"Junk", "x"},
                  {"LetterSpace_101", "2"},
                  {"LetterSpace_07", "2"},
                  {"LetterSpace_", "2"},
                  {"FontSelect_3", "2"},
                  {"AppStarts ", "9"}};
    Launch();
    Wait(1s);
    EXPECT_THAT(file.texts, Contains(Pair("FontSelect", "12")));
    EXPECT_THAT(file.texts, Contains(Pair("ColorSetUp_15", "#123456")));
    EXPECT_THAT(file.texts, Contains(Pair("RatingOpen", "1234")));
    for (const char* unknown : {"Junk", "LetterSpace_101", "LetterSpace_07", "LetterSpace_",
                                "FontSelect_3", "AppStarts "}) {
        EXPECT_FALSE(file.texts.contains(unknown)) << unknown;
    }
}

}  // namespace
}  // namespace vorda
