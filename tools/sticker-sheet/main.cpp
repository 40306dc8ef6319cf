// Renders a contact sheet of one category of stickers, or of them all:
//
//     sticker_sheet docs/stickers.png
//     sticker_sheet --category Badge --size 140 --columns 10 --tinted badges.png

#include <algorithm>
#include <vector>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "art/Catalogue.h"
#include "art/Stickers.h"

namespace {

using vorda::art::Category;

// Also the left margin, and the distance from a heading's baseline to the stickers below it.
constexpr int kGap = 14;
constexpr int kHeadingHeight = 36;
// Passed as the quality when saving. For PNG, 0 asks for the strongest compression and loses
// nothing.
constexpr int kSmallestFile = 0;

struct Style {
    int size = 0;
    int columns = 0;
    bool tinted = false;

    // From one sticker's edge to the same edge of the next: 70 + 14 = 84 at the default size.
    int Pitch() const { return size + kGap; }
    QColor Background() const { return tinted ? QColor(Qt::white) : QColor(0x2A2E35); }
    // Colours the headings as well as the stickers, so it has to stand out from the background.
    QColor Tint() const { return tinted ? QColor(0xFF5C59) : QColor(Qt::white); }
};

QString NameOf(const Category& category) {
    // The length is passed along, so the name needs no terminating null.
    return QString::fromUtf8(category.name.data(), std::ssize(category.name));
}

int CountOf(const Category& category) {
    return static_cast<int>(category.designs.size());
}

// Rounds the rows up: 41 designs in 20 columns make (41 + 19) / 20 = 3 rows, so 36 + 3 * 84 = 288
// pixels. The columns must not be 0.
int HeightOf(const Category& category, const Style& style) {
    return kHeadingHeight + (CountOf(category) + style.columns - 1) / style.columns * style.Pitch();
}

// Paints from the painter's origin down, so the caller has to move the origin to the category's
// top first.
void PaintCategory(QPainter& painter, const Category& category, const Style& style) {
    painter.drawText(kGap, kHeadingHeight - kGap,
                     QString("%1, %2 to %3")
                         .arg(NameOf(category))
                         .arg(category.firstNumber)
                         .arg(category.firstNumber + CountOf(category) - 1));
    for (int i = 0; i < CountOf(category); ++i) {
        // With 20 columns and a pitch of 84, index 23 is column 3 of row 1: x = 14 + 3 * 84 = 266
        // and y = 36 + 84 = 120.
        const QRect box(kGap + i % style.columns * style.Pitch(),
                        kHeadingHeight + i / style.columns * style.Pitch(), style.size, style.size);
        vorda::art::PaintSticker(painter, category.firstNumber + i, box, style.Tint());
    }
}

QImage RenderSheet(const std::vector<Category>& categories, const Style& style) {
    // The image needs its full height before painting starts, so the heights are summed in a pass
    // of their own.
    int height = 0;
    for (const Category& category : categories) {
        height += HeightOf(category, style);
    }
    // The gap within the last column's pitch serves as the right margin.
    QImage sheet(kGap + style.columns * style.Pitch(), height, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    sheet.fill(style.Background());
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(style.Tint());
    for (const Category& category : categories) {
        PaintCategory(painter, category, style);
        // Translations add up, so each category begins where the one before it ended.
        painter.translate(0, HeightOf(category, style));
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application is created, which is when Qt picks its platform. No display
    // is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument("file", "The image to write.");
    parser.addOptions({
        {"category", "Show only this category.", "name"},
        {"size", "The side of each sticker.", "pixels", "70"},
        {"columns", "Stickers in a row.", "count", "20"},
        {"tinted", "Show the default tint on white."},
    });
    parser.process(application);

    std::vector<Category> categories = vorda::art::Categories();
    if (parser.isSet("category")) {
        // The name must match exactly, case included. An unknown one empties the list, which leads
        // to the help text below.
        std::erase_if(categories, [&](const Category& category) {
            return NameOf(category) != parser.value("category");
        });
    }
    // toInt gives 0 for anything that is not a number, so the check for values below 1 catches
    // that too.
    const Style style{parser.value("size").toInt(), parser.value("columns").toInt(),
                      parser.isSet("tinted")};
    if (parser.positionalArguments().size() != 1 || categories.empty() ||
        std::min(style.size, style.columns) < 1) {
        // Ends the program, so the code below can count on one file name, at least one category
        // and no division by 0.
        parser.showHelp(EXIT_FAILURE);
    }
    const QString file = parser.positionalArguments().front();
    // Without a format, Qt goes by the file name's suffix. One it cannot write makes save return
    // false, as an unwritable path does.
    if (!RenderSheet(categories, style).save(file, nullptr, kSmallestFile)) {
        qCritical("Could not write %s", qPrintable(file));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
