#include <set>

#include <QCryptographicHash>

#include "core/Tints.h"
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

    template <class Kind>
    Kind& Object(std::string_view stem, int number) {
        return dynamic_cast<Kind&>(*GetStage().scene.Find(Numbered(stem, number)));
    }

    /// A digest of the pixels that layer 1 paints.
    QByteArray LookOfText() {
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
        return QRawFont::fromFont(App().services.fonts.Font(font)).fontTable("head") ==
               QRawFont(files.at(0).filePath(), 12).fontTable("head");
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
    std::set<QByteArray> looks;
    for (int font = 1; font <= 900; ++font) {
        SCOPED_TRACE(font);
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
    for (int font = 1; font <= 900; ++font) {
        EXPECT_TRUE(ComesFromItsFile(font)) << font;
    }
}

TEST_F(WindowFontsTest, AFontOfAnyPageShowsInTheSavedPictureInEveryStyle) {
    WriteText("Summer");
    std::vector<QImage> pictures;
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
    saveAfter({});
    for (const auto& [page, family] :
         {std::pair("Page 1", "Pacifico"), {"Page 9", "Victor Mono"}}) {
        saveAfter({"Fonts", page, family});
        saveAfter({"Bold"});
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
        const QRect ink =
            BoxOf(button, [](QColor colour) { return colour.blue() > colour.red() + 60; });
        EXPECT_GE(ink.height(), 12);
        EXPECT_TRUE(button.rect().marginsRemoved({8, 3, 8, 3}).contains(ink));
        EXPECT_NEAR(ink.center().x(), button.rect().center().x(), 2);
    }
}

TEST_F(WindowFontsTest, OnlyTheFontsInViewAreReadAndMissingOnesAreSurvived) {
    folders.fonts = home.filePath("no fonts");
    const auto loggedBy = [](const std::function<void()>& action) {
        testing::internal::CaptureStderr();
        action();
        return ToQString(testing::internal::GetCapturedStderr()).split('\n').filter("missing");
    };
    EXPECT_THAT(loggedBy([&] { WriteText("Summer"); }),
                testing::ElementsAre("font 38 is missing or damaged"));
    const QStringList firstRows = loggedBy([&] { Click("Fonts"); });
    EXPECT_THAT(firstRows, testing::Contains("font 4 is missing or damaged"));
    // The row just below the view is made in idle time, so it may come as late as this.
    QStringList all = firstRows + loggedBy([&] { Click("Allura"); });
    EXPECT_LE(all.size(), 12);
    EXPECT_EQ(all.removeDuplicates(), 0);
    Click("Close");
    EXPECT_FALSE(BoxOf(Save(), [](QColor colour) { return colour == Qt::black; }).isEmpty());
}

}  // namespace
}  // namespace vorda
