#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include "platform/objects/Label.h"

namespace vorda {

/// Text is set once at this font size, unhinted, and scaled from there. That is why it breaks and
/// looks the same at every size, in the window and in the saved picture.
inline constexpr int kEm = 256;

/// A bold text is this much wider, which makes room for its thicker strokes.
inline constexpr double kBoldWidening = 1.04;

/// One glyph of a font, around its origin on the baseline. The fonts come in one face each, and Qt
/// emboldens and slants only some of them, so bold and italic are made here from the outline.
class Glyph {
public:
    /// A `coloured` glyph is a picture, as an emoji is.
    Glyph(const QRawFont& font, quint32 index, FontStyle style, bool coloured);

    /// All that `Paint` may touch.
    const QRectF& Ink() const { return ink_; }
    /// A picture keeps its own colours.
    void Paint(QPainter& painter, const QBrush& brush);

private:
    void PaintPicture(QPainter& painter);

    QRawFont font_;
    quint32 index_;
    bool coloured_;
    QRectF ink_;
    QPainterPath outline_;
    QPainterPath thickening_;
    QImage picture_;
    int pictureReduction_ = 0;
};

}  // namespace vorda
