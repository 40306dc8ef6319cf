#pragma once

#include <functional>

#include <QImage>

namespace vorda {

/// The box around the pixels whose colour passes `test`.
inline QRect BoxOf(const QImage& picture, const std::function<bool(QColor)>& test) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (test(picture.pixelColor(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

}  // namespace vorda
