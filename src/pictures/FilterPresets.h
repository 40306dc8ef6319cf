/*
 * Holds the filter table in slider units, and converts a row to material values. Filter buttons
 * put the raw numbers on the sliders, while the thumbnails are rendered through `ToMaterial`, so
 * both must use the same scale.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/SharedObjects.h"
#include "pictures/PictureProperties.h"

namespace vorda {

/// Where a filter puts the four adjustment sliders.
struct FilterPreset {
    std::string_view name;
    float brightness;
    float contrast;
    float saturation;
    float hue;

    /// What those sliders then make of a picture's material.
    Material ToMaterial() const {
        // For example, brightness 3, contrast 20 and saturation 15 become 0.3, 2.0 and 1.5. The
        // hue is in degrees and stays as it is.
        return {kAdjustmentUnit * brightness, kAdjustmentUnit * contrast,
                kAdjustmentUnit * saturation, hue};
    }
};

// A missing row would be filled with zeros, and contrast 0 flattens a picture to one tone.
inline constexpr std::array<FilterPreset, kFilterCount> kFilterPresets{{
    {"Filter_01", 3, 20, 15, 0},    {"Filter_02", 2, 20, 5, 0},      {"Filter_03", -1, 15, 15, 0},
    {"Filter_04", 1, 15, 30, 0},    {"Filter_05", 0, 15, 0, 0},      {"Filter_06", 2, 20, 0, 0},
    {"Filter_07", 2.5F, 10, 0, 0},  {"Filter_08", -1.5F, 40, 0, 0},  {"Filter_09", 2.1F, 13, 7, 0},
    {"Filter_10", -0.6F, 13, 6, 0}, {"Filter_11", 3.2F, 14, 17, 0},  {"Filter_12", 5, 24, 7, 0},
    {"Filter_13", 0.7F, 15, 12, 0}, {"Filter_14", -1.1F, 13, 13, 0}, {"Filter_15", 0.5F, 14, 8, 0},
    {"Filter_16", -2, 20, 7, 0},    {"Filter_17", -0.5F, 18, 7, 0},  {"Filter_18", 0.3F, 16, 6, 0},
    {"Filter_19", 0, 19, 7, 8},     {"Filter_20", -0.7F, 14, 10, 6},
}};

}  // namespace vorda
