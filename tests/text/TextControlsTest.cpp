/*
 * Drives the controls of a text layer by their titles and checks what reaches the layer, the
 * stored preferences and the controls' own display. A typical test adds a layer, which leaves its
 * setup view open, operates some controls, then adds or reselects another layer to see which state
 * is shared and which is loaded per layer. Slot numbers follow the order in which layers were
 * added, beginning at 1.
 */
#include "support/TextEditor.h"

namespace vorda {
namespace {

using TextControlsTest = TextEditor;

TEST_F(TextControlsTest, BoldAndItalicAreOnePairOfSwitchesForAllLayers) {
    AddText("one");
    Tap("Bold");
    EXPECT_TRUE(Object("TextBold.flash").IsShown());
    AddText("two");
    EXPECT_EQ(Slot(2).txt.Style(), FontStyle{});

    // The tap gives the selected layer the state of both switches. Bold is still on from the first
    // layer, so the second gets both styles, while the first is not touched again.
    Tap("Italic");
    EXPECT_EQ(Slot(1).txt.Style(), (FontStyle{.bold = true}));
    EXPECT_EQ(Slot(2).txt.Style(), (FontStyle{.bold = true, .italic = true}));
    Tap("Bold");
    EXPECT_EQ(Slot(2).txt.Style(), (FontStyle{.italic = true}));
    EXPECT_FALSE(Object("TextBold.marker").IsShown());
    EXPECT_TRUE(Object("TextItalic.marker").IsShown());

    // The switch is on while its key now says off. A toggle based on the key would store 1, one
    // based on the switch stores 0.
    Prefs().Set(key::TextItalic, 0);
    Tap("Italic");
    EXPECT_EQ(Prefs().Get(key::TextItalic), 0) << "the stored key does not decide the toggle";
}

TEST_F(TextControlsTest, CapitalsAndSpacingBelongToTheirLayerAndDoNotUndoEachOther) {
    AddText("Hi");
    Tap("Capitals");
    // The text as typed is kept aside, since capitals alone could not tell "Hi" from "HI" when
    // they are switched off.
    EXPECT_EQ(Prefs().Get(key::CapitalizeTempText), "Hi");
    AddText("Yo");
    EXPECT_TRUE(Object("TextCapitalize.icOff").IsShown());
    Set("Letter spacing", 3);
    Tap("Capitals");
    // Three spaces follow every character, the last one included.
    EXPECT_EQ(LabelOf(2), "Y   O   ");

    // Opening the entry and cancelling it is the way to select the first layer again with its
    // setup view open.
    EditLayer(1);
    Tap("Cancel");
    EXPECT_TRUE(Object("TextCapitalize.icOn").IsShown());
    Tap("Letter spacing plus");
    EXPECT_EQ(LabelOf(1), "H I ");
    Tap("Capitals");
    EXPECT_EQ(LabelOf(1), "H i ");
    Tap("Letter spacing reset");
    EXPECT_EQ(LabelOf(1), "Hi");
    EXPECT_EQ(LabelOf(2), "Y   O   ");
}

TEST_F(TextControlsTest, SpacesAndLineBreaksAreSpacedToo) {
    AddText("a b\nc");
    Set("Letter spacing", 1);
    // The typed space and the line break each get a space of their own: "a " + "  " + "b " + "\n "
    // + "c ".
    EXPECT_EQ(LabelOf(1), "a   b \n c ");
    EXPECT_EQ(Slot(1).txt.LetterSpacing(), 1) << "so that no line breaks at an added space";
    Tap("Letter spacing reset");
    EXPECT_EQ(Slot(1).txt.LetterSpacing(), 0);
}

TEST_F(TextControlsTest, AlignStepsRightLeftAndCentreAndShowsTheSelectedLayersStep) {
    AddText("one");
    // A new layer is centred, so the first tap gives right. The fourth step shows that the cycle
    // starts over.
    for (const auto& [alignment, icon] : {std::pair(TextAnchor::MiddleRight, "TextAlign.right"),
                                          std::pair(TextAnchor::MiddleLeft, "TextAlign.left"),
                                          std::pair(TextAnchor::MiddleCenter, "TextAlign.center"),
                                          std::pair(TextAnchor::MiddleRight, "TextAlign.right")}) {
        Tap("Align");
        EXPECT_EQ(Slot(1).txt.Alignment(), alignment);
        EXPECT_TRUE(Object(icon).IsShown());
    }
    AddText("two");
    EXPECT_TRUE(Object("TextAlign.center").IsShown());
    EXPECT_FALSE(Object("TextAlign.right").IsShown());
}

TEST_F(TextControlsTest, EachPropertySetsItsLayerAndIsLoadedFromIt) {
    // One row per property: its titles and slider mode, the slider value of a new layer, the value
    // to set and the text then shown above the slider.
    struct Case {
        std::string title;
        std::string entry;
        int mode;
        float start;
        float value;
        std::string shown;
    };
    // The shown text can differ from the slider value. Line spacing, width and height are divided
    // by ten: 15 reads "1.5", and 445 gives 44.5, which reads "45".
    const Case cases[] = {
        {"Size", "textSize", 10, 26, 46, "46"},
        {"Opacity", "textAlpha", 11, 100, 50, "50"},
        {"Rotation", "textRotate", 12, 0, 37, "37"},
        {"Tilt X", "textRotateX", 13, 0, 10, "10"},
        {"Tilt Y", "textRotateY", 14, 0, 30, "30"},
        {"Letter spacing", "textLetterSpace", 15, 0, 4, "4"},
        {"Line spacing", "textLineSpace", 16, 10, 15, "1.5"},
        {"Width", "textScaleX", 17, 440, 445, "45"},
        {"Height", "textScaleY", 18, 440, 300, "30"},
    };
    AddText("a");
    for (const Case& each : cases) {
        Set(each.title, each.value);
        EXPECT_EQ(static_cast<int>(Prefs().Get(key::SliderMode)), each.mode) << each.title;
        EXPECT_EQ(Object<Label>(each.entry + ".vlaueTopTxt").Text(), each.shown) << each.title;
    }
    const LayerSlot& layer = Slot(1);
    EXPECT_EQ(std::tuple(layer.txt.FontSize(), layer.txt.Opacity(), layer.txt.LineSpacing()),
              std::tuple(46, 0.5F, 1.5F));
    // Width and height resize the rectangle and leave the scale alone. Rotation turns the outer
    // object about z, and the two tilts turn the inner one about x and y.
    EXPECT_EQ(layer.rt.Size(), (Vec2{445, 300}));
    EXPECT_EQ(layer.outerObj.Rotation(), (EulerAngles{.z = 37}));
    EXPECT_EQ(layer.innerObj.Rotation(), (EulerAngles{.x = 10, .y = 30}));
    EXPECT_EQ(std::tuple(Prefs().Get(key::TextRotateX(1)), Prefs().Get(key::TextRotateY(1)),
                         Prefs().Get(key::TextRotateZ(1)), Prefs().Get(key::LetterSpace(1))),
              std::tuple(10, 30, 37, 4));

    // Takes a pointer to a member, so that the same loop can compare the sliders with either the
    // start or the value column.
    const auto expectSliders = [&](float Case::*expected) {
        for (const Case& each : cases) {
            Tap(each.title);
            EXPECT_EQ(Offered<Slider>(each.title + " slider").Value(), each.*expected)
                << each.title;
        }
    };
    // The new layer must bring the sliders back to their start values, although they were last
    // moved for the first layer.
    AddText("b");
    expectSliders(&Case::start);
    EditLayer(1);
    Tap("Done");
    expectSliders(&Case::value);
}

TEST_F(TextControlsTest, TheTurnButtonsDoWhatTheirNamesSay) {
    AddText("a");
    // The coordinates of this point differ in size, so quarter turns and flips each take it to a
    // place of its own.
    const auto corner = [this] { return Slot(1).rt.WorldTransform().Map({2, 1}); };
    // The steps build on each other: (2, 1) turned left is (-1, 2), turned right it is back at (2,
    // 1), and the flips then negate y and x.
    for (const auto& [button, expected] :
         {std::pair("Turn left", Vec2{-1, 2}), std::pair("Turn right", Vec2{2, 1}),
          std::pair("Flip vertically", Vec2{2, -1}),
          std::pair("Flip horizontally", Vec2{-2, -1})}) {
        Tap(button);
        EXPECT_EQ(corner(), expected) << button;
    }
}

TEST_F(TextControlsTest, NoControlChangesAnotherLayerOrOneOfAnotherKind) {
    const auto useEveryControl = [this] {
        for (const auto& chip : Object("textProperties.chips").Children()) {
            // The cast to a reference throws if a chip is not a button, so an unexpected control
            // fails the test instead of being passed over.
            dynamic_cast<Button&>(*chip).Tap();
            for (Control* control : OfferedControls(Ui().textTabs.textSU)) {
                if (auto* slider = dynamic_cast<Slider*>(control)) {
                    // The far end of the range makes sure that the slider really moves.
                    slider->Slide(slider->Range().highest);
                } else if (control->Title() != "Colours" && !control->Name().ends_with(".chip")) {
                    dynamic_cast<Button&>(*control).Tap();
                }
            }
        }
    };
    const LayerSlot& sticker = PlaceLayer(LayerKind::Graphic);
    AddText("other");
    AddText("chosen");
    // Revisions reveal any change to a layer, without a comparison of each property.
    const auto others = [&] { return std::pair(sticker.gotxt.Revision(), Slot(2).mo.Revision()); };
    const auto before = others();
    useEveryControl();
    // Proves that the controls took effect on the selected layer. Without this the unchanged
    // revisions would mean little.
    EXPECT_EQ(LabelOf(3), "CHOSEN");
    Tap("Layer 1");
    // Read after the sticker is selected, so that the comparison covers just what the text
    // controls do.
    const auto stickerBefore = sticker.mo.Revision();
    useEveryControl();
    EXPECT_EQ(others(), before);
    EXPECT_EQ(sticker.mo.Revision(), stickerBefore);
}

TEST_F(TextControlsTest, TheWrapSliderIsAnAidThatMirrorsAndScalesOnlyTheFirstSlot) {
    AddText("one");
    EXPECT_FALSE(Offers("Wrap"));

    // A second start, this time with the aids switched on, since the control is not offered
    // otherwise.
    OpenWorkspace({.screen = {}, .aids = true});
    AddText("one");
    EXPECT_EQ(Slot(1).innerObj.Scale(), (Vec2{1, 1}));
    Tap("Wrap");
    EXPECT_EQ(Slot(1).innerObj.Scale(), (Vec2{-1, 1}));
    Slide("Wrap slider", 50);
    // The slider shares its mode with the one for width.
    EXPECT_EQ(Prefs().Get(key::SliderMode), SliderMode::TextScaleX);
    EXPECT_EQ(Object<Label>("TextWrapSlider.txtValue").Text(), "50");
    AddText("two");
    // The second layer is selected now, yet the first slot is the one that gets scaled.
    Slide("Wrap slider", 150);
    EXPECT_EQ(Slot(1).innerObj.Scale(), (Vec2{-0.5, 0.5}));
    EXPECT_EQ(Slot(2).innerObj.Scale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace vorda
