#pragma once

#include <string_view>

namespace vorda {

struct SaveFormat {
    std::string_view component;
    std::string_view button;
    std::string_view title;
    /// Empty for a format that goes through the whole capture and stores nothing.
    std::string_view extension;
    bool keepsTransparency;

    bool Stores() const { return !extension.empty(); }
};

inline constexpr SaveFormat kSaveFormats[] = {
    {"Save_PNG", "Save_PNGBtn", "PNG", ".png", true},
    {"Save_JPEG", "Save_JPEGBtn", "JPEG", ".jpeg", false},
    {"Save_MPEG", "Save_MPEGBtn", "MPEG", "", false},
};

}  // namespace vorda
