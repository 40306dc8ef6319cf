#pragma once

#include <map>

#include <QThread>

#include "platform/services/Log.h"
#include "qt/services/SystemClock.h"
#include "qt/services/notifications/NotificationFolder.h"

namespace vorda {

/// Keeps notifications on disk and shows each once when it is due: in this run, or at the start
/// of a later one. One that no desktop service takes stays for the next start, and of those
/// already due at a start only the last one is kept, since the others would only say the same
/// again.
///
/// The disk and the bus are left to a thread of its own, so neither holds up a frame, and no
/// call on it waits for the bus. The bus is not touched before something is due.
class DesktopNotifications : public Notifications {
public:
    DesktopNotifications(const QString& folder, Log& log);
    /// Everything scheduled is on disk afterwards. Waits for no notification, and leaves those
    /// that it had no time for to a later start.
    ~DesktopNotifications() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification, const std::string& channelId) override;

private:
    void InBackground(const std::function<void()>& work);
    /// Those that the folder holds from before this run.
    void ShowKept();
    void ShowWhenDue(const PendingNotification& pending);
    void Show(const PendingNotification& pending);
    void Keep(const PendingNotification& pending);

    std::map<std::string, NotificationChannel::Importance> channels_;
    Log& log_;
    QThread thread_;
    // Only that thread uses these.
    QObject worker_;
    NotificationFolder folder_;
    SystemClock clock_;
    bool toldNotKept_ = false;
};

}  // namespace vorda
