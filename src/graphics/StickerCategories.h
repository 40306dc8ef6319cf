#pragma once

#include <string_view>

namespace vorda {

/// A category of the sticker catalogue, and the names of what the picker has for it.
struct StickerCategory {
    std::string_view title;
    int count;
    std::string_view tab;
    std::string_view marker;
    std::string_view panel;
    std::string_view filler;
    /// An item's button is this and the sticker's number in the whole catalogue.
    std::string_view itemTap;
    /// An item's thumbnail is this and its number within the category.
    std::string_view thumbnail;
};

/// In catalogue order: the stickers are numbered from 1 through all the categories.
inline constexpr StickerCategory kStickerCategories[] = {
    {"Shape", 100, "ShapeBtn", "shapeBtn", "shapeSU", "ShapesON", "GraphicSel", "gr_"},
    {"Comic", 40, "ComicBtn", "comicBtn", "comicSU", "ComicsON", "ComicSel", "co_"},
    {"Frame", 60, "FrameBtn", "frameBtn", "frameSU", "FramesON", "FrameSel", "fr_"},
    {"Tape", 40, "TapeBtn", "tapeBtn", "tapeSU", "TapesON", "TapeSel", "ta_"},
    {"Paper", 40, "PaperBtn", "paperBtn", "paperSU", "PaperON", "PaperSel", "pa_"},
    {"Badge", 60, "BadgeBtn", "badgeBtn", "badgeSU", "BadgeON", "BadgeSel", "ba_"},
    {"Stamp", 40, "StampBtn", "stampBtn", "stampSU", "StampsON", "StampSel", "st_"},
    {"Ornamental", 40, "OrnamentalBtn", "ornamentalBtn", "ornamentalSU", "OrnamentalON",
     "OrnamentalSel", "or_"},
    {"Ribbon", 40, "RibbonBtn", "ribbonBtn", "ribbonSU", "RibbonON", "GraphicSel", "ri_"},
    {"Texture", 44, "TextureBtn", "textureBtn", "textureSU", "TextureON", "GraphicSel", "te_"},
    {"Painting", 56, "PaintingBtn", "paintingBtn", "paintingSU", "PaintingsON", "GraphicSel", "p_"},
};

}  // namespace vorda
