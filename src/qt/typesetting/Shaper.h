#pragma once

#include <list>
#include <map>
#include <vector>

#include <QFont>

#include "platform/Interface.h"
#include "qt/typesetting/Glyph.h"

namespace vorda {

/// A piece of text on one line, whose baseline starts at the origin and runs to the right.
struct ShapedText {
    struct PlacedGlyph {
        Glyph* glyph;
        QPointF position;
    };

    std::vector<PlacedGlyph> glyphs;
    double width = 0;
};

/// Turns text into the glyphs of one font and style, at the size `kEm`. What the font lacks comes
/// from a fallback font. The glyphs live as long as the shaper.
class Shaper : public Interface {
public:
    Shaper(const QFont& font, FontStyle style);

    /// `direction` is that of the paragraph from which the text is taken.
    ShapedText Shape(const QString& text, Qt::LayoutDirection direction = Qt::LeftToRight);

    /// The font's own distance from one baseline to the next.
    double LineHeight() const;
    double CapitalHeight() const;

private:
    /// The glyphs met so far of the font itself, or of one of its fallbacks.
    struct Face {
        QRawFont font;
        bool coloured;
        std::map<quint32, Glyph> glyphs{};
    };

    Face& FaceOf(const QRawFont& font);

    QFont font_;
    FontStyle style_;
    std::list<Face> faces_;
};

}  // namespace vorda
