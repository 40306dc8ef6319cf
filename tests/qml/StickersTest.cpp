/*
 * Places stickers through the picker and checks them as pixels, as stored pictures and by how
 * often the window redraws. The long run over all categories taps the editor's own buttons through
 * TapInEditor, while the other tests mostly use the window's items. Pictures are numbered straight
 * through the categories, whereas item names and thumbnails count from 1 within a category. The
 * picker tests run at two window widths, because the row of tabs and the grid are cut off at
 * different places.
 */
#include <set>

#include <QSignalSpy>
#include <QTest>

#include "core/Tints.h"
#include "graphics/StickerCategories.h"
#include "qt/Conversions.h"
#include "qt/painting/PictureRendering.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

class WindowStickersTest : public TestWindow {
protected:
    void OpenPicker() {
        Click("Add");
        Click("Add sticker");
    }

    template <class Kind>
    Kind& Object(std::string_view name) {
        // Find's result is dereferenced, so the name must exist, and an object of another kind
        // throws from the cast.
        return dynamic_cast<Kind&>(*GetStage().scene.Find(name));
    }

    /// Without the window's part in it, which is too slow for hundreds of layers.
    void TapInEditor(Button& button) {
        // The assertion leaves only this method. A caller goes on after a button that takes no
        // input, and the trace and the name tell which one it was.
        ASSERT_TRUE(button.TakesInput()) << button.Name();
        button.Tap();
        for (int frame = 0; frame < 8; ++frame) {
            App().editor.RunFrame(10ms);
        }
    }
};

// Gives the largest gap between two bytes at the same place. It walks both images by the first
// one's size, so they need the same size and format, and the caller asserts the format beforehand.
int LargestDifference(const QImage& first, const QImage& second) {
    int largest = 0;
    const uchar* other = second.constBits();
    for (const uchar byte : std::span(first.constBits(), first.sizeInBytes())) {
        largest = std::max(largest, std::abs(byte - *other++));
    }
    return largest;
}

TEST_F(WindowStickersTest, EachOfTheStickersIsPlacedAsItsThumbnailShowsItAndNoTwoAreTheSame) {
    constexpr int kSide = 110;
    std::set<std::size_t> seen;
    // Runs on through all the categories, as the names of the tap buttons do, while `item` starts
    // again at 1 in each.
    int placed = 0;
    for (const StickerCategory& category : kStickerCategories) {
        OpenWorkspace();
        SharedObjects& ui = GetStage().ui;
        // With the background hidden the pixels hold the sticker alone on transparency, like the
        // rendered thumbnail.
        ui.bgColor.Hide();
        for (int item = 1; item <= category.count; ++item) {
            SCOPED_TRACE(Numbered(std::string(category.title) + ' ', item));
            // The add button is two objects, one for each state of the menu, and the one on show
            // is tapped.
            TapInEditor(ui.addMenu.addOn.IsShown() ? ui.addMenu.addOn : ui.addMenu.addOff);
            TapInEditor(ui.addMenu.graphicBtn);
            TapInEditor(Object<Button>(category.tab));
            const Picture thumbnail =
                Object<ImageObject>(Numbered(category.thumbnail, item)).GetPicture();
            TapInEditor(Object<Button>(Numbered(category.itemTap, ++placed)));
            // The layer gets the size of the area read back, so the sticker fills it as the
            // thumbnail fills its rendering. The slot number grows with `item` although earlier
            // layers are deleted, and starts over with the next workspace.
            Slot(item).rt.SetSize({kSide, kSide});

            const Image pixels = App().services.camera.ReadPixels({kSide, kSide});
            const QImage drawn = ViewOf(pixels);
            const QImage expected =
                RenderPicture(thumbnail, drawn.size(), ToQColor(kStickerTint)).toImage();
            ASSERT_EQ(expected.format(), drawn.format());
            // Rules out a blank drawing, which would match a blank thumbnail.
            EXPECT_GT(LargestDifference(drawn, TransparentImage(drawn.size())), 100);
            EXPECT_LE(LargestDifference(drawn, expected), 8);
            // The insertion reports false for a hash that is already there, which means two
            // stickers with the same pixels.
            EXPECT_TRUE(seen.insert(qHashBits(drawn.constBits(), drawn.sizeInBytes())).second);
            // Leaves the canvas empty, so that the next sticker is read alone.
            TapInEditor(Object<Button>("layerBtns.LayerDelete"));
        }
    }
    EXPECT_EQ(placed, 560);
}

TEST_F(WindowStickersTest, AStickerIsPlacedStretchedTurnedFlippedFadedAndSaved) {
    OpenWorkspace();
    OpenPicker();
    Click("Shape 4");  // A triangle that points up.
    Click("Height");
    ClickAt(PointOf("Height slider", {0.4, 0.5}));
    // Flipped, the triangle points down, and the turn to the left then makes it point right. Its
    // broad base is on the left, where the first pixel below is taken.
    Click("Flip vertically");
    Click("Turn left");
    Click("Opacity");
    Click("Opacity slider");
    // After the turn the height runs sideways. A height of 1000 gives a reach of 380, so the
    // columns checked are 160 and 920 of the 1080.
    const int reach = qRound(Slot(1).rt.Size().y * 0.38);
    ASSERT_GT(reach, 300);
    Click("Close");

    const QImage saved = Save();
    // A click on the middle of the opacity slider gives half opacity. The green of 0x5C over white
    // is then (92 + 255) / 2 = 173.5.
    EXPECT_NEAR(saved.pixelColor(540 - reach, 540 - 150).green(), (0x5C + 0xFF) / 2.0, 3);
    EXPECT_EQ(saved.pixelColor(540 + reach, 540 - 150), QColor(Qt::white)) << "beside its tip";
}

