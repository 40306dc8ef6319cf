#pragma once

#include <QColor>
#include <QPixmap>

#include "platform/Picture.h"

namespace vorda {

/// A picture of the interface at `size` pixels. Icons and stickers are made once and kept.
QPixmap RenderPicture(const Picture& picture, QSize size, const QColor& tint);

}  // namespace vorda
