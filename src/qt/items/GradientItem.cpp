/*
 * Fills a rounded rectangle with a smoothly stretched pixel picture, and draws nothing for other
 * kinds of picture.
 */
#include "qt/items/GradientItem.h"

#include <QPainter>

#include "qt/Conversions.h"

namespace vorda {

void GradientItem::paint(QPainter* painter) {
    const auto* stops = std::get_if<PixelPicture>(&GetPicture());
    if (stops == nullptr) {
        return;
    }
    const QImage image = ViewOf(**stops);
    QBrush gradient(image);
    // The shift puts the first pixel's centre at 0, and the scale puts the last one's on the far
    // edge: 3 pixels across a width of 100 have their centres at 0, 50 and 100. The max avoids
    // dividing by zero for a single pixel.
    gradient.setTransform(QTransform::fromScale(width() / std::max(1, image.width() - 1),
                                                height() / std::max(1, image.height() - 1))
                              .translate(-0.5, -0.5));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(boundingRect(), radius_, radius_);
}

}  // namespace vorda
