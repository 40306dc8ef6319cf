#pragma once

#include <string_view>

#include <QColor>
#include <QImage>
#include <QTransform>

#include "platform/Colour.h"
#include "platform/Image.h"

namespace vorda {

/// The Qt format whose pixels are `Pixel`s.
inline constexpr QImage::Format kPixelFormat = QImage::Format_ARGB32_Premultiplied;

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(const Colour& colour) {
    return {ToByte(colour.red), ToByte(colour.green), ToByte(colour.blue), ToByte(colour.alpha)};
}

/// The same transform between coordinates whose y points down, as Qt's does.
inline QTransform ToQTransform(const Affine& affine) {
    return {affine.xAxis.x, -affine.xAxis.y, -affine.yAxis.x,
            affine.yAxis.y, affine.origin.x, -affine.origin.y};
}

/// A rectangle of `size` around the origin.
inline QRectF CentredRect(Vec2 size) {
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

/// Shares the pixels, so it must not outlive `image`.
inline QImage ViewOf(const Image& image, QImage::Format format = kPixelFormat) {
    return {reinterpret_cast<const uchar*>(image.Pixels().data()), image.Width(), image.Height(),
            format};
}

/// Painting on it paints on `image`, which it must not outlive.
inline QImage WritableViewOf(Image& image) {
    return {reinterpret_cast<uchar*>(image.Pixels().data()), image.Width(), image.Height(),
            kPixelFormat};
}

inline QImage TransparentImage(QSize size) {
    QImage image(size, kPixelFormat);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace vorda
