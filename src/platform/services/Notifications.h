#pragma once

#include <string>

#include "platform/services/WallClock.h"

namespace vorda {

/// A kind of notification, and how much attention that kind asks for.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class LockScreenVisibility { Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool lights = false;
    bool vibrates = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

/// A plain notification: it fires once, stands alone and carries no action.
struct Notification {
    std::string title;
    std::string text;
    /// The name of one of the application's icon resources.
    std::string smallIcon;
    LocalTime fireTime;
};

/// Local notifications. Neither call waits for anything, and neither reports a failure.
class Notifications : public Interface {
public:
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// The notification outlasts the run, and is shown once when its time has come.
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
};

}  // namespace vorda
