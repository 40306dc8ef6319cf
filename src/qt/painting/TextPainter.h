#pragma once

#include <map>
#include <optional>

#include "qt/painting/ContentPainter.h"
#include "qt/typesetting/MeasuredText.h"

namespace vorda {

/// A text, wrapped at its box's width and centred on its height, which never cuts it off. Each
/// stage of the work is kept until what it depends on changes, and a line is not shaped until it
/// comes into view.
class TextPainter : public ContentPainter {
public:
    TextPainter(const LayerSlot& slot, FontLibrary& fonts)
        : label_(slot.txt), box_(slot.rt), fonts_(fonts) {}

    QRectF Bounds() override;
    void Paint(QPainter& painter) override;

private:
    void Typeset();
    const ShapedText& Shaped(const MeasuredText::Line& line);
    void PaintLine(QPainter& painter, std::size_t index, const QTransform& toPixels,
                   const QRectF& seen);

    /// The layer's units for each of the typesetting's, in which all that follows is measured.
    double Scale() const;
    double Pitch() const { return lineHeight_ * label_.LineSpacing(); }
    double Baseline(std::size_t line) const;
    double LeftEnd(double lineWidth) const;
    QRectF Reach() const;

    const Label& label_;
    const RectObject& box_;
    FontLibrary& fonts_;

    std::optional<Shaper> shaper_;
    int font_ = 0;
    FontStyle style_;
    double lineHeight_ = 0;
    double capitalHeight_ = 0;

    std::optional<MeasuredText> measured_;
    std::string text_;
    int spacing_ = 0;

    std::vector<MeasuredText::Line> lines_;
    double width_ = 0;
    std::map<std::pair<QStringView, Qt::LayoutDirection>, ShapedText> shapedLines_;
};

}  // namespace vorda
