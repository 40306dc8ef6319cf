/*
 * Follows the ten second countdown that starts when the user accepts the rating prompt, and checks
 * the timer label, the stored preferences and whether the prompt is still offered. The moment of
 * the tap is stored, so the countdown goes on across a new launch.
 */
#include "shell/Settings.h"
#include "support/TestEditor.h"

namespace vorda {
namespace {

class RatingTest : public TestEditor {
protected:
    static constexpr const char* kPrompt = "Enjoying Vorda?";

    void OpenLinks() {
        Launch();
        Tap("Links");
    }

    /// No time passes after the last tap.
    void Rate() {
        Tap(kPrompt);
        // The button is tapped directly so that the countdown starts at this moment and the waits
        // in the tests can be exact.
        Offered<Button>("Rate now").Tap();
    }

    std::string TimeLeft() { return Object<Label>("timer").Text(); }
};

TEST_F(RatingTest, TenSecondsAfterRatingThePromptIsGoneForGood) {
    OpenLinks();
    Rate();
    EXPECT_THAT(fakes.addressOpener.opened, testing::ElementsAre(setting::kStoreRatingLink));
    Wait(500ms);
    // The label rounds up: 9.5 seconds left show as 10, and 0.5 seconds as 1.
    EXPECT_EQ(TimeLeft(), "0:00:10");
    Wait(9s);
    EXPECT_EQ(TimeLeft(), "0:00:01");
    Wait(500ms);
    EXPECT_EQ(TimeLeft(), "0:00:00");
    // At exactly ten seconds the label reads zero but nothing is stored yet. The next frame stores
    // the result, and the one after it removes the prompt.
    EXPECT_EQ(Prefs().Get(key::Rating), 0);

    Wait(kFrame);
    EXPECT_EQ(Prefs().Get(key::Rating), 1);
    EXPECT_EQ(Prefs().Get(key::RatingGo), 0);
    EXPECT_TRUE(Offers(kPrompt)) << "the frame in which it runs out does nothing more";
    Wait(kFrame);
    EXPECT_FALSE(Offers(kPrompt));

    OpenLinks();
    EXPECT_FALSE(Offers(kPrompt));
    EXPECT_TRUE(Offers("Follow us"));
}

TEST_F(RatingTest, ASecondTapStartsOverAndARestartDoesNot) {
    OpenLinks();
    Rate();
    Wait(5s);
    Rate();
    // Twelve seconds after the first tap the old countdown would be over. Counted from the second
    // tap, three seconds remain.
    Wait(7s);
    OpenLinks();
    EXPECT_EQ(TimeLeft(), "0:00:03");
    Wait(3s);
    EXPECT_FALSE(Offers(kPrompt));
}

TEST_F(RatingTest, AStoredCountdownEndsOrStopsAtTheNextStart) {
    struct Case {
        int ratingGo;
        const char* ratingOpen;
        int ratingGoAfter;
        int ratingAfter;
        const char* label;
    };
    // In ticks, 1 January 1970 is 621355968000000000.
    const Case cases[] = {
        {1, "621355967960000000", 1, 0, "0:00:06"},  // four seconds ago
        {1, "621355967400000000", 0, 1, "0:00:00"},  // a minute ago
        {1, "621355968600000000", 0, 1, "0:00:00"},  // the clock was set back
        {2, "621355967400000000", 2, 0, ""},        {1, "", 0, 0, ""}, {1, "-5", 0, 0, ""},
        {1, "99999999999999999999", 0, 0, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.ratingOpen);
        Launch();
        // The clock is set to the epoch, from which the stored ticks are counted. The second
        // launch then reads the values written here.
        fakes.wallClock.now = {};
        Prefs().Set(key::Rating, 0);
        Prefs().Set(key::RatingGo, each.ratingGo);
        Prefs().Set(key::RatingOpen, each.ratingOpen);
        Launch();
        EXPECT_EQ(Prefs().Get(key::RatingGo), each.ratingGoAfter);
        EXPECT_EQ(Prefs().Get(key::Rating), each.ratingAfter);
        EXPECT_EQ(TimeLeft(), each.label);
    }
}

}  // namespace
}  // namespace vorda
