/*
 * Turns the text of the two size fields into a pixel size, or into nothing if either is unusable.
 */
#include "core/CanvasSize.h"

#include "platform/WholeNumber.h"

namespace vorda {
namespace {

std::optional<int> Side(const InputField& field) {
    const auto side = ParseWholeNumber(field.Text());
    // Both limits count as valid: 50 and 5000 pass, 49 and 5001 do not.
    return side && *side >= kShortestCanvasSide && *side <= kLongestCanvasSide ? side
                                                                               : std::nullopt;
}

}  // namespace

std::optional<PixelSize> SizeFields::Size() const {
    const auto width = Side(widthTxt);
    const auto height = Side(heightTxt);
    if (!width || !height) {
        return std::nullopt;
    }
    return PixelSize{*width, *height};
}

}  // namespace vorda
