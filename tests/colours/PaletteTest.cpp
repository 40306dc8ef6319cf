/*
 * Follows a colour from the picker into a numbered palette slot, through the stored preferences
 * and a restart, and back out through the swatches onto the background, a text or a sticker. A
 * restart opens a new workspace over the same fake preferences, so what a test sees afterwards is
 * what was kept.
 */
#include "ColourEditor.h"

namespace vorda {
namespace {

using testing::Each;

class PaletteTest : public ColourEditor {
protected:
    /// What the four rows show for a slot.
    std::vector<std::string> Swatches(int slot) {
        std::vector<std::string> shown;
        for (const char* row : {"bcolIC", "tcolIC", "gcolIC", "colIC"}) {
            shown.push_back(HexOf(Numbered(row, slot)));
        }
        return shown;
    }

    void RestartInThePicker() {
        OpenWorkspace();
        OpenBackgroundPicker();
    }

    void Store(int slot, const std::string& digits) {
        TypeColour(digits);
        Tap(Numbered("Palette ", slot));
    }
};

TEST_F(PaletteTest, AStoredColourShowsInEveryRowAndChangesNothingElse) {
    RestartInThePicker();
    TypeColour("123456");
    Tap("Close");
    Tap("Background");
    Tap("Colour 3");
    Tap("Colours");
    // The picker still holds the 123456 typed before it was closed, although the background has
    // since taken FCFA4E from the swatch, and the slot gets the picker's colour.
    Tap("Palette 3");
    EXPECT_EQ(Prefs().Get(key::ColorSetUp(3)), "#123456");
    EXPECT_THAT(Swatches(3), Each("123456"));
    EXPECT_THAT(Swatches(2), Each("FFBD4A"));
    EXPECT_EQ(HexOf("bgColor"), "FCFA4E") << "the slot's colour when its swatch was tapped";

    Tap("Close");
    Tap("Background");
    Tap("Colour 3");
    EXPECT_EQ(HexOf("bgColor"), "123456");
}

TEST_F(PaletteTest, OnlyAKeptPaletteOutlastsTheRunAndOnlyUntilItIsReset) {
    RestartInThePicker();
    Store(1, "00FF00");
    RestartInThePicker();
    EXPECT_THAT(Swatches(1), Each("FF5C59"));

    Store(1, "00FF00");
    Tap("Keep palette");
    // Once the palette is kept, a colour stored later needs no second confirmation to last.
    Store(15, "0000FF");
    RestartInThePicker();
    EXPECT_THAT(Swatches(1), Each("00FF00"));
    EXPECT_THAT(Swatches(15), Each("0000FF"));

    Tap("Reset palette");
    EXPECT_THAT(Swatches(15), Each("FFFFFF"));
    // The reset also ended the keeping, so this colour is gone after the restart.
    Store(1, "00FF00");
    RestartInThePicker();
    EXPECT_THAT(Swatches(1), Each("FF5C59"));
}

TEST_F(PaletteTest, KeepingIsConfirmedForAMomentInWhichItTakesNoSecondTap) {
    RestartInThePicker();
    Offered<Button>("Keep palette").Tap();
    Wait(740ms);
    EXPECT_TRUE(Object("colorsDialog").IsOnScreen());
    // The dialog stands for 740 + 10 = 750 ms, and for as long the button is not on offer.
    EXPECT_FALSE(Offers("Keep palette"));
    Wait(10ms);
    EXPECT_FALSE(Object("colorsDialog").IsOnScreen());
    EXPECT_TRUE(Offers("Keep palette"));
}

TEST_F(PaletteTest, AStoredTextThatIsNoColourStandsForTheSlotsDefault) {
    // The file is filled before the workspace opens, so that the palette is read from it. Slot 2
    // has six characters after the `#`, but G is no hex digit.
    fakes.preferenceFile.texts = {
        {"ColorSetupSaved", "1"}, {"ColorSetUp_1", "#010203"}, {"ColorSetUp_2", "#12345G"}};
    OpenWorkspace();
    EXPECT_THAT(Swatches(1), Each("010203"));
    EXPECT_THAT(Swatches(2), Each("FFBD4A"));

    LayerSlot& text = PlaceLayer(LayerKind::Text);
    Edit(text);
    Tap("Colour 2");
    EXPECT_EQ(text.txt.GetColour(), Colour::FromRgb(0xFFBD4A));
    Tap("Colour 4");
    EXPECT_EQ(text.txt.GetColour(), Colour::FromRgb(0x97E364)) << "a key that was never written";
}

TEST_F(PaletteTest, AnUnknownStateLeavesThePaletteAndTheSwatchesAlone) {
    OpenWorkspace();
    Prefs().Set(key::ColorSetupChange, 7);
    Prefs().Set(key::ColorSetUp(1), "#010203");
    Tap("Background");
    // The stored text and the swatch now disagree, which shows that neither was written from the
    // other.
    EXPECT_EQ(Prefs().Get(key::ColorSetUp(1)), "#010203");
    EXPECT_THAT(Swatches(1), Each("FF5C59"));
}

TEST_F(PaletteTest, ASwatchColoursOnlyTheSelectedLayerOfItsKindAndKeepsItsOpacity) {
    OpenWorkspace();
    LayerSlot& text = PlaceLayer(LayerKind::Text, {-300, 0});
    LayerSlot& sticker = PlaceLayer(LayerKind::Graphic, {300, 0});
    text.txt.SetOpacity(0.5F);

    Edit(text);
    Tap("Colour 5");
    // This moves the selection to the sticker while the text's swatches stay open, so the next
    // swatch finds no selected text and colours nothing.
    TapAt({300, 0});
    Tap("Colour 6");
    EXPECT_EQ(HexOf("txt_1"), "31B825");
    EXPECT_EQ(HexOf("igraph_2"), "FF5C59");
    EXPECT_EQ(text.txt.Opacity(), 0.5F);

    Tap("Close");
    Edit(sticker);
    Tap("Colour 7");
    EXPECT_EQ(HexOf("igraph_2"), "2DB2FA");
    EXPECT_EQ(HexOf("txt_1"), "31B825");
    EXPECT_EQ(HexOf("bgColor"), "FFFFFF");
}

TEST_F(PaletteTest, ASwatchEndsTheBackgroundsTransparency) {
    OpenWorkspace();
    Tap("Background");
    Tap("Transparent");
    EXPECT_FALSE(Ui().bgColor.IsShown());
    Tap("Colour 11");
    EXPECT_TRUE(Ui().bgColor.IsShown());
    EXPECT_EQ(Ui().bgColor.GetColour(), kBlack);
}

}  // namespace
}  // namespace vorda
