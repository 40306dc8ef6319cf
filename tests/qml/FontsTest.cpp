/*
 * Drives the font tab of the text view and checks that a chosen font reaches its label, the
 * preferences, the layer and the saved picture. WriteText brings the window to a text layer; a
 * test then opens the fonts, picks a page and a family, and reads the result from the scene
 * objects or from the pixels of a picture. Fonts are numbered from 1 to 900 in pages of a hundred,
 * and the preferences hold that number. The last test points the font folder at a missing path
 * before launch and learns from the log which files were wanted.
 */
#include <set>

#include <QCryptographicHash>

#include "core/Tints.h"
#include "fonts/FontCatalogue.h"
#include "qt/Conversions.h"
#include "qt/painting/ContentPainter.h"
#include "support/BoxOf.h"
#include "support/TestWindow.h"

namespace vorda {
namespace {

class WindowFontsTest : public TestWindow {
protected:
    /// Ends in the text setup view, with layer 1 selected.
    void WriteText(const QString& text) {
        OpenWorkspace();
        Click("Add");
        Click("Add text");
        TypeText(text);
        Click("Done");
    }

    // The object is looked up by stem and number, and a Kind that does not match throws
    // std::bad_cast.
    template <class Kind>
    Kind& Object(std::string_view stem, int number) {
        return dynamic_cast<Kind&>(*GetStage().scene.Find(Numbered(stem, number)));
    }

    /// A digest of the pixels that layer 1 paints.
    QByteArray LookOfText() {
        // The painter's origin moves to the middle of the square, so that content on either side
        // of it is caught. The digest takes 16 bytes where the picture takes some 770 kB at four
        // bytes a pixel, which counts when 2700 looks are kept.
        QImage picture = TransparentImage({440, 440});
        QPainter painter(&picture);
        painter.translate(picture.rect().center());
        MakeContentPainter(Slot(1), App().services.fonts)->Paint(painter);
        return QCryptographicHash::hash({picture.constBits(), picture.sizeInBytes()},
                                        QCryptographicHash::Md5);
    }

    /// Whether a font is drawn from its own file, and not from another with a like name.
    bool ComesFromItsFile(int font) {
        const QFileInfoList files = QDir(folders.fonts).entryInfoList({QString("%1.*").arg(font)});
        // The head table holds a checksum over the whole font and its timestamps, so it tells
        // apart fonts whose names agree. The size of 12 has no bearing on the table's bytes.
        return QRawFont::fromFont(App().services.fonts.Font(font)).fontTable("head") ==
               QRawFont(files.at(0).filePath(), 12).fontTable("head");
    }

    QRectF SceneBox(const QString& name) {
        const QQuickItem& item = Item(name);
        return item.mapRectToScene(item.boundingRect());
    }

