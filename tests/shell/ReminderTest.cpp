/*
 * Launches the editor repeatedly and checks which starts schedule a reminder, and what the
 * scheduled notification says.
 */
#include "support/TestEditor.h"

namespace vorda {
namespace {

using ReminderTest = TestEditor;

TEST_F(ReminderTest, TheFirstAndTheSixteenthStartEachScheduleOne) {
    std::vector<int> scheduling;
    for (int start = 1; start <= 18; ++start) {
        Launch();
        // Growing the list fills just the new places with the current start, so it ends up holding
        // the start at which each reminder was scheduled.
        scheduling.resize(fakes.notifications.scheduled.size(), start);
    }
    EXPECT_THAT(scheduling, testing::ElementsAre(1, 16));
}

TEST_F(ReminderTest, CarriesTheDrawnTextAndIsDueInTwoDays) {
    const LocalTime start = fakes.wallClock.now;
    fakes.random.next = 10;
    Launch();
    const auto& [notification, channel] = fakes.notifications.scheduled.at(0);
    EXPECT_EQ(notification.title, "Design tip #1");
    EXPECT_EQ(notification.text, "Use contrast to help your designs stand out..");
    EXPECT_EQ(notification.smallIcon, "icon_0");
    EXPECT_EQ(notification.fireTime, start + 48h);
    EXPECT_EQ(channel.id, "channel_id");
    EXPECT_EQ(channel.importance, NotificationChannel::Importance::High);

    // Clearing this preference makes the next start schedule again, without going through the
    // starts in between. The other random number must then pick another text.
    Prefs().Set(key::StartNotification, 0);
    fakes.random.next = 1000;
    Launch();
    EXPECT_EQ(fakes.notifications.scheduled.at(1).first.title, "Brand tip #3");
}

}  // namespace
}  // namespace vorda
