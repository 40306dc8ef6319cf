/*
 * Lists the canvas sizes on offer and finds them by number. The number is a row's place in the
 * table, counted from 1, and it is also what the preferences hold as the choice. Moving a row
 * therefore changes what an already stored number selects.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/Geometry.h"

namespace vorda {

// The texts are views that own nothing, so a preset must be made from text that outlives it, as
// the literals below do.
struct Preset {
    std::string_view title;
    PixelSize size;
    std::string_view icon;
};

// Must equal the number of rows. One row too many does not compile, but one too few does, and
// leaves a blank preset at the end that FindPreset still hands out.
inline constexpr int kPresetCount = 30;
/// What `AspectSetup` holds while the size is a typed one.
inline constexpr int kCustomSize = 101;

/// The row of `ARSetup_1` first, that of `ARSetup_30` last.
inline constexpr std::array<Preset, kPresetCount> kPresets{{
    {"Square post", {1080, 1080}, "image"},
    {"Story", {1080, 1920}, "circle-play"},
    {"Page cover", {2050, 780}, "panel-top"},
    {"Short video", {1080, 1920}, "clapperboard"},
    {"Wide post", {1024, 512}, "message-square"},
    {"Pin", {1000, 1500}, "pin"},
    {"Blog graphic", {800, 1200}, "pen-line"},
    {"Blog banner", {2240, 1260}, "newspaper"},
    {"Video thumbnail", {1280, 720}, "play"},
    {"Phone wallpaper", {1080, 2340}, "smartphone"},
    {"Link preview", {1200, 628}, "link"},
    {"Tall post", {540, 810}, "image"},
    {"Profile header", {1500, 500}, "user"},
    {"Profile banner", {1400, 425}, "briefcase"},
    {"Logo", {500, 500}, "hexagon"},
    {"Desktop wallpaper", {1920, 1080}, "monitor"},
    {"Slide 4:3", {1024, 768}, "presentation"},
    {"Album cover", {1440, 1440}, "disc-3"},
    {"Book cover", {1410, 2250}, "book"},
    {"Story cover", {512, 800}, "book-open"},
    {"Slide 16:9", {1920, 1080}, "presentation"},
    {"Email header", {600, 200}, "mail"},
    {"Shop icon", {500, 500}, "shopping-bag"},
    {"Channel banner", {900, 480}, "tv"},
    {"Shop banner", {2480, 520}, "store"},
    {"Photo collage", {1024, 768}, "layout-grid"},
    {"Event cover", {1350, 650}, "calendar"},
    {"Infographic", {800, 1200}, "chart-pie"},
    {"Medium ad", {300, 250}, "megaphone"},
    {"Large ad", {336, 280}, "megaphone"},
}};

/// Null if no preset has that number.
constexpr const Preset* FindPreset(int number) {
    // Number 1 finds "Square post" at index 0 and 30 finds "Large ad" at index 29, while 0, 31 and
    // kCustomSize give null. The pointer leads into the constant table, so it stays valid and must
    // not be deleted.
    return number >= 1 && number <= kPresetCount ? &kPresets[number - 1] : nullptr;
}

}  // namespace vorda
