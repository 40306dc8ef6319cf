#pragma once

#include "platform/Result.h"

namespace vorda {

// Why a picture file is refused, as the add-picture dialog says it.
inline const Failure kDamaged{"the file is damaged"};
inline const Failure kTooLarge{"the picture is too large"};
inline const Failure kUnsupported{"this kind of picture is not supported"};

/// The most that a file, or a picture held whole while it is decoded, may take of the memory.
inline constexpr long long kMostBytes = 512LL << 20;
/// The most pixels of a picture that is reduced while it is decoded, and never held whole.
inline constexpr long long kMostStreamedPixels = 256'000'000;

}  // namespace vorda
