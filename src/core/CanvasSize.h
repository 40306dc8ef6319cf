#pragma once

#include <optional>

#include "platform/objects/InputField.h"

namespace vorda {

inline constexpr int kShortestCanvasSide = 50;
inline constexpr int kLongestCanvasSide = 5000;

/// The two fields that hold the pixel size of the saved picture.
struct SizeFields {
    InputField& widthTxt;   ///< A save's `wText`.
    InputField& heightTxt;  ///< A save's `hText`.

    /// None unless both hold a whole number within the limits.
    std::optional<PixelSize> Size() const;
};

}  // namespace vorda
