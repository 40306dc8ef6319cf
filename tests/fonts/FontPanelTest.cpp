#include "core/Tints.h"
#include "support/TestEditor.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FontPanelTest : public TestEditor {
protected:
    void SetUp() override { OpenWorkspace(); }

    void OpenTextView(int slot) {
        Prefs().Set(key::LayerSetup, slot);
        for (LayerSlot& each : GetStage().slots) {
            each.layRect.SetShown(each.number == slot);
        }
        Prefs().Set(key::SetupMode, ViewMode::Text);
        Settle();
    }

    void OpenFonts(int slot = 0) {
        OpenTextView(slot);
        Tap("Fonts");
        Wait(100ms);
    }

    void TapFont(int font) { Tap(Object<Button>(Numbered("FontSel_", font)).Title()); }

    /// The fonts whose labels are not white, on any page.
    std::vector<int> Highlighted() {
        std::vector<int> fonts;
        for (int font = 1; font <= 900; ++font) {
            if (const Colour colour = Object<Label>(Numbered("f_", font)).GetColour();
                colour != kWhite) {
                EXPECT_EQ(colour, kHighlight);
                fonts.push_back(font);
            }
        }
        return fonts;
    }

    /// The pages whose object with that name pattern is on screen.
    std::vector<int> PagesShowing(std::string_view stem, const std::string& ending = {}) {
        std::vector<int> pages;
        for (int page = 1; page <= 9; ++page) {
            if (Object(Numbered(stem, page * 100) + ending).IsOnScreen()) {
                pages.push_back(page);
            }
        }
        return pages;
    }
};

TEST_F(FontPanelTest, AFontReachesOnlyTheSelectedText) {
    for (int number = 1; number <= 100; ++number) {
        PlaceLayer(number == 7 ? LayerKind::Graphic : LayerKind::Text);
    }
    Slot(8).mo.Hide();
    const int startingFont = Slot(1).txt.Font();
    const auto changedSlots = [this, startingFont] {
        std::vector<int> numbers;
        for (const LayerSlot& slot : GetStage().slots) {
            if (slot.txt.Font() != startingFont) {
                numbers.push_back(slot.number);
            }
        }
        return numbers;
    };

    int font = 20;
    for (const int noText : {0, -1, 101, 7, 8}) {
        OpenFonts(noText);
        TapFont(++font);
        EXPECT_EQ(Prefs().Get(key::FontSelect), font);
        EXPECT_THAT(Highlighted(), ElementsAre(font));
        EXPECT_THAT(changedSlots(), IsEmpty()) << "slot " << noText;
    }
    OpenFonts(1);
    TapFont(14);
    EXPECT_THAT(changedSlots(), ElementsAre(1));
    OpenFonts(100);
    TapFont(16);
    EXPECT_THAT(changedSlots(), ElementsAre(1, 100));
    EXPECT_EQ(Slot(1).txt.Font(), 14);
    EXPECT_EQ(Slot(100).txt.Font(), 16);
}

TEST_F(FontPanelTest, TheFontsTabTakesThePlaceOfTheTextTabAndTheSliderPanel) {
    OpenTextView(0);
    Ui().slidersValView.Show();
    Ui().layerBtns.Show();
    Tap("Fonts");
    EXPECT_TRUE(Ui().textTabs.fontsBtn.IsOnScreen());
    EXPECT_FALSE(Ui().textTabs.textSU.IsOnScreen());
    EXPECT_FALSE(Ui().slidersValView.IsShown());
    EXPECT_TRUE(Ui().layerBtns.IsShown());
    EXPECT_EQ(Prefs().Get(key::SetupMode), ViewMode::Fonts);
    EXPECT_EQ(Prefs().Get(key::SliderMode), SliderMode::Closed);
    EXPECT_THAT(PagesShowing("load"), ElementsAre(1));
}

TEST_F(FontPanelTest, APageTabShowsItsPageUntilAnotherIsTapped) {
    OpenFonts();
    Tap("Page 3");
    Ui().textTabs.ChooseText();
    Tap("Fonts");
    EXPECT_THAT(PagesShowing("load"), ElementsAre(3));
    EXPECT_THAT(PagesShowing("f", "Off"), ElementsAre(3));
    EXPECT_THAT(PagesShowing("f", "On"), ElementsAre(1, 2, 4, 5, 6, 7, 8, 9));
}

TEST_F(FontPanelTest, AnOldHighlightIsClearedWhenItsPageReturns) {
    OpenFonts();
    TapFont(5);
    Tap("Page 2");
    EXPECT_THAT(Highlighted(), ElementsAre(5));
    TapFont(150);
    EXPECT_THAT(Highlighted(), ElementsAre(5, 150));
    Tap("Page 1");
    EXPECT_THAT(Highlighted(), ElementsAre(150));
}

TEST_F(FontPanelTest, ATextEntryClearsTheHighlightUntilAFontOrPageIsTapped) {
    OpenFonts();
    TapFont(5);
    OpenFonts();
    EXPECT_THAT(Highlighted(), ElementsAre(5));

    Prefs().Set(key::FontChanged, 0);
    Tap("Fonts");
    EXPECT_THAT(Highlighted(), ElementsAre(5)) << "the check is still to come";
    Wait(50ms);
    EXPECT_THAT(Highlighted(), IsEmpty());
    Tap("Page 1");
    EXPECT_THAT(Highlighted(), ElementsAre(5));

    Prefs().Set(key::FontChanged, 0);
    Tap("Fonts");
    TapFont(6);
    EXPECT_THAT(Highlighted(), ElementsAre(6)) << "tapped before the check ran";
}

TEST_F(FontPanelTest, AStoredNumberThatNamesNoFontHighlightsNothing) {
    OpenFonts();
    for (const int stored : {0, -1, 901}) {
        Prefs().Set(key::FontSelect, stored);
        Prefs().Set(key::FontChanged, 0);
        Tap("Page 9");
        EXPECT_THAT(Highlighted(), IsEmpty());
        EXPECT_EQ(Prefs().Get(key::FontChanged), 1);
    }
}

}  // namespace
}  // namespace vorda
