/*
 * Brings pictures into the editor through the file dialog and checks what becomes of their pixels.
 * Test pictures are written to the pictures folder, picked by typing their names, and decoded
 * while frames go on running, so a test calls AwaitPicture before it uses the layer. Results are
 * compared pixel by pixel in the saved picture and, for edits, on the screen too.
 */
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include "support/TestWindow.h"

namespace vorda {
namespace {

// Opaque random pixels that are the same for the same seed. At 32 bits a pixel the rows have no
// padding, so the whole image can be filled as one run.
QImage Noise(QSize size, quint32 seed) {
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_ARGB32);
    std::generate_n(reinterpret_cast<QRgb*>(image.bits()), size.width() * size.height(),
                    [&random] { return random() | 0xFF000000; });
    return image;
}

class WindowPicturesTest : public TestWindow {
protected:
    // The folder is made first, because the dialog is expected to start in it.
    WindowPicturesTest() {
        QDir().mkpath(folders.pictures);
        OpenWorkspace();
    }

    QFileDialog& OpenGallery() {
        Click("Add");
        Click("Add picture");
        return dynamic_cast<QFileDialog&>(*QApplication::activeModalWidget());
    }

    /// Types the file's name into the dialog, and settles.
    void Pick(const QString& name) {
        // Relies on the dialog giving the focus to its file name field when it opens.
        QWidget* field = OpenGallery().focusWidget();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        Settle();
    }

    /// Runs frames until the picked file has been decoded.
    void AwaitPicture() {
        const ScreenObject& loading = *GetStage().scene.Find("pickLoading");
        // The sleep gives the decoder real time to work between frames: 2000 rounds of 5 ms make
        // at least 10 seconds before the test gives up.
        for (int round = 0; round < 2000 && loading.IsOnScreen(); ++round) {
            QThread::msleep(5);
            Wait(10ms);
        }
        ASSERT_FALSE(loading.IsOnScreen()) << "the picture never came";
        Settle();
    }

    void AddPicture(const QImage& picture, const QString& name) {
        // The file's extension selects the format, so a .png keeps the pixels exactly while a .jpg
        // does not.
        ASSERT_TRUE(picture.save(folders.pictures + '/' + name));
        Pick(name);
        AwaitPicture();
    }

    /// Whether the window shows a text of that name.
    bool Shows(const QString& text) {
        const auto items = Window().contentItem()->findChildren<QQuickItem*>();
        return std::ranges::any_of(items, [&](QQuickItem* item) {
            // Compares the accessible name. Items without an accessible interface give null and
            // are passed over.
            const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
            return item->isVisible() && accessible != nullptr &&
                   accessible->text(QAccessible::Name) == text;
        });
    }

