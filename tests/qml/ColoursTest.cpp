/*
 * Follows a colour from the control where it is chosen to the pixels that the window draws or
 * saves. Most tests open a sheet, choose a colour by palette, pad or typed digits, and compare the
 * result with a screenshot, a saved picture or the hex field. The hex field serves as the editor's
 * own account of the picked colour, so it can stand in where the exact value is not known
 * beforehand. The other tests cover icons, keyboard entry, transparency and the stored palette.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "qt/items/IconItem.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

const QString kSquare = "Saturation and value";
const QString kHueBar = "Hue bar";

// Alpha is left out, so a translucent pixel is compared by its colour alone.
int LargestDifference(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

class WindowColoursTest : public TestWindow {
protected:
    void OpenBackgroundPicker() {
        Click("Background");
        Click("Colours");
    }

    void TypeColour(const QString& digits) {
        Click("Hex");
        TypeText(digits);
        Press(Qt::Key_Return);
    }

    QString TextOf(const char* label) {
        // The cast to a reference throws if the object is not a label, which ends the test there.
        return ToQString(dynamic_cast<Label&>(*GetStage().scene.Find(label)).Text());
    }
    QColor Picked() { return {"#" + TextOf("hexField")}; }
};

TEST_F(WindowColoursTest, ThePictureHoldsExactlyTheColoursTappedDraggedAndTyped) {
    OpenWorkspace();
    PlaceLayerOn(GetStage(), LayerKind::Graphic).igraph.SetPicture(StickerPicture{2});
    LayerSlot& words = PlaceLayerOn(GetStage(), LayerKind::Text, {0, 400});
    // A full block covers the middle of its glyph, so the pixel read there has the pure text
    // colour. The layer lies 400 above the centre, which puts it at 540 - 400 = 140 in the
    // picture's rows.
    words.txt.SetText("█");
    struct Subject {
        std::function<void()> open;
        QPoint pixel;
    };
    const auto edit = [this](const QString& layer) {
        Click(layer);
        Click("Edit");
    };
    const auto editText = [&] {
        edit("Layer 2");
        // Edit opens the entry field of a text layer first. Cancelling it leaves the sheet with
        // the colours.
        Click("Cancel");
    };

    for (const Subject& subject : {
             Subject{[this] { Click("Background"); }, {5, 5}},
             Subject{[&] { edit("Layer 1"); }, {540, 540}},
             Subject{editText, {540, 140}},
         }) {
        // The colour is read from the saved picture, so the check covers the whole way from the
        // control to the export. Each call opens and closes the sheet itself and can follow
        // another.
        const auto savedAfter = [&](const std::function<void()>& choose) {
            subject.open();
            choose();
            Click("Close");
            return Save().pixelColor(subject.pixel);
        };
        EXPECT_EQ(savedAfter([this] { Click("Colour 13"); }), QColor("#A8A8A8"));
        const QColor typed = savedAfter([this] {
            Click("Colours");
            TypeColour("ffff00");
        });
        EXPECT_EQ(typed, QColor("#FFFF00"));
        const QColor dragged = savedAfter([this] {
            Click("Colours");
            Drag(PointOf(kSquare), PointOf(kSquare, {0.63, 0.29}));
        });
        // The colour at the end of a drag is not written out here, so the hex field supplies the
        // expected value.
        EXPECT_EQ(dragged, Picked());
    }
}

TEST_F(WindowColoursTest, APointGivesTheColourThatIsDrawnThereAtAnyWindowSize) {
    for (const QSize size : {QSize(540, 1170), QSize(900, 700)}) {
        Launch({}, size);
        Click("Start");
        OpenBackgroundPicker();
        const auto expectAsDrawn = [this](const QString& pad, QPointF share, int tolerance) {
            const QPoint point = PointOf(pad, share);
            // The pad is captured before the click, since the click can change what is drawn at
            // that point.
            const QColor drawn = Screenshot().pixelColor(point);
            ClickAt(point);
            EXPECT_LE(LargestDifference(Picked(), drawn), tolerance) << share.y();
            const QPoint canvasCentre(Window().width() / 2, Window().height() / 2);
            EXPECT_EQ(Screenshot().pixelColor(canvasCentre), Picked());
        };

        // Dragging past the upper right corner of the square gives full saturation and value. The
        // colour is then pure red, and the hue bar alone decides the colours picked next.
        Drag(PointOf(kSquare), {size.width() - 1, 1});
        ASSERT_EQ(Picked(), QColor(Qt::red));
        // Half a pixel of the small window's bar is 9 steps of a channel.
        for (const double down : {0.1, 0.8, 0.3, 0.6}) {
            expectAsDrawn(kHueBar, {0.5, down}, 12);
        }
        for (const QPointF share : {QPointF(0.1, 0.1), QPointF(0.9, 0.3), QPointF(0.4, 0.8)}) {
            expectAsDrawn(kSquare, share, 4);
        }
    }
}

TEST_F(WindowColoursTest, TheButtonThatOpensTheColourViewShowsTheViewsOwnIcon) {
    const auto iconOf = [this](const QString& button) {
        const auto* icon = Item(button).findChild<IconItem*>();
        return icon != nullptr ? icon->property("name").toString() : QString();
    };
    OpenWorkspace();
    // The expected name comes from the view's own heading, so a change of icon there has to reach
    // both buttons.
    const auto& heading = dynamic_cast<ImageObject&>(*GetStage().scene.Find("paintIC"));
    const QString viewIcon = ToQString(std::get<IconPicture>(heading.GetPicture()).name);
    Click("Background");
    EXPECT_EQ(iconOf("Colours"), viewIcon) << "on the background's sheet";
    Click("Close");
    Click("Add");
    Click("Add sticker");
    Click("Shape 1");
    EXPECT_EQ(iconOf("Colours"), viewIcon) << "on a layer's sheet";
}

TEST_F(WindowColoursTest, ThePickerAndItsDialogWorkFromTheKeyboard) {
    OpenWorkspace();
    OpenBackgroundPicker();
    Item(kSquare).forceActiveFocus();
    Press(Qt::Key_Up, Qt::ShiftModifier);
    Press(Qt::Key_Right);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Up);
    // The texts read hue, saturation and value, the reverse of the order in which the keys changed
    // them.
    EXPECT_EQ(TextOf("hueText") + " " + TextOf("satText") + " " + TextOf("valText"),
              "0.06 0.01 0.10");

    TypeColour("123456");
    Click("Hex");
    // Two digits are no colour. Return must not take them and Escape drops them, so 123456 stays.
    TypeText("99");
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Picked(), QColor("#123456"));

    Click("Hex");
    TypeText("1234");
    Press(Qt::Key_Home);
    // If upper-casing moved the cursor to the end after this letter, the text would become A1234B.
    TypeText("a");
    TypeText("b");
    Press(Qt::Key_Return);
    EXPECT_EQ(Picked(), QColor("#AB1234")) << "upper-casing leaves the cursor where it is";

    Click("Hex");
    QGuiApplication::clipboard()->setText("#c0ffee");
    Press(Qt::Key_V, Qt::ControlModifier);
    // The pasted text has lost its # and turned to capitals. Its six digits fill the field, so the
    // 7 is dropped.
    TypeText("7");
    EXPECT_EQ(Item("Hex colour").property("text").toString(), "C0FFEE");
    Press(Qt::Key_Return);
    EXPECT_EQ(Picked(), QColor("#C0FFEE"));
}

TEST_F(WindowColoursTest, ATransparentBackgroundIsClearInAPngAndWhiteInAJpeg) {
    Launch();
    // A size other than the screen's, so that the edges are resampled.
    Click("Logo");
    Click("Start");
    LayerSlot& sticker = PlaceLayerOn(GetStage(), LayerKind::Graphic);
    sticker.igraph.SetPicture(StickerPicture{2});
    Click("Background");
    // Gives the background a colour first, which would tint the sticker's edges if Transparent
    // left it in the blend.
    Click("Colour 11");
    Click("Transparent");
    Click("Close");

    const QImage png = Save();
    EXPECT_EQ(png.pixelColor(0, 0).alpha(), 0);
    int edgePixels = 0;
    int worst = 0;
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QColor pixel = png.pixelColor(x, y);
            // Opaque pixels are no edge. At low alpha a premultiplied colour is too coarse to
            // compare: at 64 one step is already about 255 / 64 = 4 levels.
            if (pixel.alpha() >= 64 && pixel.alpha() < 255) {
                ++edgePixels;
                worst = std::max(worst, LargestDifference(pixel, "#FF5C59"));
            }
        }
    }
    // Without enough edge pixels the largest difference would stay 0 and prove nothing.
    EXPECT_GT(edgePixels, 100);
    EXPECT_LE(worst, 8) << "an edge has the sticker's colour, with no fringe";
    // JPEG has no alpha channel, so the clear parts have to be laid on white.
    EXPECT_EQ(Save("JPEG").pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(WindowColoursTest, AKeptPaletteIsThereAfterARestart) {
    OpenWorkspace();
    OpenBackgroundPicker();
    TypeColour("123456");
    // Puts the picked colour in place 15 of the palette. Keeping the palette is a step of its own.
    Click("Palette 15");
    Click("Keep palette");

    // Opening the workspace again starts a new editor, so the colour has to come from what was
    // stored.
    OpenWorkspace();
    Click("Background");
    EXPECT_EQ(Screenshot().pixelColor(PointOf("Colour 15")), QColor("#123456"));
}

}  // namespace
}  // namespace vorda
