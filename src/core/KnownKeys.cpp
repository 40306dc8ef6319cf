/*
 * Decides whether a stored name is one of the program's preference keys. A name passes if it
 * equals a plain key, or if it splits into a family name and a member number.
 */
#include "core/KnownKeys.h"

#include <algorithm>
#include <charconv>

#include "core/Keys.h"
#include "core/LayerSlots.h"

namespace vorda::key {
namespace {

// A new plain key in `Keys.h` has to be listed here too, and a new family below, or its stored
// values are not kept.
constexpr std::string_view kKeys[] = {
    LayerSetup.name,
    SetupMode.name,
    SliderMode.name,
    MoveImage.name,
    AspectSetup.name,
    AspectEdit.name,
    FontSelect.name,
    FontChanged.name,
    TextBold.name,
    TextItalic.name,
    CapitalizeTempText.name,
    ColorSetupChange.name,
    ColorSetupSaved.name,
    AppStarts.name,
    StartNotification.name,
    RandomNotification.name,
    RatingGo.name,
    RatingOpen.name,
    Rating.name,
};

constexpr std::string_view kFamilies[] = {
    LetterSpace.name,    TextRotateX.name,    TextRotateY.name,    TextRotateZ.name,
    GraphicRotateX.name, GraphicRotateY.name, GraphicRotateZ.name, ImageRotateZ.name,
    ImageRotateX.name,   ImageRotateY.name,   ColorSetUp.name,
};

/// No family has more members than there are layer slots.
bool IsMemberNumber(std::string_view digits) {
    // The whole text must be a number in its one usual spelling: "7" and "100" pass, while "07",
    // "7x", "0" and "101" fail. A number too large for an int fails through `error`.
    int number = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    return error == std::errc() && stop == end && digits.front() != '0' && number >= 1 &&
           number <= kSlotCount;
}

bool IsFamilyMember(std::string_view stored) {
    // Splits at the last underscore, "LetterSpace_7" into "LetterSpace" and "7". At least one
    // character must follow it, as `IsMemberNumber` looks at the first digit.
    const auto underscore = stored.rfind('_');
    return underscore != std::string_view::npos && underscore + 1 < stored.size() &&
           std::ranges::find(kFamilies, stored.substr(0, underscore)) != std::end(kFamilies) &&
           IsMemberNumber(stored.substr(underscore + 1));
}

}  // namespace

bool IsKnown(std::string_view stored) {
    return std::ranges::find(kKeys, stored) != std::end(kKeys) || IsFamilyMember(stored);
}

}  // namespace vorda::key
