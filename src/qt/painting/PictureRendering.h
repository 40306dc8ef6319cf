#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

#include "platform/Picture.h"

namespace vorda {

/// A picture of the interface at `size` pixels, painted anew. Safe on any thread.
QImage RenderPictureImage(const Picture& picture, QSize size, const QColor& tint);

/// The same picture for the frame thread. Icons and stickers are made once and kept.
QPixmap RenderPicture(const Picture& picture, QSize size, const QColor& tint);

}  // namespace vorda
