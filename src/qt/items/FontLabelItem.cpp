#include "qt/items/FontLabelItem.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "qt/adaptors/SceneAdaptor.h"

namespace vorda {
namespace {

/// Large enough that rounding to pixels moves no letter.
constexpr int kOutlineSize = 200;
/// The share of the item's height that a font's middling letter takes, where there is room.
constexpr double kLetterShare = 0.38;
/// The distance between the baselines of two lines, in middling letters.
constexpr double kLinePitch = 2.1;
/// How much larger two lines must come out than one, for a name to be broken.
constexpr double kBreakGain = 1.1;

QPainterPath InkOf(const QString& text, const QFont& font) {
    QPainterPath ink;
    ink.addText(0, 0, font, text);
    ink.setFillRule(Qt::WindingFill);
    return ink;
}

/// A letter between a capital and a small one, which evens out scripts and faces of capitals.
QRectF MiddlingLetter(const QFont& font, double width) {
    const QRectF capital = InkOf("E", font).boundingRect();
    const QRectF small = InkOf("n", font).boundingRect();
    return {0, (capital.top() + small.top()) / 2, width, (capital.height() + small.height()) / 2};
}

/// A name set in one or more lines, each centred on x = 0, the first on the baseline y = 0.
struct SetName {
    QPainterPath ink;
    /// Like the name's letters, and where the lines' middle lies.
    QRectF letter;
};

SetName Set(const QStringList& lines, const QFont& font) {
    const QString joined = lines.join(' ');
    QRectF letter = MiddlingLetter(
        font, InkOf(joined, font).boundingRect().width() / static_cast<double>(joined.size()));
    const double pitch = kLinePitch * letter.height();
    SetName name;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QPainterPath line = InkOf(lines[index], font);
        name.ink.addPath(
            line.translated(-line.boundingRect().center().x(), pitch * static_cast<double>(index)));
    }
    name.ink.setFillRule(Qt::WindingFill);
    name.letter = letter.translated(0, pitch * static_cast<double>(lines.size() - 1) / 2);
    return name;
}

/// The two halves of a name, broken at the space that makes the longer one shortest.
QStringList Halves(const QString& text, const QFont& font) {
    QStringList best;
    double bestWidth = 0;
    for (qsizetype space = text.indexOf(' '); space > 0; space = text.indexOf(' ', space + 1)) {
        const QStringList halves{text.left(space), text.mid(space + 1)};
        const double width = std::max(InkOf(halves[0], font).boundingRect().width(),
                                      InkOf(halves[1], font).boundingRect().width());
        if (best.isEmpty() || width < bestWidth) {
            best = halves;
            bestWidth = width;
        }
    }
    return best;
}

double ScaleIn(const SetName& name, QSizeF room) {
    const QRectF ink = name.ink.boundingRect();
    const QRectF& letter = name.letter;
    // The width counts too, or a narrow face would be too small to read.
    const double apparentSize = std::cbrt(letter.height() * letter.height() * letter.width());
    return std::min({kLetterShare * room.height() / apparentSize, room.width() / ink.width(),
                     (room.height() - 1) / ink.height()});
}

/// Brings the name to the middle of `room`.
QTransform Fitted(const SetName& name, QSizeF room) {
    const QRectF ink = name.ink.boundingRect();
    const double scale = ScaleIn(name, room);
    // Names share a baseline as far as their tails allow. On a whole pixel it is sharp.
    const double wanted = std::round(room.height() / 2 - scale * name.letter.center().y());
    const double highest = std::ceil(-scale * ink.top());
    const double lowest = std::floor(room.height() - scale * ink.bottom());
    const double baseline = std::max(highest, std::min(wanted, lowest));
    return {scale, 0, 0, scale, room.width() / 2 - scale * ink.center().x(), baseline};
}

/// In one line, unless a long name would come out too small to read.
SetName Laid(const QString& text, const QFont& font, QSizeF room) {
    SetName oneLine = Set({text}, font);
    const QStringList halves = Halves(text, font);
    if (halves.isEmpty()) {
        return oneLine;
    }
    SetName twoLines = Set(halves, font);
    return ScaleIn(twoLines, room) > kBreakGain * ScaleIn(oneLine, room) ? twoLines : oneLine;
}

}  // namespace

void FontLabelItem::PaintLabel(QPainter& painter, const Label& label, QSize pixels) {
    QFont font = SceneAdaptor::Of(*this).Fonts().Font(label.Font());
    font.setPixelSize(kOutlineSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QString text = ToQString(label.Text());
    if (InkOf(text, font).boundingRect().isEmpty()) {
        return;
    }
    const SetName name = Laid(text, font, pixels);
    painter.setTransform(Fitted(name, pixels), /*combine=*/true);
    painter.setRenderHint(QPainter::Antialiasing);
    // A second coat strengthens the pixels that are only partly covered: with one, a hairline
    // fades into the dark button.
    const QColor colour = ToQColor(label.GetColour());
    painter.fillPath(name.ink, colour);
    painter.fillPath(name.ink, colour);
}

}  // namespace vorda
