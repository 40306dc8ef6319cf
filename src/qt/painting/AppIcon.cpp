/*
 * Renders a named SVG resource onto a clear square image, stretched to fill it whatever its own
 * size.
 */
#include "qt/painting/AppIcon.h"

#include <QPainter>
#include <QSvgRenderer>

#include "qt/Conversions.h"

namespace vorda {

QImage RenderAppIcon(std::string_view name, int side) {
    QImage icon = TransparentImage({side, side});
    QPainter painter(&icon);
    QSvgRenderer(":/interface/" + ToQString(name) + ".svg").render(&painter);
    return icon;
}

}  // namespace vorda
