/*
 * Builds the font panel: a row of page tabs, a stack of pages, and a button with a label for each
 * font. AddPanel makes the objects and gathers pointers to them in a FontPanel, and LayOutFonts
 * then hands those lists to the components that act on them. Fonts and pages are numbered from 1
 * but the lists are indexed from 0, so font n is at n - 1. The lists must be complete before the
 * components are made, since some of them take a whole list.
 */
#include "app/Layout.h"
#include "core/Tints.h"
#include "fonts/FontCatalogue.h"
#include "fonts/FontSel.h"
#include "fonts/FontsBtn.h"
#include "fonts/FontsLoad.h"
#include "fonts/LoadFonts.h"

namespace vorda {
namespace {

/// The panel's objects, each list in the order of its numbers.
struct FontPanel {
    ScreenObject& tabRow;
    ScreenObject& pageStack;
    std::vector<Button*> tabs{};
    std::vector<FontPage> pages{};
    // This list and the next have one entry for each font, running on across the pages.
    std::vector<Button*> buttons{};
    std::vector<Label*> labels{};
};

/// A page's objects are named after its last font.
FontPage AddPage(FontPanel& panel, int number) {
    const int lastFont = number * kFontsPerPage;
    auto& tab =
        panel.tabRow.Add<Button>(Numbered("LoadFonts", lastFont), Numbered("Page ", number));
    // The tab holds its number twice, in two labels of different colour, and FontPage keeps both
    // together with the page they belong to.
    auto& on = tab.Add<Label>(Numbered("f", lastFont) + "On", std::to_string(number));
    auto& off = tab.Add<Label>(Numbered("f", lastFont) + "Off", std::to_string(number));
    off.SetColour(kHighlight);
    // The page carries its caption.
    auto& load = panel.pageStack.Add<Label>(Numbered("load", lastFont), PageCaption(number));
    const FontPage page{load, on, off};
    // Page 1 is the one that starts out chosen.
    page.SetChosen(number == 1);
    panel.tabs.push_back(&tab);
    panel.pages.push_back(page);
    return page;
}

// Appends to the panel's lists, so pages must be filled in ascending order, or a font's number
// would no longer give its index.
void FillPage(Stage& stage, FontPanel& panel, ScreenObject& page, int firstFont) {
    std::vector<Label*> labels;
    for (int font = firstFont; font < firstFont + kFontsPerPage; ++font) {
        const std::string family(FontFamily(font));
        auto& button = page.Add<Button>(Numbered("FontSel_", font), family);
        auto& label = button.Add<Label>(Numbered("f_", font), family);
        label.SetTag(tag::kFontName);
        labels.push_back(&label);
        panel.buttons.push_back(&button);
        panel.labels.push_back(&label);
    }
    // Loading is started here, during layout, for each page; it doesn't wait for the page's tab to
    // be pressed.
    stage.loop.Add<FontsLoad>(page, std::move(labels), firstFont).FontLoadStart();
}

FontPanel AddPanel(Stage& stage, ScreenObject& fontsSU) {
    FontPanel panel{fontsSU.Add("fontPageTabs"), fontsSU.Add("fontPages")};
    for (int number = 1; number <= kFontPageCount; ++number) {
        // AddPage finishes before FillPage begins, so the page is there to take the fonts. If a
        // page held 10 fonts, page 3 would start at (3 - 1) * 10 + 1 = 21 and be named after font
        // 30.
        FillPage(stage, panel, AddPage(panel, number).load, (number - 1) * kFontsPerPage + 1);
    }
    return panel;
}

}  // namespace

void LayOutFonts(Stage& stage) {
    SharedObjects& ui = stage.ui;
    const FontPanel panel = AddPanel(stage, ui.textTabs.fontsSU);
    auto& fontsUpdate =
        stage.loop.Add<FontsUpdate>(ui.textTabs.fontsSU, stage.prefs, stage.scene, panel.labels);
    stage.loop.Add<FontsBtn>(ui.textSUView.Add<Button>("FontsBtn", "Fonts"),
                             FontsBtn::Refs{.prefs = stage.prefs,
                                            .loop = stage.loop,
                                            .fontsUpdateScript = fontsUpdate,
                                            .tabs = ui.textTabs,
                                            .slidersValView = ui.slidersValView});
    // Here the page counts from 0, to index the lists. Each tab gets its own page and also the
    // full list of pages.
    for (int page = 0; page < kFontPageCount; ++page) {
        stage.loop.Add<LoadFonts>(*panel.tabs[page], panel.pages[page].load, panel.pages,
                                  fontsUpdate);
    }
    const FontSel::Refs refs{stage.prefs, stage.scene, stage.slots, fontsUpdate};
    // The index isn't checked, so kFontCount must not exceed kFontPageCount * kFontsPerPage, the
    // number of buttons made.
    for (int font = 1; font <= kFontCount; ++font) {
        stage.loop.Add<FontSel>(*panel.buttons[font - 1], font, refs);
    }
}

}  // namespace vorda
