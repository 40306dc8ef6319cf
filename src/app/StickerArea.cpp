/*
 * Builds the sticker picker and the setup view of a placed sticker. LayOutPicker walks the
 * categories, numbering stickers consecutively through them, and gives each item a button, a
 * GraphicSel and a thumbnail. Each thumbnail goes to two components: GraphicsOFF, and the
 * ThumbnailFiller of its category. LayOutSetupView combines a property sheet with turn buttons
 * that act on controls looked up in that sheet. GraphicEditDone must come before the picker, since
 * the item buttons refer to it.
 */
#include "app/Layout.h"
#include "app/PropertySheet.h"
#include "app/TurnButtons.h"
#include "core/properties/HalfTurnBtn.h"
#include "graphics/GraphicEditStart.h"
#include "graphics/GraphicProperties.h"
#include "graphics/GraphicSel.h"
#include "graphics/ResetGraphicColor.h"
#include "graphics/StickerCategories.h"
#include "graphics/TabBtn.h"
#include "graphics/ThumbnailFiller.h"

namespace vorda {
namespace {

/// A tab and a page for each category, the first of them chosen. A tab holds its marker.
std::vector<TabPage> AddCategoryTabs(Stage& stage) {
    auto& panels = stage.ui.graphicSUSelect.Add("stickerPanels");
    std::vector<Button*> tabs;
    std::vector<TabPage> pages;
    for (const StickerCategory& category : kStickerCategories) {
        tabs.push_back(
            &stage.ui.scrollGS.Add<Button>(std::string(category.tab), std::string(category.title)));
        pages.push_back({.marker = tabs.back()->AddHidden(std::string(category.marker)),
                         .panel = panels.AddHidden(std::string(category.panel))});
    }
    // A second pass, because each TabBtn is given the whole list of pages, which is complete only
    // after the loop above.
    for (std::size_t own = 0; own < tabs.size(); ++own) {
        stage.loop.Add<TabBtn>(*tabs[own], pages, own);
    }
    // Markers and panels were all added hidden, so the first page has to be shown by hand. This
    // relies on the category table not being empty.
    pages.front().marker.Show();
    pages.front().panel.Show();
    return pages;
}

/// Fills a category's panel with item buttons, and returns the thumbnails that they hold.
std::vector<ImageObject*> AddItems(Stage& stage, ScreenObject& panel,
                                   const StickerCategory& category, int firstSticker,
                                   const GraphicSel::Refs& refs) {
    std::vector<ImageObject*> thumbnails;
    for (int item = 1; item <= category.count; ++item) {
        // Items count from 1 within their category, stickers through all of them: in a category
        // that starts at 31, item 2 is sticker 31 + 2 - 1 = 32.
        const StickerPicture sticker{firstSticker + item - 1};
        auto& button = panel.Add<Button>(Numbered(category.itemTap, sticker.number),
                                         Numbered(std::string(category.title) + ' ', item));
        stage.loop.Add<GraphicSel>(button, sticker, refs);
        // The thumbnail is named by the item number, whereas its button is named by the sticker
        // number.
        thumbnails.push_back(&button.Add<ImageObject>(Numbered(category.thumbnail, item)));
    }
    return thumbnails;
}

void LayOutPicker(Stage& stage, GraphicsOFF& graphicsOFF, const GraphicSel::Refs& refs) {
    const std::vector<TabPage> pages = AddCategoryTabs(stage);
    int firstSticker = 1;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // The pages were made from this same table in the same order, so one index fits both.
        const StickerCategory& category = kStickerCategories[index];
        ScreenObject& panel = pages[index].panel;
        const auto thumbnails = AddItems(stage, panel, category, firstSticker, refs);
        for (ImageObject* thumbnail : thumbnails) {
            graphicsOFF.AddStickerThumbnail(*thumbnail);
        }
        // Inside the picker, so that it rests while the thumbnails are being blanked.
        auto& host = stage.ui.graphicSUSelect.Add(std::string(category.filler));
        stage.loop.Add<ThumbnailFiller>(host, panel, thumbnails, firstSticker);
        // Categories of 30 and 20 items would make the next ones start at 31 and 51. Changing a
        // count or the order of the table therefore renumbers the stickers that follow.
        firstSticker += category.count;
    }
}

/// The setup view's only tab. Nothing shows the shape and label pages, which it hides.
ScreenObject& AddGraphicTab(Stage& stage) {
    ScreenObject& view = stage.ui.graphicSUView;
    const std::vector<TabPage> pages{
        {view.Add("graphicTabMarker"), view.Add("graphicSU")},
        {view.AddHidden("shapeTabMarker"), view.AddHidden("shapeTabSU")},
        {view.AddHidden("labelBtn"), view.AddHidden("labelSU")},
    };
    // The 0 is this button's own place in `pages`, the sticker page.
    stage.loop.Add<TabBtn>(view.Add<Button>("GraphicBtn", "Sticker"), pages, 0);
    // The panel is a reference to an object in the view, so it stays valid when the local `pages`
    // is destroyed.
    return pages.front().panel;
}

void LayOutSetupView(Stage& stage, SliderPanel& sliderSetup) {
    ScreenObject& graphicSU = AddGraphicTab(stage);
    // Only needed while the buttons below are wired: the controls themselves are added to the
    // loop. The titles looked up must match the property table exactly, or the lookup throws.
    const PropertySheet sheet(stage, sliderSetup, graphicSU.Add("graphicProperties"),
                              LayerKind::Graphic, GraphicProperties(stage.prefs));
    const TurnButtons turns(stage, graphicSU.Add("graphicTurns"),
                            {.left = "GraphicRotatePlus90",
                             .right = "GraphicRotateMinus90",
                             .flipVertically = "GraphicRotateX180",
                             .flipHorizontally = "GraphicRotateY180"},
                            sheet["Rotation"]);
    // Flipping is a half turn out of the plane, so the vertical flip drives the tilt about X and
    // the horizontal one the tilt about Y.
    stage.loop.Add<HalfTurnBtn>(turns.flipVertically, sheet["Tilt X"], stage.prefs, stage.loop);
    stage.loop.Add<HalfTurnBtn>(turns.flipHorizontally, sheet["Tilt Y"], stage.prefs, stage.loop);
    stage.loop.Add<ResetGraphicColor>(graphicSU.Add<Button>("ResetGraphicColor", "Reset colour"),
                                      stage.slots);
}

}  // namespace

