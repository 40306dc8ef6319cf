#include "qt/services/notifications/DesktopNotifications.h"

#include <QTimer>
#include <QUuid>

#include "qt/services/notifications/ShowOnDesktop.h"

namespace vorda {
namespace {

/// Timers stand still while the machine sleeps, so the wall clock is read again after this long.
constexpr std::chrono::milliseconds kLongestWait = std::chrono::minutes(1);

}  // namespace

DesktopNotifications::DesktopNotifications(const QString& folder) : folder_(folder) {
    worker_.moveToThread(&thread_);
    thread_.start();
    InBackground([this] {
        for (const PendingNotification& pending : folder_.Load()) {
            ShowWhenDue(pending);
        }
    });
}

DesktopNotifications::~DesktopNotifications() {
    InBackground([this] { thread_.quit(); });
    thread_.wait();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel.importance;
}

void DesktopNotifications::Schedule(const Notification& notification,
                                    const std::string& channelId) {
    const PendingNotification pending{QUuid::createUuid().toString(QUuid::WithoutBraces),
                                      notification, channels_.at(channelId)};
    InBackground([this, pending] {
        folder_.Keep(pending);
        ShowWhenDue(pending);
    });
}

void DesktopNotifications::InBackground(const std::function<void()>& work) {
    QMetaObject::invokeMethod(&worker_, work, Qt::QueuedConnection);
}

void DesktopNotifications::ShowWhenDue(const PendingNotification& pending) {
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(pending.content.fireTime - clock_.Now());
    if (wait.count() > 0) {
        QTimer::singleShot(std::min(wait, kLongestWait), &worker_,
                           [this, pending] { ShowWhenDue(pending); });
    } else if (folder_.Claim(pending) && !ShowOnDesktop(pending)) {
        folder_.Keep(pending);
    }
}

}  // namespace vorda
