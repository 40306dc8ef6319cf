/*
 * Holds one glyph either as an outline or as a picture, and paints it in the painter's current
 * transform. The constructor decides which, and works out the ink in both cases. A picture is made
 * only when first painted, and again when the scale calls for another size, so painting changes
 * the object.
 */
#include "qt/typesetting/Glyph.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vorda {
namespace {

constexpr double kBoldStroke = kEm / 28.0;
constexpr double kItalicSlope = 0.22;
/// Letters lean about this height, so that a slanted line stays where the upright one was.
constexpr double kItalicPivot = 0.3 * kEm;

// Heights above the baseline are negative here. With the slope 0.22, a point at -76.8 stays in
// place, and one on the baseline moves 16.9 to the left.
QTransform Styling(FontStyle style) {
    const double slope = style.italic ? kItalicSlope : 0;
    return {style.bold ? kBoldWidening : 1, 0, -slope, 1, -slope * kItalicPivot, 0};
}

QPainterPath StrokeAround(const QPainterPath& outline) {
    QPainterPathStroker stroker;
    stroker.setWidth(kBoldStroke);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(1);
    return stroker.createStroke(outline);
}

}  // namespace

Glyph::Glyph(const QRawFont& font, quint32 index, FontStyle style, bool coloured)
    : font_(font), index_(index), coloured_(coloured) {
    if (coloured) {
        ink_ = font.boundingRect(index);
        return;
    }
    outline_ = Styling(style).map(font.pathForGlyph(index));
    // Contours that overlap stay filled, where the default rule would leave holes.
    outline_.setFillRule(Qt::WindingFill);
    if (style.bold) {
        thickening_ = StrokeAround(outline_);
    }
    ink_ = outline_.controlPointRect() | thickening_.controlPointRect();
}

void Glyph::Paint(QPainter& painter, const QBrush& brush) {
    if (coloured_) {
        PaintPicture(painter);
    } else {
        painter.fillPath(outline_, brush);
        painter.fillPath(thickening_, brush);
    }
}

void Glyph::PaintPicture(QPainter& painter) {
    // The painter blends only four pixels, so it is given a copy near the size that it draws.
    const double scale = std::sqrt(std::abs(painter.transform().determinant()));
    // A power of two from 1 to 64. At a scale of 0.3, 1 / 0.3 is 3.3, which gives 2, so the
    // picture is halved. The upper bound also covers a scale of zero.
    const auto reduction = static_cast<int>(
        std::bit_floor(static_cast<unsigned>(std::clamp(1 / scale, 1.0, kEm / 4.0))));
    // The member starts at 0, which is never a reduction, so the first painting makes the picture.
    if (std::exchange(pictureReduction_, reduction) != reduction) {
        const QImage whole = font_.alphaMapForGlyph(index_);
        picture_ =
            whole.scaled(whole.size() / reduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(ink_, picture_);
}

}  // namespace vorda
