/*
 * Uses the window through the accessibility tree, the keyboard and screens of unusual shape.
 * Screen reader tests find a control by its accessible name and trigger its action, keyboard tests
 * walk the focus with Tab and press Space, and the layout tests compare the corners of controls.
 * Each helper settles or checks its result before the next step, because a step mostly starts in
 * the view that the one before it opened.
 */
#include <QAccessible>
#include <QTest>

#include "support/TestWindow.h"

namespace vorda {
namespace {

/// The window for a person without a mouse, or with a screen reader, or with an odd screen.
class AccessTest : public TestWindow {
protected:
    // Searches depth first, the node itself included. Static text is passed over because a caption
    // can carry the same name as the control it labels.
    static QAccessibleInterface* Below(QAccessibleInterface& node, const QString& name) {
        if (node.text(QAccessible::Name) == name && node.role() != QAccessible::StaticText) {
            return &node;
        }
        for (int index = 0; index < node.childCount(); ++index) {
            if (QAccessibleInterface* found = Below(*node.child(index), name)) {
                return found;
            }
        }
        return nullptr;
    }

    /// The control of that name in the tree that a screen reader walks, or null.
    QAccessibleInterface* Offered(const QString& name) {
        return Below(*Window().accessibleRoot(), name);
    }

    // Acts as a screen reader does, by the action's name and without the mouse. The action has to
    // be listed exactly once, and Settle lets its result show before the next step.
    void Do(const QString& name, const QString& action = "Press") {
        ASSERT_NE(Offered(name), nullptr) << name.toStdString();
        EXPECT_EQ(Offered(name)->actionInterface()->actionNames().count(action), 1);
        Offered(name)->actionInterface()->doAction(action);
        Settle();
    }

    QString Focused() {
        const auto* focused = QAccessible::queryAccessibleInterface(Window().activeFocusItem());
        // The interface is null when no item has the focus. The empty name then returned matches
        // no control that TabTo looks for.
        return focused != nullptr ? focused->text(QAccessible::Name) : QString();
    }

    void TabTo(const QString& name) {
        // The limit ends the search when the keyboard cannot reach the control, and the assertion
        // below then reports where the focus is.
        for (int tabs = 0; tabs < 80 && Focused() != name; ++tabs) {
            Press(Qt::Key_Tab);
        }
        ASSERT_EQ(Focused(), name);
    }
};

TEST_F(AccessTest, AScreenReaderFillsFieldsAndIsOfferedOnlyWhatWorks) {
    Launch();
    // Replaces the first four characters in one edit. The width of the saved picture at the end
    // shows that the edit took effect.
    Offered("Width")->editableTextInterface()->replaceText(0, 4, "640");
    EXPECT_EQ(Offered("Width")->rect().size(), Item("Width").size().toSize());
    Do("Start");
    // A control that cannot be used in the current view has to leave the tree.
    EXPECT_EQ(Offered("Start"), nullptr);
    Do("Add");
    Do("Add text");
    EXPECT_EQ(Offered("Home"), nullptr);
    Offered("Your text")->editableTextInterface()->insertText(0, "Hello");
    Do("Done");
    Do("Bold");
    EXPECT_TRUE(Offered("Bold")->state().checked);
    Do("Colour 15", "SetFocus");
    // Taking the focus also has to bring the colour inside the window.
    EXPECT_TRUE(Window().geometry().contains(Offered("Colour 15")->rect()));
    Do("Close");
    EXPECT_EQ(Save().width(), 640);
}

TEST_F(AccessTest, AScreenReaderScrollsTheStickerTabsOn) {
    Launch();
    for (const char* name : {"Start", "Add", "Add sticker"}) {
        Do(name);
    }
    const auto shapeTab = [this] { return Find("Shape")->mapToScene({}).x(); };
    const double before = shapeTab();
    Do("More categories");
    EXPECT_LT(shapeTab(), before - Window().width() / 2.0);
    for (int presses = 1; Offered("More categories") != nullptr; ++presses) {
        // The button goes away at the end of the row. This bound stops the loop if it stays.
        ASSERT_LT(presses, 11);
        Do("More categories");
    }
    EXPECT_TRUE(Window().geometry().contains(Offered("Painting")->rect()))
        << "the arrow left before the last tab was in sight";
}

TEST_F(AccessTest, TheKeyboardsFocusPassesOnWhenItsControlGoes) {
    Launch();
    for (const char* name :
         {"Start", "Add", "Add sticker", "Shape 20", "Close", "Layer 1", "Delete"}) {
        TabTo(name);
        Press(Qt::Key_Space);
        // A step can remove the control that had the focus, so another item must hold it and show
        // its ring. Layer 1 is excepted by name.
        EXPECT_TRUE(Window().activeFocusItem()->property("visualFocus").toBool() ||
                    Focused() == "Layer 1")
            << "after " << name;
    }
}

TEST_F(AccessTest, ASheetThatComesUpGivesTheKeyboardToItsFirstControl) {
    // Each pair is the control to press and the one that has the focus afterwards. The order
    // matters, as a step starts in the view that the one before it left.
    const std::pair<const char*, const char*> steps[] = {
        {"Start", "Add"},
        {"Background", "Colours"},
        {"Colours", "Saturation and value"},
        {"Close", "Edit"},
        {"Add", "Add"},
        {"Add sticker", "Shape"},
        {"Shape 20", "Sticker"},
        {"Close", "Edit"},
        {"Add", "Add"},
        {"Add text", "Your text"},
    };
    Launch();
    for (const auto& [name, focused] : steps) {
        TabTo(name);
        Press(Qt::Key_Space);
        EXPECT_EQ(Focused(), focused) << "after " << name;
        // A field and a colour pad always show that they have the keyboard.
        const QVariant ring = Window().activeFocusItem()->property("visualFocus");
        EXPECT_TRUE(!ring.isValid() || ring.toBool()) << "after " << name;
    }
    // No click comes first, because the entry field already has the keyboard.
    TypeText("Hi");
    TabTo("Done");
    Press(Qt::Key_Space);
    EXPECT_EQ(Focused(), "Text") << "the sheet under the entry";
}

TEST_F(AccessTest, TabGoesFromAddThroughTheMenuItUnfoldsAndBack) {
    Launch();
    TabTo("Start");
    Press(Qt::Key_Space);
    ASSERT_EQ(Focused(), "Add");
    // Unfolds the menu, whose items then come between Add and Edit in the Tab order.
    Press(Qt::Key_Space);
    for (const QString name : {"Add picture", "Add text", "Add sticker", "Edit"}) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), name);
    }
    for (const QString name : {"Add sticker", "Add text", "Add picture", "Add"}) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), name);
    }
}

