/*
 * Lays out a label's text in its box and paints the glyphs that come into view. Bounds and
 * painting both bring the layout up to date first, then work in typesetting units around the box's
 * centre, which one scale turns into the layer's. The layout runs from font to measured text to
 * wrapped lines to shaped glyphs, and a change at one stage discards the stages after it.
 */
#include "qt/painting/TextPainter.h"

#include <algorithm>

#include "qt/Conversions.h"

namespace vorda {
namespace {

constexpr double kUnitsPerFontSize = 3;
/// A letter may take another form on its line than it had when it was measured.
constexpr double kSlack = 0.25 * kEm;

}  // namespace

QRectF TextPainter::Bounds() {
    Typeset();
    const QRectF reach = Reach();
    // A character that is wider than the box stands out of it by at most its own width.
    const double side = width_ / 2 + std::max(reach.right(), -reach.left());
    // Taken from the measured reach and not from glyphs, so asking for the bounds shapes no line.
    const QRectF ink(QPointF(-side, Baseline(0) + reach.top()),
                     QPointF(side, Baseline(lines_.size() - 1) + reach.bottom()));
    return QTransform::fromScale(Scale(), Scale()).mapRect(ink);
}

void TextPainter::Paint(QPainter& painter) {
    Typeset();
    painter.save();
    painter.scale(Scale(), Scale());
    const QTransform toPixels = painter.transform();
    const QRectF seen = toPixels.inverted().mapRect(QRectF(painter.viewport()));
    const QRectF reach = Reach();
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const double baseline = Baseline(index);
        if (baseline + reach.bottom() > seen.top() && baseline + reach.top() < seen.bottom()) {
            PaintLine(painter, index, toPixels, seen);
        }
    }
    painter.restore();
}

void TextPainter::Typeset() {
    if (!shaper_ || font_ != label_.Font() || style_ != label_.Style()) {
        font_ = label_.Font();
        style_ = label_.Style();
        // The measurements came from the old shaper, so they must go even if the text stays the
        // same.
        measured_.reset();
        shaper_.emplace(fonts_.Font(font_), style_);
        lineHeight_ = shaper_->LineHeight();
        capitalHeight_ = shaper_->CapitalHeight();
    }
    if (!measured_ || text_ != label_.Text() || spacing_ != label_.LetterSpacing()) {
        text_ = label_.Text();
        spacing_ = label_.LetterSpacing();
        lines_.clear();
        measured_.emplace(ToQString(text_), spacing_, *shaper_);
    }
    // A new font size only changes the box's width in typesetting units: twice the size halves it,
    // so the text is wrapped again but not measured again.
    if (const double width = box_.Size().x / Scale(); lines_.empty() || width_ != width) {
        width_ = width;
        shapedLines_.clear();
        lines_ = measured_->Wrap(width);
    }
}

const ShapedText& TextPainter::Shaped(const MeasuredText::Line& line) {
    // Lines with equal text and direction share one entry.
    const auto [entry, isNew] = shapedLines_.try_emplace({line.text, line.direction});
    if (isNew) {
        entry->second = shaper_->Shape(line.text.toString(), line.direction);
    }
    return entry->second;
}

void TextPainter::PaintLine(QPainter& painter, std::size_t index, const QTransform& toPixels,
                            const QRectF& seen) {
    const ShapedText& line = Shaped(lines_[index]);
    const QPointF origin(LeftEnd(line.width), Baseline(index));
    const QBrush brush(ToQColor(label_.GetColour()));
    for (const auto& [glyph, position] : line.glyphs) {
        const QPointF place = origin + position;
        if (seen.intersects(glyph->Ink().translated(place))) {
            // This replaces the last glyph's transform instead of adding to it, hence the factor
            // `toPixels`; the caller's restore undoes the final one.
            painter.setTransform(QTransform::fromTranslate(place.x(), place.y()) * toPixels);
            glyph->Paint(painter, brush);
        }
    }
}

double TextPainter::Scale() const {
    return label_.FontSize() * kUnitsPerFontSize / kEm;
}

/// Centres the capitals and not the font's ascent and descent, which are often far off its letters.
double TextPainter::Baseline(std::size_t line) const {
    // With two lines this is 0.5, so they lie half a pitch above and below the centre, before both
    // are lowered by half a capital's height.
    const double middleLine = static_cast<double>(lines_.size() - 1) / 2;
    return (static_cast<double>(line) - middleLine) * Pitch() + capitalHeight_ / 2;
}

double TextPainter::LeftEnd(double lineWidth) const {
    switch (label_.Alignment()) {
        case TextAnchor::MiddleLeft:
            return -width_ / 2;
        case TextAnchor::MiddleRight:
            return width_ / 2 - lineWidth;
        case TextAnchor::MiddleCenter:
            break;
    }
    return -lineWidth / 2;
}

QRectF TextPainter::Reach() const {
    return measured_->Reach().adjusted(-kSlack, -kSlack, kSlack, kSlack);
}

}  // namespace vorda
