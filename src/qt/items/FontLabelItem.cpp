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

/// Brings `ink`, whose letters are like `letter`, to the middle of `room`.
QTransform Fitted(const QRectF& ink, const QRectF& letter, QSizeF room) {
    // The width counts too, or a narrow face would be too small to read.
    const double apparentSize = std::cbrt(letter.height() * letter.height() * letter.width());
    const double scale = std::min({kLetterShare * room.height() / apparentSize,
                                   room.width() / ink.width(), (room.height() - 1) / ink.height()});
    // Names share a baseline as far as their tails allow. On a whole pixel it is sharp.
    const double wanted = std::round(room.height() / 2 - scale * letter.center().y());
    const double highest = std::ceil(-scale * ink.top());
    const double lowest = std::floor(room.height() - scale * ink.bottom());
    const double baseline = std::max(highest, std::min(wanted, lowest));
    return {scale, 0, 0, scale, room.width() / 2 - scale * ink.center().x(), baseline};
}

}  // namespace

void FontLabelItem::PaintLabel(QPainter& painter, const Label& label, QSize pixels) {
    QFont font = SceneAdaptor::Of(*this).Fonts().Font(label.Font());
    font.setPixelSize(kOutlineSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QString text = ToQString(label.Text());
    const QPainterPath ink = InkOf(text, font);
    const QRectF bounds = ink.boundingRect();
    if (bounds.isEmpty()) {
        return;
    }
    const QRectF letter = MiddlingLetter(font, bounds.width() / static_cast<double>(text.size()));
    painter.setTransform(Fitted(bounds, letter, pixels), /*combine=*/true);
    painter.setRenderHint(QPainter::Antialiasing);
    // A second coat strengthens the pixels that are only partly covered: with one, a hairline
    // fades into the dark button.
    const QColor colour = ToQColor(label.GetColour());
    painter.fillPath(ink, colour);
    painter.fillPath(ink, colour);
}

}  // namespace vorda
