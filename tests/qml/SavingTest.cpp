/*
 * Saves designs through the window and checks that the picture depends on the design alone, not on
 * the controls, the window's size or the selection. Sizes typed at the start must come back as the
 * picture's own, and a failed save must end in a dialog.
 */
#include <QFile>

#include "support/TestWindow.h"

namespace vorda {
namespace {

using WindowSavingTest = TestWindow;

bool IsAllWhite(const QImage& picture) {
    // Takes over the format as well, since images of different formats do not compare equal.
    QImage white(picture.size(), picture.format());
    white.fill(Qt::white);
    return picture == white;
}

TEST_F(WindowSavingTest, APictureHoldsNothingButTheDesign) {
    Launch();
    Click("Phone wallpaper");
    Click("Start");
    for (const char* format : {"PNG", "JPEG"}) {
        const QImage picture = Save(format);
        EXPECT_EQ(picture.size(), QSize(1080, 2340));
        EXPECT_TRUE(IsAllWhite(picture)) << "though every control lay over this canvas";
    }
}

TEST_F(WindowSavingTest, ATypedSizeIsTheSizeOfThePicture) {
    for (const int side : {50, 5000}) {
        Launch();
        Click("Width");
        TypeText(QString::number(side));
        // Tab moves from the width to the height.
        Press(Qt::Key_Tab);
        TypeText(QString::number(side));
        Click("Start");
        EXPECT_EQ(Save().size(), QSize(side, side));
    }
}

TEST_F(WindowSavingTest, TheWindowsSizeAndTheSelectionDoNotShowInThePicture) {
    OpenWorkspace();
    PlaceLayerOn(GetStage(), LayerKind::Graphic).igraph.SetPicture(StickerPicture{2});
    const QImage first = Save();
    // Makes sure that the sticker was drawn, so the comparison below is not between two blank
    // pictures.
    EXPECT_EQ(first.pixelColor(540, 540), QColor("#FF5C59"));

    Window().resize(700, 611);
    Settle();
    Click("Layer 1");
    ASSERT_TRUE(Slot(1).layRect.IsShown());
    EXPECT_TRUE(Save() == first);
}

TEST_F(WindowSavingTest, AFailureShowsADialogThatEscapeCloses) {
    // A plain file takes the folder's path, so no picture can be written into it.
    QFile inTheFoldersPlace(folders.pictures);
    ASSERT_TRUE(inTheFoldersPlace.open(QIODevice::WriteOnly));
    OpenWorkspace();
    Click("Save");
    Click("PNG");
    Wait(200ms);
    EXPECT_NE(Find("OK"), nullptr);
    EXPECT_EQ(Find("Save"), nullptr);
    Press(Qt::Key_Escape);
    EXPECT_NE(Find("Save"), nullptr);
}

}  // namespace
}  // namespace vorda
