#pragma once

#include <variant>
#include <vector>

#include <QDir>

#include "platform/Result.h"
#include "platform/services/Notifications.h"

namespace vorda {

/// A notification that has yet to be shown.
struct PendingNotification {
    /// Unique, and the name of its file.
    QString id;
    Notification content;
    NotificationChannel::Importance importance = NotificationChannel::Importance::Default;
};

/// Keeps pending notifications between runs, one JSON file each.
class NotificationFolder {
public:
    explicit NotificationFolder(const QString& path) : folder_(path) {}

    /// Damaged files are passed over. Stops early, with those read so far, once its thread is
    /// asked to stop.
    std::vector<PendingNotification> Load() const;
    Result<std::monostate> Keep(const PendingNotification& pending) const;
    /// Removes it. Of two programs that try at once, only one gets true.
    bool Claim(const PendingNotification& pending) const;

private:
    QString PathOf(const PendingNotification& pending) const;

    QDir folder_;
};

}  // namespace vorda
