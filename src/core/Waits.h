#pragma once

#include "platform/FrameLoop.h"

namespace vorda {

/// Puts the second half of an action behind everything else that its tap sets off.
inline constexpr Duration kMoment = std::chrono::milliseconds(10);

}  // namespace vorda