// A step of its own because the other areas receive a GraphicsOFF through Operations, so one has
// to exist before they are laid out. It starts without sticker thumbnails; the picker registers
// them later.
GraphicsOFF& LayOutThumbnailBlanking(Stage& stage) {
    return stage.loop.Add<GraphicsOFF>(stage.ui.setupViews, stage.ui.filterSU, stage.ui.filt,
                                       stage.ui.graphicSUSelect);
}

void LayOutStickers(Stage& stage, const Operations& operations) {
    SharedObjects& ui = stage.ui;
    stage.loop.Add<GraphicEditStart>(
        ui.addMenu.graphicBtn,
        GraphicEditStart::Refs{stage.prefs, ui.addMenu, ui.edit, operations.creation});
    auto& graphicEditDone = stage.loop.Add<GraphicEditDone>(
        ui.graphicSUSelect, GraphicEditDone::Refs{.prefs = stage.prefs,
                                                  .loop = stage.loop,
                                                  .slots = stage.slots,
                                                  .edit = ui.edit,
                                                  .editValues = operations.editValues,
                                                  .sliderSetup = operations.sliderSetup,
                                                  .layerTopBtns = operations.layerTopBtns});
    LayOutPicker(stage, operations.graphicsOFF, {stage.prefs, stage.scene, graphicEditDone});
    LayOutSetupView(stage, operations.sliderSetup);
}

}  // namespace vorda
