#include "fonts/FontCatalogue.h"

#include <array>

namespace vorda {
namespace {

constexpr auto kFamilies = std::to_array<std::string_view>({
#include "FontFamilies.inc"
});
static_assert(kFamilies.size() == kFontCount, "The catalogue must fill the font pages exactly.");

}  // namespace

std::string_view FontFamily(int number) {
    return kFamilies.at(number - 1);
}

}  // namespace vorda
