/*
 * Judges the start view by its pixels: a test takes a screenshot and counts the pixels of one
 * colour class within one band of a tile. Chosen, Bright and Faded are those classes, and all of
 * them go through Count. Two further tests work on the tile's item itself, one painting a face on
 * two threads and one deleting the item while a face is being painted. Settle has to follow a
 * change to a scene object before the next screenshot is taken.
 */
#include <future>

#include "platform/objects/ImageObject.h"
#include "qt/adaptors/SceneAdaptor.h"
#include "qt/items/PresetTileItem.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

/// The start view's preset tiles, each of which draws four screen objects as one picture.
class StartViewTest : public TestWindow {
protected:
    /// A band of a tile, in units of the layout from the tile's top.
    struct Band {
        double top;
        double bottom;
    };
    static constexpr Band kOutline{34, 204};
    static constexpr Band kName{214, 268};
    static constexpr Band kSize{272, 310};
    static constexpr Band kWhole{0, 330};

    /// How many pixels of the band of the tile pass the test.
    int Count(const QString& tile, Band band, const std::function<bool(QColor)>& test) {
        // Bands are given in layout units and scaled by the tile's real height. A tile 165 pixels
        // high has a unit of 0.5, so kOutline covers 17 to 102 pixels from its top.
        const QQuickItem& item = Item(tile);
        const double unit = item.height() / kWhole.bottom;
        const QRect area =
            item.mapRectToScene({0, band.top * unit, item.width(), (band.bottom - band.top) * unit})
                .toRect();
        // Scene positions are used as pixel positions, which holds while the screenshot has one
        // pixel for each unit of the scene.
        const QImage shot = Screenshot();
        int count = 0;
        // QRect's bottom and right are the last row and column inside it, hence the inclusive
        // loops.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += test(shot.pixelColor(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    // Strong green and blue with little red. White fails on its red, and no pixel is both Chosen
    // and Bright: with red below 100 the lightness, half the sum of the largest and smallest
    // channel, is at most 177.
    int Chosen(const QString& tile, Band band) {
        return Count(tile, band, [](QColor pixel) {
            return pixel.red() < 100 && pixel.green() > 150 && pixel.blue() > 150;
        });
    }

    int Bright(const QString& tile, Band band) {
        return Count(tile, band, [](QColor pixel) { return pixel.lightness() > 200; });
    }

    // Gives a reference that can be changed, since one test sets a property of the item and
    // deletes it.
    PresetTileItem& TileItem(const QString& tile) {
        return *Item(tile).findChild<PresetTileItem*>();
    }

    /// The icon is drawn faded, in grey.
    int Faded(const QString& tile, Band band) {
        return Count(tile, band, [](QColor pixel) {
            return pixel.lightness() > 100 && pixel.lightness() < 200 && pixel.saturation() < 40;
        });
    }
};

TEST_F(StartViewTest, TheChosenTilesOutlineAndNameTakeTheChosenColour) {
    Launch();
    EXPECT_GT(Chosen("Square post", kOutline), 100);
    EXPECT_GT(Chosen("Square post", kName), 20);
    // The size line keeps its own colour even on the chosen tile.
    EXPECT_EQ(Chosen("Square post", kSize), 0);
    EXPECT_EQ(Chosen("Story", kWhole), 0);

    Click("Story");
    EXPECT_EQ(Chosen("Square post", kWhole), 0);
    EXPECT_GT(Bright("Square post", kName), 20);
    EXPECT_GT(Chosen("Story", kOutline), 100);
    EXPECT_GT(Chosen("Story", kName), 20);
    EXPECT_EQ(Chosen("Story", kSize), 0);
}

TEST_F(StartViewTest, AnOutlineOrLabelThatIsHiddenLeavesItsTile) {
    Launch();
    const QImage shown = Screenshot();
    // These counts come first so that the zeros after hiding prove something.
    ASSERT_GT(Bright("Story", kOutline), 100);
    ASSERT_GT(Bright("Story", kName), 20);
    ASSERT_GT(Faded("Story", kOutline), 10);

    ScreenObject& outline = *GetStage().scene.Find("ar_2");
    ScreenObject& name = *GetStage().scene.Find("ar2");
    outline.Hide();
    name.Hide();
    Settle();
    EXPECT_EQ(Bright("Story", kOutline), 0);
    EXPECT_GT(Faded("Story", kOutline), 10) << "the icon stays";
    EXPECT_EQ(Bright("Story", kName), 0);
    EXPECT_GT(Faded("Story", kSize) + Bright("Story", kSize), 20) << "the size stays";

    outline.Show();
    name.Show();
    Settle();
    // The whole window is compared, so anything that does not come back with the two objects fails
    // here.
    EXPECT_EQ(Screenshot(), shown);
}

TEST_F(StartViewTest, AFacePaintedOnAThreadOfItsOwnIsTheOneTheFrameThreadPaints) {
    Launch();
    const PresetTileItem& tile = TileItem("Story");
    // The cast is to a reference, so an object of another kind throws instead of giving null.
    const auto picture = [this](const char* name) {
        return dynamic_cast<const ImageObject&>(*GetStage().scene.Find(name)).GetPicture();
    };
    const Colour colour = Colour::FromRgb(0xE0E0E0);
    // Dense, so that the hinting of a font made on that thread would show.
    const PresetTileFace face{
        .parts = {{{true, colour, picture("ar_2"), {}},
                   {true, colour, picture("aric_2"), {}},
                   {true, colour, {}, "Story"},
                   {true, colour, {}, "1080 × 1920"}}},
        .size = tile.size(),
        .ratio = 2,
        .unit = tile.property("unit").toDouble(),
        .sizeColour = Qt::gray,
        .family = SceneAdaptor::Of(tile).fontFamily(),
    };
    // Waiting for the result keeps the two paintings from overlapping and keeps the face alive
    // while the other thread reads it.
    const QImage there = std::async(std::launch::async, [&face] { return face.Paint(); }).get();
    const QImage here = face.Paint();
    ASSERT_EQ(here.size(), (tile.size() * 2).toSize());
    EXPECT_EQ(there, here);
    // Two blank images would be equal as well, so blankness is ruled out.
    EXPECT_NE(here, TransparentImage({here.width(), here.height()}));
}

TEST_F(StartViewTest, ATileThatGoesWhileItsFaceIsPaintedTakesNothingWithIt) {
    Launch();
    ASSERT_GT(Bright("Story", kName), 20);
    PresetTileItem& tile = TileItem("Story");
    // Which starts painting its face anew at once.
    tile.setProperty("unit", tile.property("unit").toDouble() * 1.5);
    // The item goes while its painting may still be running, so a result that arrives later must
    // not reach for it.
    delete &tile;
    Settle();
    EXPECT_EQ(Bright("Story", kWhole), 0);
    // The neighbouring tile still draws, so the loss stays with the deleted one.
    EXPECT_GT(Bright("Square post", kSize) + Faded("Square post", kSize), 20);
}

}  // namespace
}  // namespace vorda
