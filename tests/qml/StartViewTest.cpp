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
        const QQuickItem& item = Item(tile);
        const double unit = item.height() / kWhole.bottom;
        const QRect area =
            item.mapRectToScene({0, band.top * unit, item.width(), (band.bottom - band.top) * unit})
                .toRect();
        const QImage shot = Screenshot();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += test(shot.pixelColor(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    int Chosen(const QString& tile, Band band) {
        return Count(tile, band, [](QColor pixel) {
            return pixel.red() < 100 && pixel.green() > 150 && pixel.blue() > 150;
        });
    }

    int Bright(const QString& tile, Band band) {
        return Count(tile, band, [](QColor pixel) { return pixel.lightness() > 200; });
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
    EXPECT_EQ(Screenshot(), shown);
}

}  // namespace
}  // namespace vorda
