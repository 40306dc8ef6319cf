#pragma once

#include <chrono>
#include <cstdint>

#include "platform/Interface.h"

namespace vorda {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using LocalTime = std::chrono::local_time<Ticks>;

class WallClock : public Interface {
public:
    /// The local date and time.
    virtual LocalTime Now() = 0;
};

}  // namespace vorda
