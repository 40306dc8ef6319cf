#include "support/StickerEditor.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SliderPanelTest : public StickerEditor {
protected:
    void Apply(SliderMode mode) {
        // A tilt asks the panel to update, and has no slider mode of its own.
        Tap("Tilt X");
        Offered<Slider>("Tilt X slider").Slide(++tilt_);
        Prefs().Set(key::SliderMode, mode);
        Settle();
    }

    /// The names of what stands above the canvas.
    std::vector<std::string> Strip() {
        std::vector<std::string> names;
        for (const ScreenObject* row : {&Ui().layerBtns, &Ui().imgLayerBtns}) {
            if (row->IsOnScreen()) {
                names.push_back(row->Name());
            }
        }
        for (const auto& entry : Ui().slidersValView.Children()) {
            if (entry->IsOnScreen()) {
                names.push_back(entry->Name());
            }
        }
        return names;
    }

private:
    float tilt_ = 0;
};

TEST_F(SliderPanelTest, EachModeShowsWhatItNamesAndLeavesWhatItDoesNot) {
    using enum SliderMode;
    const std::pair<SliderMode, std::vector<std::string>> steps[] = {
        {GraphicRotate, {"sliderBG", "graphicRotate"}},
        {GraphicAlpha, {"sliderBG", "graphicAlpha"}},
        {SliderMode{26}, {"sliderBG", "graphicAlpha"}},
        {SliderMode{-1}, {"sliderBG", "graphicAlpha"}},
        {NoSlider, {}},
        {LayerButtons, {"layerBtns"}},
        {NoSlider, {"layerBtns"}},
        {PictureButtons, {"imgLayerBtns"}},
        {GraphicScaleX, {"sliderBG", "graphicScaleX"}},
        {Closed, {}},
        {GraphicScaleY, {"sliderBG", "graphicScaleY"}},
        {LayerButtons, {"layerBtns"}},
        {Closed, {}},
    };
    PlaceSticker();
    for (const auto& [mode, expected] : steps) {
        Apply(mode);
        EXPECT_EQ(Strip(), expected) << static_cast<int>(mode);
    }
}

TEST_F(SliderPanelTest, AModeWaitsForAnUpdateAndForTheFrameClock) {
    PlaceSticker();
    Prefs().Set(key::SliderMode, SliderMode::Closed);
    Settle();
    EXPECT_THAT(Strip(), ElementsAre("layerBtns"));

    GetStage().loop.SetTimeScale(0);
    Apply(SliderMode::Closed);
    EXPECT_THAT(Strip(), ElementsAre("layerBtns"));
    GetStage().loop.SetTimeScale(1);
    Wait(kFrame);
    EXPECT_THAT(Strip(), IsEmpty());
}

}  // namespace
}  // namespace vorda
