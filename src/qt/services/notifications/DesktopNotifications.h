#pragma once

#include <map>

#include <QThread>

#include "qt/services/SystemClock.h"
#include "qt/services/notifications/NotificationFolder.h"

namespace vorda {

/// Keeps notifications on disk and shows each once when it is due: in this run, or at the start
/// of a later one. One that the desktop does not take stays for the next start.
///
/// The disk and the bus are left to a thread of its own, so neither holds up a frame. The bus is
/// not touched before something is due.
class DesktopNotifications : public Notifications {
public:
    explicit DesktopNotifications(const QString& folder);
    /// Everything scheduled is on disk afterwards.
    ~DesktopNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, const std::string& channelId) override;

private:
    void InBackground(const std::function<void()>& work);
    void ShowWhenDue(const PendingNotification& pending);

    std::map<std::string, NotificationChannel::Importance> channels_;
    QThread thread_;
    // Only that thread uses these.
    QObject worker_;
    NotificationFolder folder_;
    SystemClock clock_;
};

}  // namespace vorda