/// On the default window and on a narrow one, where the picker is laid out at another scale.
class WindowStickerPickerTest : public WindowStickersTest,
                                public testing::WithParamInterface<QSize> {
protected:
    QRectF BoxOf(const QString& name) {
        const QQuickItem& item = *Find(name);
        return item.mapRectToScene(item.boundingRect());
    }

    /// The categories whose tabs are not wholly inside `shown`, in their order.
    std::vector<QString> CategoriesOutside(const QRectF& shown) {
        std::vector<QString> outside;
        for (const StickerCategory& category : kStickerCategories) {
            const QString title = ToQString(category.title);
            if (!shown.contains(BoxOf(title))) {
                outside.push_back(title);
            }
        }
        return outside;
    }
};

TEST_P(WindowStickerPickerTest, TheArrowShowsWhileACategoryIsOutOfSightAndLeadsToTheLast) {
    Launch({}, GetParam());
    Click("Start");
    OpenPicker();
    const QQuickItem* row = Find("Shape");
    // Climbs from a tab to the first ancestor that clips its children, whose box is the part of
    // the row that can be seen.
    while (!row->clip()) {
        row = row->parentItem();
    }
    const QRectF rowBox = row->mapRectToScene(row->boundingRect());
    int taps = 0;
    while (Find("More categories") != nullptr) {
        // Stops after ten taps, so an arrow that leads nowhere cannot keep the loop going.
        ASSERT_LT(++taps, 11);
        QRectF shown = rowBox;
        // The arrow covers the row's right end, so a tab beneath it counts as out of sight.
        shown.setRight(BoxOf("More categories").left());
        const std::vector<QString> before = CategoriesOutside(shown);
        // `shown` lies within `rowBox`, so a tab outside the row is outside `shown` too. This
        // check therefore also makes sure that `before` has a front.
        ASSERT_FALSE(CategoriesOutside(rowBox).empty()) << "an arrow while all are in sight";
        SCOPED_TRACE(before.front().toStdString());
        ClickAt(BoxOf("More categories").center().toPoint());
        EXPECT_NE(Find("Shape 1"), nullptr) << "the tab beneath the arrow was not tapped";
        // Once the arrow has gone the end of the row is reached, and the first hidden tab need no
        // longer fit.
        if (Find("More categories") != nullptr) {
            shown.setLeft(rowBox.left());
            EXPECT_TRUE(shown.contains(BoxOf(before.front()))) << "the first tab cut off";
        }
    }
    EXPECT_GE(taps, 1);
    EXPECT_FALSE(GetStage().ui.moveArrow.IsShown());
    EXPECT_TRUE(rowBox.contains(BoxOf("Painting")));
    Click("Painting");
    Click("Painting 56");
    // Painting is the last category, so its 56th item is picture 560, the total counted above.
    EXPECT_EQ(Slot(1).igraph.GetPicture(), Picture(StickerPicture{560}));
}

TEST_P(WindowStickerPickerTest, AClickOnAnyPartOfACellInSightPlacesItsSticker) {
    Launch({}, GetParam());
    Click("Start");
    QStringList shapes;
    for (int item = 1; item <= 100; ++item) {
        shapes.append(QString("Shape %1").arg(item));
    }
    int slot = 0;
    for (const Qt::Edge edge : {Qt::BottomEdge, Qt::TopEdge}) {
        OpenPicker();
        const QString clicked = ClickCutOffItem(PointOf("Shape 1"), edge, shapes);
        // Shapes come first in the numbering, so the index in the list plus one is the picture:
        // "Shape 1" has index 0 and is picture 1. Each round fills the next slot.
        EXPECT_EQ(Slot(++slot).igraph.GetPicture(),
                  Picture(StickerPicture{static_cast<int>(shapes.indexOf(clicked)) + 1}))
            << edge;
        Click("Close");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowStickerPickerTest,
                         testing::Values(QSize(540, 1170), QSize(360, 1170)),
                         [](const auto& window) {
                             // Only two names are given out. A third size needs a name of its own,
                             // because GoogleTest rejects duplicates.
                             return window.index == 0 ? "Default" : "Narrow";
                         });

TEST_F(WindowStickersTest, TheWindowIsNotRedrawnWhileThumbnailsAreFilledOrBlanked) {
    OpenWorkspace();
    QSignalSpy redraws(&Window(), &QQuickWindow::afterRendering);
    const auto redrawsInTenFrames = [&] {
        // The window draws on a timer of its own, so what it still owes is let through first.
        QTest::qWait(50);
        redraws.clear();
        for (int frame = 0; frame < 10; ++frame) {
            Window().RunFrame(10ms);
            // Lets the event loop run, since a redraw that is due happens there and not in
            // RunFrame alone.
            QTest::qWait(10);
        }
        return redraws.size();
    };
    OpenPicker();
    EXPECT_EQ(redrawsInTenFrames(), 0);
    // Tapped as an object, without mouse events, so that a redraw can come only from the change of
    // category.
    Object<Button>("ComicBtn").Tap();
    // A redraw that has not come within the ten frames is waited for, by default up to five
    // seconds.
    EXPECT_TRUE(redrawsInTenFrames() > 0 || redraws.wait()) << "a real change is seen";
    Click("Close");
    EXPECT_EQ(redrawsInTenFrames(), 0);
}

}  // namespace
}  // namespace vorda
