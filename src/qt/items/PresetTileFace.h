#pragma once

#include <array>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include "platform/Colour.h"
#include "platform/Picture.h"

namespace vorda {

/// All that a preset tile's face is painted from, as values, so that any thread may paint it: the
/// outline of the preset's shape with its icon in the middle, and below them its name and size.
struct PresetTileFace {
    /// What one of the four objects shows.
    struct Part {
        bool shown = false;
        Colour colour;
        Picture picture;
        QString text;

        friend bool operator==(const Part&, const Part&) = default;
    };
    enum Which { kOutline, kIcon, kName, kSize, kParts };

    std::array<Part, kParts> parts;
    QSizeF size;
    /// Display pixels to a window pixel.
    double ratio = 1;
    /// The window pixels of a unit of the layout, by which the theme rounds its lengths.
    double unit = 1;
    /// The size's own colour, whatever its object's is.
    QColor sizeColour;
    /// The interface font's family.
    QString family;

    /// Empty when there is nothing to paint on.
    QImage Paint() const;

    friend bool operator==(const PresetTileFace&, const PresetTileFace&) = default;

private:
    /// A length of the layout in whole window pixels, rounded as the theme rounds it.
    int Dp(double length) const;
    /// The painter counts in display pixels.
    void PaintPictures(QPainter& painter) const;
    /// The painter counts in window pixels.
    void PaintTexts(QPainter& painter) const;
};

}  // namespace vorda
