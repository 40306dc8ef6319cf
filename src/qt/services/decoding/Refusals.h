#pragma once

#include "platform/Result.h"

namespace vorda {

// Why a picture file is refused, as the add-picture dialog says it.
inline const Failure kDamaged{"the file is damaged"};
inline const Failure kTooLarge{"the picture is too large"};
inline const Failure kUnsupported{"this kind of picture is not supported"};
/// Said of a decode that was stopped because its picture was no longer wanted; nobody sees it.
inline const Failure kGivenUp{"the picture is no longer wanted"};

/// The most that a file, or a picture held whole while it is decoded, may take of the memory.
inline constexpr long long kMostBytes = 512LL << 20;
/// The most pixels of a picture that is reduced while it is decoded, and never held whole.
inline constexpr long long kMostStreamedPixels = 256'000'000;
/// The longest edge: a row is held whole several times over while it is decoded.
inline constexpr long long kMostEdge = 1 << 17;

/// Whether a picture of this size is past what may be decoded, held whole or a row at a time.
inline bool IsTooLarge(long long width, long long height, bool heldWhole) {
    return width > kMostEdge || height > kMostEdge ||
           width * height > (heldWhole ? kMostBytes / 4 : kMostStreamedPixels);
}

}  // namespace vorda
