/*
 * Follows the text entry from opening to Done or Cancel and checks which slot receives the text
 * and what else changes. Done on a new entry fills the next free slot and selects it, and Cancel
 * leaves the slots alone. For an existing layer, typing resets the letter spacing at once, but the
 * new text reaches the layer with Done.
 */
#include "support/TextEditor.h"

namespace vorda {
namespace {

using TextEntryTest = TextEditor;

TEST_F(TextEntryTest, DoneMakesASelectedLayerAndOpensItsTextTab) {
    AddText("First");
    Tap("Fonts");
    // Set by hand so that the check for 0 below shows that the second layer's creation clears it.
    Prefs().Set(key::FontChanged, 1);
    AddText("Second\nline");

    EXPECT_EQ(LabelOf(1), "First");
    EXPECT_EQ(LabelOf(2), "Second\nline");
    EXPECT_EQ(Object<Label>("tempText").Text(), "Second\nline");
    EXPECT_EQ(Prefs().Get(key::LayerSetup), 2);
    EXPECT_EQ(Prefs().Get(key::FontChanged), 0);
    EXPECT_FALSE(Slot(1).layRect.IsShown());
    EXPECT_TRUE(Slot(2).layRect.IsShown());
    EXPECT_TRUE(Offers("Bold"));
    EXPECT_TRUE(Offers("Delete"));
    Tap("Close");
    EXPECT_FALSE(Offers("Add text"));
}

TEST_F(TextEntryTest, TheTextTabLeadsBackFromTheFonts) {
    AddText("a");
    Tap("Fonts");
    EXPECT_FALSE(Offers("Bold"));
    Tap("Text");
    EXPECT_TRUE(Offers("Bold"));
    EXPECT_FALSE(Offers("Page 1"));
    EXPECT_EQ(Prefs().Get(key::SetupMode), ViewMode::Text);
}

TEST_F(TextEntryTest, TheFieldKeepsItsLastTextAndAnEmptyEntryTakesASlot) {
    AddText("Again");
    OpenEntry();
    // Nothing was typed, so the second layer gets what the field still held.
    Tap("Done");
    AddText("");
    EXPECT_EQ(LabelOf(2), "Again");
    EXPECT_EQ(Slot(3).Kind(), LayerKind::Text);
    EXPECT_EQ(LabelOf(3), "");
}

TEST_F(TextEntryTest, ALayerTappedDuringTheEntryDoesNotGetTheText) {
    AddText("Old");
    OpenEntry();
    // The origin is where the first layer stands, so this tap falls on it while the entry is open.
    TapAt({});
    Type("Your text", "New");
    Tap("Done");
    EXPECT_EQ(LabelOf(1), "Old");
    EXPECT_EQ(LabelOf(2), "New");
}

TEST_F(TextEntryTest, ACancelledNewLayerTakesNoSlot) {
    OpenEntry();
    Type("Your text", "Never mind");
    Tap("Cancel");
    EXPECT_FALSE(Slot(1).IsOccupied());
    EXPECT_EQ(Prefs().Get(key::LayerSetup), 0);
    AddText("Kept");
    EXPECT_EQ(LabelOf(1), "Kept");
}

TEST_F(TextEntryTest, TheHundredthLayerIsMadeAndNeverOverwritten) {
    // Fills all slots but the last, which the text then takes.
    for (int number = 1; number < kSlotCount; ++number) {
        PlaceLayer(LayerKind::Graphic);
    }
    AddText("Last");
    OpenEntry();
    // With no slot left, a message appears in place of the text field.
    Tap("OK");
    EXPECT_FALSE(Offers("Your text"));
    EXPECT_EQ(LabelOf(kSlotCount), "Last");
}

TEST_F(TextEntryTest, OpeningAndClosingTheEntryLeavesTheLayerAsItWas) {
    AddText("ab");
    Tap("Capitals");
    Set("Letter spacing", 2);
    AddText("other");
    for (const char* button : {"Done", "Cancel"}) {
        // Read before the entry opens, so that a change made by opening counts too.
        const auto revision = Slot(1).gotxt.Revision();
        EditLayer(1);
        // The field holds the text as typed, not the label's "A  B  ".
        EXPECT_EQ(Ui().inputField.Text(), "ab");
        Tap(button);
        EXPECT_EQ(Slot(1).gotxt.Revision(), revision) << button;
        EXPECT_EQ(Prefs().Get(key::LetterSpace(1)), 2) << button;
    }
}

TEST_F(TextEntryTest, TypingResetsTheSpacingUnlessTheEntryIsCancelled) {
    const auto state = [this] {
        return std::tuple(LabelOf(1), Prefs().Get(key::LetterSpace(1)),
                          Object<Slider>("TextLetterSpaceSlider").Value());
    };
    AddText("ab");
    Tap("Capitals");
    Set("Letter spacing", 2);

    EditLayer(1);
    Type("Your text", "abc");
    // Typing twice matters: the second change finds the spacing already at 0 and must not replace
    // the remembered 2 with it.
    Type("Your text", "abcd");
    // The label still has the old letters, without the spaces.
    EXPECT_EQ(state(), std::tuple("AB", 0, 0));
    Tap("Cancel");
    EXPECT_EQ(state(), std::tuple("A  B  ", 2, 2));

    EditLayer(1);
    Type("Your text", "xy");
    Tap("Done");
    // Capitals outlast the new text, while the spacing stays reset.
    EXPECT_EQ(state(), std::tuple("XY", 0, 0));

    // Nothing is typed this time, so Cancel has no reset to undo and must not bring back the 2 of
    // the earlier entry.
    EditLayer(1);
    Tap("Cancel");
    EXPECT_EQ(state(), std::tuple("XY", 0, 0)) << "only its own entry's reset is undone";
}

}  // namespace
}  // namespace vorda
