#include "qt/items/PresetTileFace.h"

#include <algorithm>
#include <cmath>

#include <QGlyphRun>
#include <QTextLayout>

#include "qt/Conversions.h"
#include "qt/painting/PictureRendering.h"

namespace vorda {
namespace {

struct TextRow {
    double top;
    double pixelSize;
};

// The layout, in units of a screen 1080 wide, as the theme gives lengths.
constexpr double kOutlineTop = 34;
constexpr QSizeF kOutlineSize{250, 170};
constexpr double kIconSize = 38;
constexpr TextRow kNameRow{222, 32};
constexpr TextRow kSizeRow{268, 28};
/// Faded, like the icons of the size fields.
constexpr double kIconOpacity = 0.55;

/// Where Qt Quick's anchors put the middle of a length: past the half of an odd length, so that
/// the middles of two whole lengths lie a whole number of pixels apart.
double Middle(double length) {
    return static_cast<long long>(length) % 2 != 0 ? (length + 1) / 2 : length / 2;
}

}  // namespace

QImage PresetTileFace::Paint() const {
    QImage face((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (face.isNull()) {
        return {};
    }
    face.fill(Qt::transparent);
    QPainter painter(&face);
    PaintPictures(painter);
    painter.scale(ratio, ratio);
    PaintTexts(painter);
    return face;
}

int PresetTileFace::Dp(double length) const {
    return std::max(1, static_cast<int>(std::lround(length * unit)));
}

void PresetTileFace::PaintPictures(QPainter& painter) const {
    const QSizeF outlineSize(Dp(kOutlineSize.width()), Dp(kOutlineSize.height()));
    const QRectF outline(
        {Middle(size.width()) - Middle(outlineSize.width()), static_cast<double>(Dp(kOutlineTop))},
        outlineSize);
    const int icon = Dp(kIconSize);
    const QRectF iconArea(outline.topLeft() + QPointF(Middle(outline.width()) - Middle(icon),
                                                      Middle(outline.height()) - Middle(icon)),
                          QSizeF(icon, icon));
    // On the display's pixels one to one, as a picture item's.
    const auto draw = [&painter, this](const Part& part, const QRectF& area) {
        if (part.shown) {
            const QSize pixels = (area.size() * ratio).toSize();
            painter.drawImage(area.topLeft() * ratio,
                              RenderPictureImage(part.picture, pixels, ToQColor(part.colour)));
        }
    };
    draw(parts[kOutline], outline);
    painter.setOpacity(kIconOpacity);
    draw(parts[kIcon], iconArea);
    painter.setOpacity(1);
}

void PresetTileFace::PaintTexts(QPainter& painter) const {
    // Made here, on the painting's own thread, as fonts may be.
    QFont font;
    font.setFamily(family);
    const auto draw = [&](const Part& part, TextRow row, const QColor& colour) {
        if (!part.shown) {
            return;
        }
        font.setPixelSize(Dp(row.pixelSize));
        QTextLayout layout(part.text, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        painter.setPen(colour);
        const QPointF origin(Middle(size.width()) - Middle(line.naturalTextWidth()), Dp(row.top));
        // As glyph runs, which Qt Quick draws its texts by, so that every letter lands where a
        // text item's would, on a dense display too.
        for (const QGlyphRun& run : layout.glyphRuns()) {
            painter.drawGlyphRun(origin, run);
        }
    };
    draw(parts[kName], kNameRow, ToQColor(parts[kName].colour));
    draw(parts[kSize], kSizeRow, sizeColour);
}

}  // namespace vorda
