/*
 * Checks how a chosen size becomes the shown canvas, first through FitToScreen alone and then
 * through the size fields and presets of the wired editor. The fixture reads the result back from
 * the scene: the size of the canvas view and the numbers of the preset labels drawn in the
 * highlight colour.
 */
#include "canvas/ScreenSizeSetup.h"
#include "core/Tints.h"
#include "support/TestEditor.h"

namespace vorda {
namespace {

using testing::ElementsAre;

struct CanvasSizeTest : TestEditor {
    Vec2 Canvas() { return Ui().aspectScreenshotView.Size(); }

    std::vector<int> Highlighted() {
        std::vector<int> numbers;
        for (int number = 1; number <= 30; ++number) {
            if (Object<Label>(Numbered("ar", number)).GetColour() == kHighlight) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }
};

TEST(FitToScreen, TakesTheWholeWidthOrHeightAndNeverMore) {
    const struct {
        PixelSize screen, canvas, fitted;
    } cases[] = {
        {{1080, 2280}, {1080, 1920}, {1080, 1920}}, {{1080, 2280}, {2050, 780}, {1080, 410}},
        {{1080, 2280}, {1080, 2340}, {1052, 2280}}, {{1536, 2048}, {1080, 1920}, {1152, 2048}},
        {{2048, 1536}, {300, 250}, {1843, 1536}},   {{2048, 1536}, {1080, 1920}, {864, 1536}},
        {{1080, 2280}, {50, 5000}, {22, 2280}},     {{1080, 2280}, {4999, 50}, {1080, 10}},
    };
    // The side that binds fills the screen, and the other is scaled and cut to whole pixels: 2050
    // by 780 on a width of 1080 gives 780 * 1080 / 2050 = 410.9, so 410.
    for (const auto& [screen, canvas, fitted] : cases) {
        EXPECT_EQ(FitToScreen(canvas, screen), fitted);
    }
}

TEST_F(CanvasSizeTest, APresetFillsTheFieldsAndIsTheOnlyOneHighlighted) {
    Launch();
    EXPECT_THAT(Highlighted(), ElementsAre(1));
    EXPECT_EQ(Canvas(), (Vec2{1080, 1080}));
    Tap("Story");
    Tap("Short video");
    EXPECT_THAT(Highlighted(), ElementsAre(4));
    EXPECT_EQ(Ui().sizeFields.Size(), (PixelSize{1080, 1920}));
    EXPECT_EQ(Canvas(), (Vec2{1080, 1920}));
}

TEST_F(CanvasSizeTest, ATypedSizeIsAcceptedOnlyWithinTheLimits) {
    const std::pair<const char*, bool> widths[] = {
        {"50", true},    {"49", false},  {"5000", true}, {"5001", false},
        {"0100", true},  {"-50", false}, {"540", true},  {"ab", false},
        {" +60 ", true}, {"", false},    {"2160", true}, {"99999999999", false}};
    Launch();
    for (const auto& [width, valid] : widths) {
        Type("Width", width);
        EXPECT_EQ(Offers("Start"), valid) << width;
        EXPECT_EQ(Object("customTxt").IsShown(), !valid) << width;
    }
    EXPECT_TRUE(Highlighted().empty());
    // The last width accepted was 2160, with the height still 1080 from the launch, and 2160 by
    // 1080 fitted to a width of 1080 is 1080 by 540.
    EXPECT_EQ(Canvas(), (Vec2{1080, 540})) << "the last valid size stands";

    Tap("Logo");
    EXPECT_TRUE(Offers("Start"));
    EXPECT_FALSE(Object("customTxt").IsShown());
}

}  // namespace
}  // namespace vorda
