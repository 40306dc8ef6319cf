#pragma once

#include <functional>
#include <optional>

#include <QStringList>

#include "qt/services/notifications/NotificationFolder.h"

namespace vorda {

/// Asks `org.freedesktop.Notifications` what it can do, and tells `answered`, on the thread of
/// `context`: nothing if there is no such service. Neither call here waits for the answer, and
/// one that the thread of `context` ends before is given up.
void AskDesktop(
    QObject* context,
    const std::function<void(const std::optional<QStringList>& capabilities)>& answered);

/// Hands it to the service that gave these capabilities, and tells `done` whether the service
/// has it: false if it refuses.
void ShowOnDesktop(const PendingNotification& pending, const QStringList& capabilities,
                   QObject* context, const std::function<void(bool shown)>& done);

}  // namespace vorda
