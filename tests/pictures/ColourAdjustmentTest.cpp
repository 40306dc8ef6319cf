/*
 * Runs single pixels and one large batch through ColourAdjustment and compares the results
 * exactly. The table fixes each effect, the order of the steps and the clamping, while the second
 * test fixes that default values change nothing. Pixels are premultiplied, so the ceiling of a
 * channel is the pixel's own alpha.
 */
#include <vector>

#include <gtest/gtest.h>

#include "pictures/ColourAdjustment.h"

namespace vorda {
namespace {

TEST(ColourAdjustmentTest, FollowsTheFormula) {
    // With contrast 3, 0x70 is 112 and gives (112 - 127.5) * 3 + 127.5 = 81. Brightness 0.2 then
    // adds 51 for 132, or 0x84; added first, it would end at 234.
    const struct {
        const char* what;
        Material material;
        Pixel before;
        Pixel after;
    } cases[] = {
        {"brightness adds", {.brightness = 0.2F}, 0xFF0064F0, 0xFF3397FF},
        {"brightness subtracts", {.brightness = -0.2F}, 0xFF1064F0, 0xFF0031BD},
        {"contrast spreads from the middle", {.contrast = 3}, 0xFF207090, 0xFF0051B1},
        {"no saturation leaves the luma", {.saturation = 0}, 0xFFFF0000, 0xFF4C4C4C},
        {"more saturation", {.saturation = 2}, 0xFF806040, 0xFF9A5A1A},
        {"a third of a turn forward", {.hue = 120}, 0xFFC04010, 0xFF10C040},
        {"a third of a turn back", {.hue = -120}, 0xFFC04010, 0xFF4010C0},
        {"the luma is that of the turned colour",
         {.saturation = 0, .hue = 120},
         0xFFFF0000,
         0xFF969696},
        {"brightness comes after contrast",
         {.brightness = 0.2F, .contrast = 3},
         0xFF707070,
         0xFF848484},
        {"only the end is clamped", {.contrast = 3, .saturation = 0}, 0xFF00FF00, 0xFFC2C2C2},
        {"alpha stays and weights the colour", {.brightness = 0.25F}, 0x80004070, 0x80206080},
        {"nothing shows in a clear pixel", {.brightness = 1}, 0, 0},
    };
    for (const auto& [what, material, before, after] : cases) {
        Pixel adjusted = 0;
        ColourAdjustment(material).Apply({&before, 1}, {&adjusted, 1});
        EXPECT_EQ(adjusted, after) << what << ": " << std::hex << adjusted;
    }
}

TEST(ColourAdjustmentTest, TheNeutralValuesChangeNoPixel) {
    std::vector<Pixel> pixels;
    for (Pixel alpha = 0; alpha < 256; ++alpha) {
        for (Pixel red = 0; red <= alpha; ++red) {
            // Green takes what red leaves of alpha and blue is a third of red, so no channel
            // exceeds alpha.
            pixels.push_back(alpha << 24 | red << 16 | (alpha - red) << 8 | red / 3);
        }
    }
    std::vector<Pixel> adjusted(pixels.size());
    ColourAdjustment().Apply(pixels, adjusted);
    EXPECT_TRUE(adjusted == pixels);
}

}  // namespace
}  // namespace vorda
