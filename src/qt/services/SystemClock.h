/*
 * Tells local time by adding the UTC offset to the time since the epoch: 12:00 UTC at +3600 s
 * gives 13:00.
 */
#pragma once

#include <QDateTime>

#include "platform/services/WallClock.h"

namespace vorda {

class SystemClock : public WallClock {
public:
    LocalTime Now() override {
        const QDateTime now = QDateTime::currentDateTime();
        return LocalTime(std::chrono::milliseconds(now.toMSecsSinceEpoch()) +
                         std::chrono::seconds(now.offsetFromUtc()));
    }
};

}  // namespace vorda