    QImage LookOf(const QString& name) {
        const QQuickItem& item = Item(name);
        return Screenshot().copy(item.mapRectToScene(item.boundingRect()).toRect());
    }
};

TEST_F(WindowFontsTest, EachOfThe900ButtonsGivesTheTextAFontOfItsOwn) {
    WriteText("Quartz jig 19");
    Click("Fonts");
    std::set<std::string> families;
    // Shared by all fonts and styles, so a look must differ from those of the other fonts as well
    // as from the same font's other styles: 2700 in the end.
    std::set<QByteArray> looks;
    for (int font = 1; font <= 900; ++font) {
        SCOPED_TRACE(font);
        // Page buttons are numbered by the last font they hold. The integer division rounds up to
        // it: 1 and 100 both give 100, while 101 gives 200.
        Object<Button>("LoadFonts", (font + 99) / 100 * 100).Tap();
        Object<Button>("FontSel_", font).Tap();
        const auto& label = Object<Label>("f_", font);
        EXPECT_EQ(GetStage().prefs.Get(key::FontSelect), font);
        EXPECT_EQ(label.GetColour(), kHighlight);
        EXPECT_EQ(label.Font(), font);
        EXPECT_EQ(Slot(1).txt.Font(), font);
        EXPECT_TRUE(families.insert(label.Text()).second);
        for (const FontStyle style : {FontStyle{}, {.bold = true}, {.italic = true}}) {
            Slot(1).txt.SetStyle(style);
            EXPECT_TRUE(looks.insert(LookOfText()).second) << style.bold << style.italic;
        }
    }
    // Runs once the whole range has been used, so a font that a later one had displaced would be
    // found out too.
    for (int font = 1; font <= 900; ++font) {
        EXPECT_TRUE(ComesFromItsFile(font)) << font;
    }
}

TEST_F(WindowFontsTest, AFontOfAnyPageShowsInTheSavedPictureInEveryStyle) {
    WriteText("Summer");
    std::vector<QImage> pictures;
    // Applies the controls, leaves the editor to save, checks that no earlier picture is the same,
    // and then goes back into the text view, where the next call expects to start.
    const auto saveAfter = [&](const QStringList& controls) {
        for (const QString& control : controls) {
            Click(control);
        }
        Click("Close");
        const QImage picture = Save();
        EXPECT_EQ(std::ranges::count(pictures, picture), 0) << controls.join(", ").toStdString();
        pictures.push_back(picture);
        for (const char* control : {"Layer 1", "Edit", "Done"}) {
            Click(control);
        }
    };
    // The picture in the font the text starts with, which the six that follow must differ from as
    // well.
    saveAfter({});
    for (const auto& [page, family] :
         {std::pair("Page 1", "Pacifico"), {"Page 9", "Victor Mono"}}) {
        saveAfter({"Fonts", page, family});
        saveAfter({"Bold"});
        // The style buttons are used as toggles: this second click on Bold takes it off again,
        // leaving italic alone, and the click on Italic after the save gives the next family a
        // plain start.
        saveAfter({"Bold", "Italic"});
        Click("Italic");
    }
}

TEST_F(WindowFontsTest, ANameFitsItsButtonWhateverTheFontsMeasures) {
    WriteText("Summer");
    Click("Fonts");
    for (const auto& [page, family] : {std::pair("Page 1", "Inter"),
                                       {"Page 8", "Tangerine"},
                                       {"Page 9", "Atkinson Hyperlegible Mono"},
                                       {"Page 7", "Bungee Shade"}}) {
        SCOPED_TRACE(family);
        Click(page);
        Click(family);
        const QImage button = LookOf(family);
        // The ink is told by hue, as pixels whose blue exceeds their red by more than 60. The
        // family was clicked first, so its name stands in the colour of a chosen one.
        const QRect ink =
            BoxOf(button, [](QColor colour) { return colour.blue() > colour.red() + 60; });
        EXPECT_GE(ink.height(), 12);
        // The margins run left, top, right, bottom, so the name must keep 8 pixels clear at the
        // sides and 3 above and below.
        EXPECT_TRUE(button.rect().marginsRemoved({8, 3, 8, 3}).contains(ink));
        EXPECT_NEAR(ink.center().x(), button.rect().center().x(), 2);
    }
}

TEST_F(WindowFontsTest, EachPageShowsAtLeastTenWholeFontsOfFullSizeWithTheirWholeNames) {
    WriteText("Summer");
    Click("Fonts");
    // Pixels per layout unit, by which the sizes below are turned back into units that do not
    // depend on the window.
    const double unit = Window().width() / double{Screen::kWidthInUnits};
    for (int page = 1; page <= 9; ++page) {
        Click(QString("Page %1").arg(page));
        const QImage shot = Screenshot();
        int whole = 0;
        // Page 3, for example, runs from 201 to 300.
        for (int font = page * 100 - 99; font <= page * 100; ++font) {
            const QString family = ToQString(FontFamily(font));
            SCOPED_TRACE(family.toStdString());
            const QQuickItem* button = Find(family);
            const QRectF box = button ? button->mapRectToScene(button->boundingRect()) : QRectF();
            // A button may not exist while it is out of view, and one at the edge shows only in
            // part. Neither counts as whole.
            if (button == nullptr || ShownPart(*button) != box) {
                continue;
            }
            ++whole;
            EXPECT_GE(box.height() / unit, 88);
            EXPECT_GE(box.width() / unit, 88);
            const QRect ink = BoxOf(shot.copy(box.toRect()),
                                    [](QColor colour) { return colour.lightness() > 160; });
            EXPECT_GE(ink.height(), 12) << "too small to read";
            // The ink was measured inside the cut-out, so it is moved back to window coordinates
            // before it is compared with the box.
            EXPECT_TRUE(box.toRect()
                            .marginsRemoved({4, 3, 4, 3})
                            .contains(ink.translated(box.toRect().topLeft())))
                << "cut";
        }
        EXPECT_GE(whole, 10) << "page " << page;
    }
}

TEST_F(WindowFontsTest, TheOpenPageShowsItsKindsAsItsCaption) {
    WriteText("Summer");
    std::set<QString> captions;
    for (int page = 1; page <= 9; ++page) {
        captions.insert(ToQString(PageCaption(page)));
    }
    const auto captionsShown = [&] {
        std::vector<const QQuickItem*> shown;
        std::vector<const QQuickItem*> items{Window().contentItem()};
        // Goes by index because the vector grows inside the loop, which may move its elements and
        // would invalidate iterators.
        for (std::size_t next = 0; next < items.size(); ++next) {
            const QQuickItem* item = items[next];
            if (item->isVisible() && captions.contains(item->property("text").toString())) {
                shown.push_back(item);
            }
            std::ranges::copy(item->childItems(), std::back_inserter(items));
        }
        return shown;
    };
    EXPECT_THAT(captionsShown(), testing::IsEmpty()) << "on the text tab";
    Click("Fonts");
    // Counting down means that page 1 is reached by leaving page 2, not merely by being the first
    // one clicked.
    for (int page = 9; page >= 1; --page) {
        Click(QString("Page %1").arg(page));
        const auto shown = captionsShown();
        // Must stop the test on failure, since the lines below read the first element.
        ASSERT_EQ(shown.size(), 1) << page;
        EXPECT_EQ(shown[0]->property("text").toString(), ToQString(PageCaption(page)));
        EXPECT_FALSE(shown[0]->property("truncated").toBool());
        const QRectF box = shown[0]->mapRectToScene(shown[0]->boundingRect());
        EXPECT_LT(box.right(), SceneBox("Close").left());
        EXPECT_LT(box.bottom(), SceneBox(QString("Page %1").arg(page)).top());
    }
}

/// On the default window and on a narrow one, where the cells are laid out at another scale.
class WindowFontCellsTest : public WindowFontsTest, public testing::WithParamInterface<QSize> {};

TEST_P(WindowFontCellsTest, AClickOnAnyPartOfACellInSightChoosesItsFont) {
    // Repeats the steps of WriteText by hand, because the window has to be launched at the size
    // under test.
    Launch({}, GetParam());
    Click("Start");
    Click("Add");
    Click("Add text");
    TypeText("Summer");
    Click("Done");
    Click("Fonts");
    QStringList families;
    for (int font = 1; font <= 100; ++font) {
        families.append(ToQString(FontFamily(font)));
    }
    const QPoint middle = PointOf(families[3]);
    for (const Qt::Edge edge : {Qt::BottomEdge, Qt::TopEdge}) {
        const QString clicked = ClickCutOffItem(middle, edge, families);
        // The list starts at 0 and the fonts at 1, so families[3] is font 4. A name outside the
        // list would give 0, which is no font's number.
        EXPECT_EQ(GetStage().prefs.Get(key::FontSelect), families.indexOf(clicked) + 1) << edge;
        EXPECT_EQ(ShownPart(*Find(clicked)), SceneBox(clicked)) << "not brought into view";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowFontCellsTest,
                         testing::Values(QSize(540, 1170), QSize(360, 1170)),
                         [](const auto& window) {
                             // The names follow the order of the sizes above. A third size would
                             // need a name of its own, since GoogleTest rejects duplicates.
                             return window.index == 0 ? "Default" : "Narrow";
                         });

TEST_F(WindowFontsTest, OnlyTheFontsInViewAreReadAndMissingOnesAreSurvived) {
    // Has to come before WriteText, which opens the workspace.
    folders.fonts = home.filePath("no fonts");
    // Returns only the log lines about missing fonts that were written while the action ran, so
    // each step can be judged by itself.
    const auto loggedBy = [](const std::function<void()>& action) {
        testing::internal::CaptureStderr();
        action();
        return ToQString(testing::internal::GetCapturedStderr()).split('\n').filter("missing");
    };
    EXPECT_THAT(loggedBy([&] { WriteText("Summer"); }),
                testing::ElementsAre("font 1 is missing or damaged"));
    const QStringList firstRows = loggedBy([&] { Click("Fonts"); });
    EXPECT_THAT(firstRows, testing::Contains("font 4 is missing or damaged"));
    // The rows just below the view are made in idle time, so they may come as late as this: six
    // rows of three at the most.
    QStringList all = firstRows + loggedBy([&] { Click("Allura"); });
    EXPECT_LE(all.size(), 18);
    // removeDuplicates returns how many entries it took out, so 0 means that no font was reported
    // twice while browsing.
    EXPECT_EQ(all.removeDuplicates(), 0);
    Click("Close");
    // Black pixels in the saved picture show that the text is still drawn although its font file
    // is missing.
    EXPECT_FALSE(BoxOf(Save(), [](QColor colour) { return colour == Qt::black; }).isEmpty());
}

}  // namespace
}  // namespace vorda
