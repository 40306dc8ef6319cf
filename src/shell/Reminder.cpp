/*
 * Schedules a reminder notification whose wording comes from a fixed table. The number under
 * RandomNotification in the preference store picks the entry, so it must be drawn before
 * SendNotification is called. Both methods use the same channel id, which ties the notification to
 * the channel registered for it.
 */
#include "shell/Reminder.h"

#include <array>

#include "core/Keys.h"

namespace vorda {
namespace {

constexpr const char* kChannelId = "channel_id";
// 2880 minutes are 48 hours, so a start on Monday at 09:00 sets the reminder for Wednesday at
// 09:00.
constexpr std::chrono::minutes kDelay(2880);

struct Wording {
    const char* title;
    const char* text;
};

// The size comes from kTextCount, so one entry too many does not compile, but one too few leaves
// null pointers at the end. Change the count and the table together.
constexpr std::array<Wording, Reminder::kTextCount> kWordings{{
    {"New post = New likes", "Create a new one for all your followers.."},
    {"Design now", "Express yourself with the world's easiest design program.."},
    {"Font combinations", "Try a random font for new combinations.."},
    {"Use color theory for combinations", "Choose a color combination for color harmony.."},
    {"Logo maker", "Design a logo easily with our pro graphics & fonts.."},
    {"Your social media & Vorda", "Social media account with a professional look.."},
    {"Start designing", "Easily create consistently stunning designs.."},
    {"Your Vorda graphics", "Designs for practical everyday business projects.."},
    {"Be an inspirer", "Express your creativity through visual design.."},
    {"Design tip #1", "Use contrast to help your designs stand out.."},
    {"Design tip #2", "Keep it simple.."},
    {"Font selection", "The right fonts can make your message have an impact.."},
    {"Pairing fonts", "Create emphasizing messages, but make them readable.."},
    {"Design tip #3", "Create balance through spacing, order and alignment.."},
    {"Evoke emotion through color", "Cool for calm emotions. Warm for vibrant energy.."},
    {"Design tip #4", "Limit your color palette to four colors.."},
    {"Design tip #5", "Try colors appropriate for the subject of your design.."},
    {"Brand tip #1", "Color emotions. Effective in building a brand's voice.."},
    {"Brand tip #2", "Fonts influence how your brand is seen by the world.."},
    {"Brand tip #3", "Keep by your brand by maintaining a base scheme.."},
}};

}  // namespace

void Reminder::CreateNotificationChannel() {
    notifications_.RegisterChannel({
        .id = kChannelId,
        .name = "Default Channel",
        .description = "Generic notifications",
        .importance = NotificationChannel::Importance::High,
    });
}

void Reminder::SendNotification() {
    // The stored number counts from 1 and the index from 0, so 1 takes the first wording and 20
    // the last. For a number outside that range, at() throws std::out_of_range.
    const Wording& wording = kWordings.at(prefs_.Get(key::RandomNotification) - 1);
    const Notification notification{.title = wording.title,
                                    .text = wording.text,
                                    .smallIcon = "icon_0",
                                    .fireTime = wallClock_.Now() + kDelay};
    notifications_.Schedule(notification, kChannelId);
}

}  // namespace vorda
