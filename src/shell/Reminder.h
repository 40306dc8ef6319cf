#pragma once

#include "platform/Preferences.h"
#include "platform/services/Notifications.h"

namespace vorda {

/// The notification that reminds the user of Vorda two days after a start.
class Reminder {
public:
    /// `RandomNotification` counts the texts from 1.
    static constexpr int kTextCount = 20;

    Reminder(const Preferences& prefs, Notifications& notifications, WallClock& wallClock)
        : prefs_(prefs), notifications_(notifications), wallClock_(wallClock) {}

    void CreateNotificationChannel();
    /// Schedules the text that was drawn at this start.
    void SendNotification();

private:
    const Preferences& prefs_;
    Notifications& notifications_;
    WallClock& wallClock_;
};

}  // namespace vorda
