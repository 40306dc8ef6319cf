/*
 * Paints one picture layer onto a small transparent image and compares single pixels, whole areas
 * or the total coverage with what geometry predicts. Show fills a picture from a function and
 * hands it to the slot, the tests then adjust the slot's size, position or material, and Painted
 * has the painter draw the slot under a given transform. Slot and painter are shared by all
 * paintings within a test, so later paintings also check that nothing stale is reused.
 */
#include <QRandomGenerator>

#include "qt/painting/PicturePainter.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

constexpr Pixel kRedPixel = 0xFFFF0000;
constexpr Pixel kGreenPixel = 0xFF00FF00;
constexpr Pixel kBluePixel = 0xFF0000FF;

class PicturePainterTest : public testing::Test {
protected:
    PicturePainterTest() { slot.rt.SetSize({40, 40}); }

    QImage Show(PixelSize size, const std::function<Pixel(int, int)>& pixelAt) {
        auto image = std::make_shared<Image>(size);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                image->Row(y)[x] = pixelAt(x, y);
            }
        }
        slot.iimg.SetPicture(image);
        // The copy owns its pixels, so it can be compared later whatever becomes of the shared
        // image.
        return ViewOf(*image).copy();
    }

    /// Three squares in a row: red, green, blue.
    void ShowFlag() {
        Show({300, 100}, [](int x, int /*y*/) {
            return std::array{kRedPixel, kGreenPixel, kBluePixel}[x / 100];
        });
    }

    /// The layer, centred on 100 x 100 pixels.
    QImage Painted(const QTransform& placement = {}) {
        QImage image = TransparentImage({100, 100});
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The left transform applies first, so `placement` turns and scales about the layer's
        // centre before that centre moves to (50, 50).
        painter.setTransform(placement * QTransform::fromTranslate(50, 50));
        content.Paint(painter);
        return image;
    }

    // The order matters: the slot is built from the scene and the painter from the slot, and they
    // are destroyed in reverse.
    Scene scene;
    LayerSlot slot{scene.Root(), 1};
    PicturePainter content{slot};
};

TEST_F(PicturePainterTest, ThePictureCoversItsBoxAndIsClippedByIt) {
    ShowFlag();
    QImage expected = TransparentImage({100, 100});
    // At the box's height of 40 the flag is 120 wide, so its green square fills the box exactly
    // and red and blue are clipped away.
    QPainter(&expected).fillRect(30, 30, 40, 40, Qt::green);
    EXPECT_TRUE(Painted() == expected);

    // Green now begins at x = 50. A positive y moves the picture up, to rows 20 to 59, so row 62
    // is bare, and row 28 is empty only because the box clips it.
    slot.mio.SetPosition({20, 10});
    const QImage moved = Painted();
    EXPECT_EQ(moved.pixel(48, 50), kRedPixel);
    EXPECT_EQ(moved.pixel(52, 50), kGreenPixel);
    EXPECT_EQ(moved.pixel(52, 62), 0);
    EXPECT_EQ(moved.pixel(52, 28), 0);
}

TEST_F(PicturePainterTest, ZoomEnlargesWhatThePictureCovers) {
    ShowFlag();
    // The picture doubles to 240 x 80. Moved left by 30, its green square spans -20 to 60, so blue
    // starts between the two pixels checked.
    slot.rt_img.SetSize({40, 40});
    slot.mio.SetPosition({-30, 0});
    const QImage zoomed = Painted();
    EXPECT_EQ(zoomed.pixel(58, 50), kGreenPixel);
    EXPECT_EQ(zoomed.pixel(62, 50), kBluePixel);
}

TEST_F(PicturePainterTest, AtItsOwnSizeItIsCopiedWhereverItLiesAndHoweverItIsMirrored) {
    slot.rt.SetSize({41, 31});
    QRandomGenerator random(1);
    const QImage noise =
        Show({41, 31}, [&](int /*x*/, int /*y*/) { return random() | 0xFF000000; });
    for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}}) {
        slot.iimg.SetMaterial({.textureScale = mirror});
        // The box's left edge lies at 50 - 20.5 + 0.3 = 29.8 and its top at 34.8. An exact copy
        // therefore has to snap to (30, 35) instead of blending neighbours.
        const QImage painted = Painted(QTransform::fromTranslate(0.3, 0.3));
        EXPECT_TRUE(painted.copy(30, 35, 41, 31) == noise.mirrored(mirror.x < 0, mirror.y < 0));
    }
}

TEST_F(PicturePainterTest, FineDetailDoesNotAliasAndComesBackWhenEnlarged) {
    Show({400, 400}, [](int x, int y) { return (x + y) % 2 == 0 ? 0xFF000000 : 0xFFFFFFFF; });
    const QImage small = Painted(QTransform().rotate(10).scale(0.93, 0.93));
    for (int x = 40; x < 60; ++x) {
        EXPECT_NEAR(qGray(small.pixel(x, 50)), 128, 4);
    }
    // The box is now 400 pixels wide, one for each of the picture's. Pixel (50, 50) shows (200,
    // 200), an even sum and so black, and the next one is white.
    const QImage large = Painted(QTransform::fromScale(10, 10));
    EXPECT_EQ(large.pixel(50, 50), 0xFF000000);
    EXPECT_EQ(large.pixel(51, 50), 0xFFFFFFFF);
}

TEST_F(PicturePainterTest, ATurnedPictureHasSmoothEdgesWhateverItsSize) {
    for (const PixelSize size : {PixelSize{1, 1}, {3, 2}, {2048, 1}, {100, 100}}) {
        SCOPED_TRACE(testing::PrintToString(size));
        Show(size, [](int /*x*/, int /*y*/) { return kRedPixel; });
        const QImage turned = Painted(QTransform().rotate(20));
        double area = 0;
        int partlyCovered = 0;
        for (int index = 0; index < 100 * 100; ++index) {
            const int alpha = qAlpha(turned.pixel(index % 100, index / 100));
            area += alpha / 255.0;
            partlyCovered += alpha > 0 && alpha < 255 ? 1 : 0;
        }
        // Opaque red makes alpha equal to coverage, so the sum is the box's area, 1600, whatever
        // the picture's size. Hard edges would leave no partly covered pixels.
        EXPECT_NEAR(area, 40 * 40, 10);
        EXPECT_GT(partlyCovered, 100);
    }
}

TEST_F(PicturePainterTest, TheKeptCopiesFollowTheMaterial) {
    ShowFlag();
    for (const auto& [hue, centre] :
         {std::pair(120.0F, kBluePixel), {-120, kRedPixel}, {0, kGreenPixel}}) {
        // Turning green by 120 degrees gives blue and by -120 gives red. A copy kept from the
        // round before would show the wrong colour.
        slot.iimg.SetMaterial({.hue = hue});
        EXPECT_EQ(Painted().pixel(50, 50), centre);
        EXPECT_EQ(Painted(QTransform::fromScale(2, 2)).pixel(50, 50), centre);
        content.Rest();
        EXPECT_EQ(Painted().pixel(50, 50), centre);
    }
}

}  // namespace
}  // namespace vorda
