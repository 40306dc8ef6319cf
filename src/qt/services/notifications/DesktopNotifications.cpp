/*
 * Keeps scheduled notifications in a folder until they are due, then hands them to the desktop.
 * The work is queued to one worker thread, whose event loop takes it in order: first what the
 * folder already holds, then what is scheduled, and at the end the quit. A notification is claimed
 * from the folder just before it is shown, and kept again if showing it fails.
 */
#include "qt/services/notifications/DesktopNotifications.h"

#include <algorithm>

#include <QTimer>
#include <QUuid>

#include "qt/services/notifications/ShowOnDesktop.h"

namespace vorda {
namespace {

/// Timers stand still while the machine sleeps, so the wall clock is read again after this long.
constexpr std::chrono::milliseconds kLongestWait = std::chrono::minutes(1);

}  // namespace

DesktopNotifications::DesktopNotifications(const QString& folder, Log& log)
    : log_(log), folder_(folder) {
    worker_.moveToThread(&thread_);
    thread_.start();
    // Queued first, so the folder is loaded before anything scheduled in this run is kept there,
    // and nothing is waited for twice.
    InBackground([this] { ShowKept(); });
}

DesktopNotifications::~DesktopNotifications() {
    // What is queued before the quit, a reminder scheduled in this run among it, is still done.
    thread_.requestInterruption();
    InBackground([this] { thread_.quit(); });
    thread_.wait();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel.importance;
}

void DesktopNotifications::Schedule(const Notification& notification,
                                    const std::string& channelId) {
    // The importance is looked up here, before the work is queued, so the worker needs no access
    // to `channels_`; the channel has to be registered by now.
    const PendingNotification pending{QUuid::createUuid().toString(QUuid::WithoutBraces),
                                      notification, channels_.at(channelId)};
    InBackground([this, pending] {
        Keep(pending);
        ShowWhenDue(pending);
    });
}

void DesktopNotifications::InBackground(const std::function<void()>& work) {
    QMetaObject::invokeMethod(&worker_, work, Qt::QueuedConnection);
}

void DesktopNotifications::ShowKept() {
    std::vector<PendingNotification> all = folder_.Load();
    const LocalTime now = clock_.Now();
    const auto later = std::partition(all.begin(), all.end(), [now](const auto& pending) {
        return pending.content.fireTime <= now;
    });
    std::for_each(later, all.end(), [this](const auto& pending) { ShowWhenDue(pending); });
    if (later == all.begin()) {
        return;
    }
    // Of those already due, only the latest is shown and the others are just claimed: at 10:30,
    // with 8:00, 9:00 and 10:00 missed, 10:00 is the one shown.
    const auto last = std::max_element(all.begin(), later, [](const auto& one, const auto& other) {
        return one.content.fireTime < other.content.fireTime;
    });
    Show(*last);
    for (auto pending = all.begin(); pending != later; ++pending) {
        if (thread_.isInterruptionRequested()) {
            return;
        }
        if (pending != last) {
            folder_.Claim(*pending);
        }
    }
}

void DesktopNotifications::ShowWhenDue(const PendingNotification& pending) {
    // Rounded up, so that 0.4 ms left still waits 1 ms instead of counting as due. A wait of 150
    // seconds takes timers of about 60, 60 and 30.
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(pending.content.fireTime - clock_.Now());
    if (wait.count() > 0) {
        QTimer::singleShot(std::min(wait, kLongestWait), &worker_,
                           [this, pending] { ShowWhenDue(pending); });
    } else {
        Show(pending);
    }
}

void DesktopNotifications::Show(const PendingNotification& pending) {
    AskDesktop(&worker_, [this, pending](const std::optional<QStringList>& capabilities) {
        // With no service, it stays as it is; once sent, a quit that comes before the answer
        // leaves it shown.
        if (capabilities && folder_.Claim(pending)) {
            ShowOnDesktop(pending, *capabilities, &worker_, [this, pending](bool shown) {
                if (!shown) {
                    Keep(pending);
                }
            });
        }
    });
}

void DesktopNotifications::Keep(const PendingNotification& pending) {
    // The flag is set only on a failure, so the first one is logged and later ones are not.
    if (const auto kept = folder_.Keep(pending); !kept && !std::exchange(toldNotKept_, true)) {
        log_.Write("reminders are not kept: " + kept.Reason());
    }
}

}  // namespace vorda
