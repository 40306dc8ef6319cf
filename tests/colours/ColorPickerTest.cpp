/*
 * Tests the colour picker from both of its ways in, the two pads and the typed digits, and follows
 * the result into the readings and the images of the design. A pick takes the hue from the height
 * on the bar, counted in sixths of the circle, and saturation and value from the point on the
 * square. The fixture drives the wired editor, and one test also builds a picker of its own to
 * hear its callback.
 */
#include "ColourEditor.h"
#include "colours/ColorPicker.h"

namespace vorda {
namespace {

using testing::ElementsAre;

class ColorPickerTest : public ColourEditor {
protected:
    void SetUp() override { OpenWorkspace(); }

    std::string Readings() {
        return TextOf("hueText") + " " + TextOf("satText") + " " + TextOf("valText");
    }
};

TEST_F(ColorPickerTest, OpeningItChangesNothingInTheDesign) {
    LayerSlot& sticker = PlaceLayer(LayerKind::Graphic);
    OpenBackgroundPicker();
    EXPECT_EQ(TextOf("hexField"), "000000");
    Tap("Close");
    Edit(sticker);
    Tap("Colours");
    EXPECT_EQ(HexOf("bgColor"), "FFFFFF");
    EXPECT_EQ(HexOf("igraph_1"), "FF5C59");
}

TEST_F(ColorPickerTest, APointGivesTheMixOfItsStopsAndTheDesignGetsExactlyThoseDigits) {
    struct Case {
        float hue;
        Vec2 square;
        const char* digits;
        const char* readings;
    };
    OpenBackgroundPicker();
    // Fractions are cut off, not rounded. Hue 1.5 lies midway between the stops FFEB04 and 00FF00:
    // (255 + 0) / 2 = 127.5 gives 7F, (235 + 255) / 2 = 245 gives F5 and (4 + 0) / 2 = 2 gives 02.
    // Hue 3 at half saturation is 127.5, 255, 255, and half the value makes that 63.75, 127.5,
    // 127.5, so 3F7F7F.
    for (const Case& each : {
             Case{0, {1, 1}, "FF0000", "0.00 1.00 1.00"},
             Case{6, {1, 1}, "FF0000", "6.00 1.00 1.00"},
             Case{1, {1, 1}, "FFEB04", "1.00 1.00 1.00"},
             Case{1.5F, {1, 1}, "7FF502", "1.50 1.00 1.00"},
             Case{3, {0.5F, 0.5F}, "3F7F7F", "3.00 0.50 0.50"},
             Case{4.5F, {0, 0.25F}, "3F3F3F", "4.50 0.00 0.25"},
             Case{5, {1, 0}, "000000", "5.00 1.00 0.00"},
         }) {
        Pick(kHueBar, {0.5F, each.hue / kSextants});
        Pick(kSquare, each.square);
        EXPECT_EQ(TextOf("hexField"), each.digits);
        EXPECT_EQ(TextOf("tempHexText"), each.digits);
        EXPECT_EQ(Readings(), each.readings);
        for (const char* image : {"bgColor", "pickerResult", "hexEditBefore"}) {
            // The images must hold the colour read back from the digits, since 127 / 255 is not
            // the 0.5 that the mix gave.
            EXPECT_EQ(Object<Graphic>(image).GetColour(), HexToColor(each.digits)) << image;
        }
    }
}

TEST_F(ColorPickerTest, ADragStopsAtTheEdgesAndEndsWithItsRelease) {
    OpenBackgroundPicker();
    auto& square = Offered<Pad>(kSquare);
    square.Press({0.5F, 0.5F});
    square.DragTo({-3, 9});
    EXPECT_EQ(square.Knob(), (Vec2{0, 1}));
    square.DragTo({3, 9});
    EXPECT_EQ(HexOf("bgColor"), "FF0000");
    square.Release();
    // Were the drag still alive, this would turn the background black.
    square.DragTo({0, 0});
    Settle();
    EXPECT_EQ(HexOf("bgColor"), "FF0000");
}

TEST_F(ColorPickerTest, ItColoursOnlyWhatIsSeenToBeSelected) {
    PlaceLayer(LayerKind::Text, {-300, 0});
    PlaceLayer(LayerKind::Graphic, {300, 0});
    const auto colours = [this] {
        return std::vector{HexOf("bgColor"), HexOf("txt_1"), HexOf("igraph_2")};
    };

    Tap("Background");
    // While the background's view is open, a tap on the text does not take the background's place
    // as what the picker colours.
    TapAt({-300, 0});
    Tap("Colours");
    Pick(kSquare, {1, 1});
    EXPECT_THAT(colours(), ElementsAre("FF0000", "000000", "FF5C59"));

    TapAt({300, 0});
    // With the picker open, the tap did pass it on to the sticker. The square's knob stays at full
    // saturation and value, so hue 3 alone makes 00FFFF.
    Pick(kHueBar, {0, 0.5F});
    EXPECT_THAT(colours(), ElementsAre("FF0000", "000000", "00FFFF"));

    Tap("Close");
    Edit(Slot(1));
    Tap("Colours");
    Pick(kSquare, {0, 1});
    EXPECT_THAT(colours(), ElementsAre("FF0000", "FFFFFF", "00FFFF"));
}

TEST_F(ColorPickerTest, ATransparentBackgroundStaysSoUntilItsColourIsAskedFor) {
    Tap("Background");
    Tap("Transparent");
    Tap("Colours");
    Pick(kSquare, {1, 1});
    EXPECT_FALSE(Ui().bgColor.IsShown());
    Tap("Show colour");
    EXPECT_TRUE(Ui().bgColor.IsShown());
    EXPECT_EQ(HexOf("bgColor"), "FF0000");
    EXPECT_FALSE(Offers("Show colour"));
}

TEST_F(ColorPickerTest, ATypedColourIsAppliedAsTypedAndTheKnobsGoToIt) {
    struct Case {
        const char* typed;
        const char* digits;
        const char* readings;
    };
    OpenBackgroundPicker();
    // The readings follow from the digits: 20C040 is 32, 192, 64, so the hue is 2 + (64 - 32) /
    // (192 - 32) = 2.20, the saturation 160 / 192 = 0.83 and the value 192 / 255 = 0.75.
    for (const Case& each : {
             Case{"ffff00", "FFFF00", "1.00 1.00 1.00"},
             Case{"808080", "808080", "0.00 0.00 0.50"},
             Case{"20C040", "20C040", "2.20 0.83 0.75"},
             Case{"123456", "123456", "3.50 0.79 0.34"},
             Case{"Ff0080", "FF0080", "5.50 1.00 1.00"},
         }) {
        TypeColour(each.typed);
        // FFFF00 shows that nothing is mixed anew from the knobs: they stand at hue 1, whose stop
        // on the bar is FFEB04.
        EXPECT_EQ(Ui().bgColor.GetColour(), HexToColor(each.digits));
        EXPECT_EQ(TextOf("hexField"), each.digits);
        EXPECT_EQ(Readings(), each.readings);
    }
    // FF0080 lies at 6 - 128 / 255 = 5.498, not quite 5.5, hence the tolerance.
    EXPECT_NEAR(Offered<Pad>(kHueBar).Knob().y, 5.5 / kSextants, 0.001);
    EXPECT_EQ(Offered<Pad>(kSquare).Knob(), (Vec2{1, 1}));
}

TEST_F(ColorPickerTest, OnlySixDigitsCanBeConfirmedAndCancellingAppliesNothing) {
    OpenBackgroundPicker();
    Tap("Hex");
    EXPECT_EQ(Offered<InputField>("Hex colour").Text(), "000000");
    Type("Hex colour", "abcdef");
    EXPECT_EQ(Offered<InputField>("Hex colour").Text(), "ABCDEF");
    EXPECT_TRUE(Object("hexDoneBtn").IsShown());

    // Those with a sign or prefix are six characters long, and `ééé` is six bytes in UTF-8, so
    // counting alone would let them through.
    for (const std::string text : {"", "12345", "12345G", "#12345", "-12345", "0x1234", "ééé"}) {
        Offered<InputField>("Hex colour").Type(text);
        EXPECT_FALSE(Offers("Done")) << text;
        EXPECT_TRUE(Object("hexIputOK").IsShown());
        EXPECT_FALSE(Object("hexDoneBtn").IsShown());
        EXPECT_EQ(Object("hashTag").IsShown(), !text.empty());
    }
    EXPECT_EQ(HexOf("hexEditResult"), "ABCDEF");
    EXPECT_EQ(HexOf("hexEditBefore"), "000000");

    Tap("Cancel");
    EXPECT_EQ(HexOf("bgColor"), "FFFFFF");
    Tap("Hex");
    EXPECT_TRUE(Offers("Done"));
    EXPECT_EQ(HexOf("hexEditResult"), "000000");
}

TEST_F(ColorPickerTest, TheTextAtTheTapIsTheOneApplied) {
    OpenBackgroundPicker();
    Tap("Hex");
    Type("Hex colour", "123456");
    Offered<Button>("Done").Tap();
    Type("Hex colour", "12");
    EXPECT_FALSE(Object("hexEditView").IsShown());
    EXPECT_EQ(HexOf("bgColor"), "123456");
}

TEST_F(ColorPickerTest, SettingItEndsADragAndTellsTheCallbackOfEachNewColour) {
    auto& view = GetStage().scene.Root().Add("own view");
    auto& pad = view.Add<Pad>("own pad", "");
    auto& image = view.Add<ImageObject>("own image");
    auto& label = view.Add<Label>("own label");
    ColorPicker picker(view, {fakes.culture,
                              {GetStage().slots, Ui().bgColorEnable, Ui().bgColor},
                              pad,
                              image,
                              pad,
                              image,
                              image,
                              label,
                              label,
                              label,
                              label,
                              label,
                              image,
                              image});
    // A drag is under way when Setup comes. The callback is set only after this press, so `heard`
    // starts with what Setup reports.
    pad.Press({});
    std::vector<std::string> heard;
    picker.SetOnValueChangeCallback([&](const Colour& c) { heard.push_back(ColorToHex(c)); });

    picker.Setup(Colour::FromRgb(0x008080, 0.5F));
    pad.DragTo({1, 1});
    EXPECT_EQ(picker.Color(), Colour::FromRgb(0x008080));
    picker.SetResultolor("0000FF");
    picker.SetResultolor("0000FF");
    picker.SetResultolor("blue");
    // Setup is heard twice, with the new hue at full strength and then with the whole colour.
    // Neither the repeated 0000FF nor the text that is no colour is heard.
    EXPECT_THAT(heard, ElementsAre("00FFFF", "008080", "0000FF"));
}

TEST(HexDigitsTest, EveryByteComesBackAsItWent) {
    for (std::uint32_t byte = 0; byte <= 0xFF; ++byte) {
        // The byte goes into all three channels: 0x7F gives 0x7F7F7F.
        const Colour grey = Colour::FromRgb(byte * 0x010101);
        EXPECT_EQ(HexToColor(ColorToHex(grey)), grey) << byte;
    }
}

}  // namespace
}  // namespace vorda