TEST_F(AccessTest, EscapeClosesASheetOrThePickerBeforeItArmsTheQuit) {
    const auto armed = [this] { return GetStage().scene.Find("ed")->IsOnScreen(); };
    // Takes a control inside the sheet as a witness: there before Escape and gone after it, with
    // Edit back in reach and the quit not armed.
    const auto escapeCloses = [&](const QString& inside) {
        ASSERT_NE(Find(inside), nullptr);
        Press(Qt::Key_Escape);
        EXPECT_EQ(Find(inside), nullptr);
        EXPECT_NE(Find("Edit"), nullptr);
        EXPECT_FALSE(armed());
    };
    OpenWorkspace();
    Click("Add");
    Click("Add text");
    TypeText("Hi");
    Click("Done");
    escapeCloses("Bold");
    Click("Add");
    Click("Add sticker");
    escapeCloses("Shape 1");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(armed()) << "in the bare workspace it is the back key";
}

TEST_F(AccessTest, OnlyAButtonThatThePointerMovedToShowsItsTip) {
    const auto showsTip = [this] {
        return std::ranges::any_of(Item("Links").findChildren<QObject*>(),
                                   [](QObject* part) { return part->inherits("QQuickToolTip"); });
    };
    Launch();
    const QPoint button = PointOf("Links");
    QTest::mouseMove(&Window(), button);
    Settle();
    EXPECT_TRUE(showsTip());
    // The pointer stays at one point through both clicks, so it has not moved to the button that
    // lies under it at the end.
    ClickAt(button);
    ClickAt(button);
    EXPECT_FALSE(showsTip());
}

TEST_F(AccessTest, TheTallestViewsFitOnAScreenThatLiesOnItsSide) {
    Launch({.screen = {{2048, 1536}}, .aids = true}, {1024, 768});
    Click("Links");
    // The share {1, 1} is the lower right corner and {0, 0} the upper left, so this compares the
    // control's bottom edge with the window's.
    EXPECT_LT(PointOf("Clear preferences", {1, 1}).y(), Window().height());
    for (const char* name : {"Close", "Start", "Add", "Add sticker", "Shape 1"}) {
        Click(name);
    }
    EXPECT_LT(PointOf("Delete", {1, 1}).y(), PointOf("Close", {0, 0}).y());
}

}  // namespace
}  // namespace vorda