    void Set(const QString& property, float value) {
        Click(property);
        // Clicking the property brings up its slider, whose item carries the name of the scene
        // object. That object is set directly, which reaches an exact value where a click could
        // only come near.
        const QString slider = Item(property + " slider").property("name").toString();
        dynamic_cast<Slider&>(*GetStage().scene.Find(slider.toStdString())).Slide(value);
        Settle();
    }
};

TEST_F(WindowPicturesTest, TheDialogStartsOnPngFilesInThePicturesFolderAndEscapeCancels) {
    QFileDialog& dialog = OpenGallery();
    EXPECT_EQ(dialog.directory().path(), folders.pictures);
    EXPECT_EQ(dialog.selectedNameFilter(), "PNG pictures (*.png)");
    EXPECT_THAT(dialog.nameFilters().value(1).toStdString(), testing::HasSubstr("*.jpg"));
    EXPECT_EQ(Find("Save"), nullptr);

    QTest::keyClick(&dialog, Qt::Key_Escape);
    Settle();
    // Save cannot be found while the dialog is open, so its return shows that the dialog has gone.
    EXPECT_NE(Find("Save"), nullptr);
    EXPECT_FALSE(Slot(1).IsOccupied());
}

TEST_F(WindowPicturesTest, ALargePictureIsDecodedWhileFramesRunAndAClosedWindowDropsIt) {
    // Stored without compression, so that it is quicker to write than to decode.
    QImageWriter writer(folders.pictures + "/large.png");
    writer.setQuality(100);
    ASSERT_TRUE(writer.write(Noise({6000, 4000}, 3)));

    Pick("large.png");
    EXPECT_TRUE(Shows("Adding the picture"));
    EXPECT_FALSE(Slot(1).IsOccupied());
    AwaitPicture();
    EXPECT_FALSE(Shows("Adding the picture"));
    ASSERT_EQ(Slot(1).Kind(), LayerKind::Picture);
    // The longer side is brought down to 2048 and the other in proportion: 4000 * 2048 / 6000 =
    // 1365.3, kept as 1365.
    EXPECT_EQ(std::get<PixelPicture>(Slot(1).iimg.GetPicture())->Size(), (PixelSize{2048, 1365}));

    Click("Close");
    Pick("large.png");
    ASSERT_TRUE(Shows("Adding the picture"));
    // The decoder is still at work; its picture must reach neither the editor nor the window
    // that are gone.
    Close();
    // Delivers whatever is still queued after the close. The test passes if that does no harm.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

TEST_F(WindowPicturesTest, APictureThatFillsTheCanvasIsSavedWithItsOwnPixels) {
    const QImage picture = Noise({1080, 1080}, 1);
    AddPicture(picture, "square.png");
    // At 1080 by 1080 the picture covers the canvas one to one, so no scaling alters its pixels.
    Set("Width", 1080);
    Set("Height", 1080);
    Click("Hue");
    // A hue that was changed and reset must leave no rounding behind, since the comparison below
    // is exact.
    Click("Hue plus");
    Click("Hue reset");
    Click("Close");
    EXPECT_TRUE(Save() == picture);
}

TEST_F(WindowPicturesTest, EditingOnePictureLeavesTheOtherUntouched) {
    AddPicture(Noise({60, 40}, 1), "left.png");
    Click("Close");
    AddPicture(Noise({60, 40}, 2), "right.jpg");
    Click("Close");
    // One picture goes to each side of the middle, so that each half of the canvas shows one layer
    // only.
    Slot(1).mro.SetPosition({-280, 0});
    Slot(2).mro.SetPosition({280, 0});
    const auto halves = [](const QImage& image) {
        const QRect left(0, 0, image.width() / 2, image.height());
        return std::pair(image.copy(left), image.copy(left.translated(left.width(), 0)));
    };
    // Element 0 holds the halves of the saved picture and element 1 those of the canvas on the
    // screen, where its left half is cut at 540 pixels wide in total.
    const auto look = [&] {
        const auto saved = halves(Save());
        return std::array{saved,
                          halves(Screenshot().copy({PointAt({-540, 540}), QSize(540, 540)}))};
    };
    const std::function<void()> edits[] = {
        [&] {
            // Cropping is started from outside the editor, so this edit leaves it, selects the
            // layer again and ends with Edit, which gives the Close of the loop something to
            // close.
            Click("Close");
            Click("Layer 2");
            Click("Crop");
            Drag(PointAt({280, 0}), PointAt({360, 0}));
            Click("Edit");
        },
        [&] {
            Click("Filters");
            Click("Filter 20");
            Click("Picture");
        },
        [&] { Set("Tilt X", 40); },
        [&] { Click("Flip horizontally"); },
    };
    auto before = look();
    for (const auto& edit : edits) {
        Click("Layer 2");
        Click("Edit");
        edit();
        Click("Close");
        const auto after = look();
        for (const int view : {0, 1}) {
            EXPECT_TRUE(after[view].first == before[view].first) << "edit " << &edit - edits;
            EXPECT_FALSE(after[view].second == before[view].second) << "edit " << &edit - edits;
        }
        // Each edit is measured against the one before. Against the first look, an edit without
        // effect would pass on the changes of earlier ones.
        before = after;
    }
}

}  // namespace
}  // namespace vorda
