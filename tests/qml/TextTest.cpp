/*
 * Types, pastes and edits text layers through the entry and their setup views, then compares the
 * stored text or the saved picture. AddText leaves the setup view of the new layer open, SlideTo
 * works in that view, and MoveNewLayerTo closes it, so they are called in that order. Exact
 * comparison of saved pictures is what shows that reopening a layer changes nothing.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "support/TestWindow.h"

namespace vorda {
namespace {

class WindowTextTest : public TestWindow {
protected:
    void SetUp() override { OpenWorkspace(); }

    void OpenEntry() {
        Click("Add");
        Click("Add text");
    }

    void AddText(const QString& text) {
        OpenEntry();
        TypeText(text);
        Click("Done");
    }

    /// Closes the new layer's setup view, then drags the layer from the centre.
    void MoveNewLayerTo(Vec2 point) {
        Click("Close");
        // New layers appear in the centre, and both the click and the drag start there. Earlier
        // layers must have been moved away by then.
        ClickAt(PointAt({}));
        Drag(PointAt({}), PointAt(point));
    }

    // The share runs from 0 at the slider's left end to 1 at its right.
    void SlideTo(const QString& property, double share) {
        Click(property);
        ClickAt(PointOf(property + " slider", {share, 0.5}));
    }
};

TEST_F(WindowTextTest, TheEntryWorksFromTheKeyboard) {
    OpenEntry();
    TypeText("one");
    // In the field Return breaks the line. After the two Tabs below it presses a button instead
    // and so takes the text.
    Press(Qt::Key_Return);
    TypeText("two");
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Return);
    EXPECT_EQ(Slot(1).txt.Text(), "one\ntwo");

    Click("Close");
    OpenEntry();
    TypeText("new");
    EXPECT_EQ(GetStage().ui.inputField.Text(), "new") << "the old text was selected";
    Press(Qt::Key_Escape);
    EXPECT_EQ(Find("Your text"), nullptr);
    EXPECT_FALSE(Slot(2).IsOccupied());

    Click("Layer 1");
    Click("Edit");
    // Typed straight after opening, it lands behind the old text, so editing a layer does not
    // select the text as a new entry does.
    TypeText("!");
    Click("Done");
    EXPECT_EQ(Slot(1).txt.Text(), "one\ntwo!");
}

TEST_F(WindowTextTest, OpeningAndClosingTheLayersOfADesignChangesNoPixel) {
    const QImage empty = Save();
    AddText("Crème brûlée 😀");
    Click("Bold");
    Click("Capitals");
    Click("Colour 2");
    SlideTo("Letter spacing", 0.2);
    MoveNewLayerTo({-280, 280});
    AddText("مرحبا\n你好");
    Click("Italic");
    Click("Align");
    Click("Turn right");
    SlideTo("Opacity", 0.6);
    SlideTo("Tilt X", 0.2);
    MoveNewLayerTo({280, 280});
    // Changes the stacking order, so that reopening the layers has an order to preserve.
    Click("Backward");
    AddText("Summer sale");
    Click("Flip horizontally");
    SlideTo("Size", 0.25);
    SlideTo("Line spacing", 0.1);
    MoveNewLayerTo({0, -280});
    const QImage design = Save();
    EXPECT_FALSE(design == empty);
    // Makes sure that there is letter spacing to lose when the layer is reopened.
    ASSERT_GT(GetStage().prefs.Get(key::LetterSpace(1)), 0);

    for (const char* layer : {"Layer 1", "Layer 2", "Layer 3"}) {
        for (const char* button : {"Done", "Cancel"}) {
            Click(layer);
            Click("Edit");
            Click(button);
            Click("Close");
        }
    }
    EXPECT_TRUE(Save() == design);

    Click("Layer 3");
    Click("Delete");
    const QImage rest = Save();
    // The third layer was moved to 280 below the centre, which is row 820 of 1080. Deleting it
    // must leave the upper half as it was and empty the lower right area again.
    EXPECT_TRUE(rest.copy(0, 0, 1080, 540) == design.copy(0, 0, 1080, 540));
    EXPECT_TRUE(rest.copy(540, 640, 540, 440) == empty.copy(540, 640, 540, 440));
    EXPECT_FALSE(rest == design);
}

TEST_F(WindowTextTest, AHundredThousandPastedCharactersAreSpacedWrappedAndSaved) {
    constexpr int kLength = 100'000;
    const QImage empty = Save();
    OpenEntry();
    QGuiApplication::clipboard()->setText(QString(kLength, 'W'));
    Press(Qt::Key_V, Qt::ControlModifier);
    Click("Done");
    SlideTo("Width", 0.01);
    SlideTo("Letter spacing", 0.99);
    Click("Close");
    EXPECT_EQ(Slot(1).rt.Size().x, 10);
    // Each one-byte W accounts for eleven bytes, 1,100,000 in all, so what the settings add goes
    // into the text itself.
    EXPECT_EQ(Slot(1).txt.Text().size(), 11U * kLength);
    EXPECT_FALSE(Save() == empty);
}

TEST_F(WindowTextTest, TheEntryShowsEmojiInColourUpToALimitAndKeepsThemAll) {
    const auto showsColour = [this] {
        // The canvas counts upwards and the screen downwards, so y = 300 is the top edge and y =
        // -200 the bottom one.
        const QImage field = Screenshot().copy(QRect(PointAt({-400, 300}), PointAt({400, -200})));
        for (int pixel = 0; pixel < field.width() * field.height(); ++pixel) {
            // Turns a running number into column and row: in a field 800 wide, pixel 1605 is
            // column 5 of row 2.
            const QColor colour = field.pixelColor(pixel % field.width(), pixel / field.width());
            // Red well above blue marks the fox's orange. Greys have equal channels and never
            // pass.
            if (colour.red() > colour.blue() + 100) {
                return true;
            }
        }
        return false;
    };
    OpenEntry();
    TypeText("🦊");
    EXPECT_TRUE(showsColour());
    const QString many = QString("🦊 ").repeated(2000);
    TypeText(many);
    EXPECT_FALSE(showsColour()) << "the field has scrolled to their end";
    Click("Done");
    EXPECT_EQ(Slot(1).txt.Text(), "🦊" + many.toStdString());
}

TEST_F(WindowTextTest, TheWrapSliderCanBeReachedUnderAids) {
    // The aids are chosen as a workspace opens, so another one is opened after that of SetUp.
    OpenWorkspace({.screen = {}, .aids = true});
    AddText("a");
    SlideTo("Wrap", 0.99);
    EXPECT_EQ(Slot(1).innerObj.Scale(), (Vec2{-2, 2}));
}

}  // namespace
}  // namespace vorda
