#pragma once

#include "qt/services/notifications/NotificationFolder.h"

namespace vorda {

/// Hands it to `org.freedesktop.Notifications`. False if there is no such service, or it refuses.
/// Waits for the answer, so it is not for the frame loop's thread.
bool ShowOnDesktop(const PendingNotification& pending);

}  // namespace vorda
