#include "qt/items/FontLabelItem.h"

#include <QPainter>
#include <QPainterPath>

#include "qt/adaptors/SceneAdaptor.h"

namespace vorda {
namespace {

/// Large enough that rounding to pixels moves no letter.
constexpr int kOutlineSize = 200;
/// The share of the item's height that a font's middling letter takes, where there is room.
constexpr double kLetterShare = 0.4;

QPainterPath InkOf(const QString& text, const QFont& font) {
    QPainterPath ink;
    ink.addText(0, 0, font, text);
    ink.setFillRule(Qt::WindingFill);
    return ink;
}

/// Between a capital and a small letter, so that neither a script nor a face of capitals stands
/// out.
double LetterHeight(const QFont& font) {
    return (InkOf("E", font).boundingRect().height() + InkOf("n", font).boundingRect().height()) /
           2;
}

}  // namespace

void FontLabelItem::PaintLabel(QPainter& painter, const Label& label, QSize pixels) {
    QFont font = SceneAdaptor::Of(*this).Fonts().Font(label.Font());
    font.setPixelSize(kOutlineSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QPainterPath ink = InkOf(ToQString(label.Text()), font);
    const QRectF bounds = ink.boundingRect();
    if (bounds.isEmpty()) {
        return;
    }
    const double scale =
        std::min({pixels.width() / bounds.width(), pixels.height() / bounds.height(),
                  kLetterShare * pixels.height() / LetterHeight(font)});
    // On a whole pixel, the baseline is sharp.
    const double baseline = std::round(pixels.height() / 2.0 - scale * bounds.center().y());
    painter.translate(pixels.width() / 2.0 - scale * bounds.center().x(), baseline);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ink, ToQColor(label.GetColour()));
}

}  // namespace vorda
