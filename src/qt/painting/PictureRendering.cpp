#include "qt/painting/PictureRendering.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include "art/Stickers.h"
#include "qt/Conversions.h"

namespace vorda {
namespace {

/// A visitor with one way of painting for each kind of picture. It touches nothing shared but
/// what is itself safe across threads: the resources, the sticker catalogue and the pictures.
struct Renderer {
    QSize size;
    QColor tint;

    QImage operator()(NoPicture /*none*/) const { return {}; }

    QImage operator()(IconPicture icon) const {
        return Painted([&](QPainter& painter) {
            QSvgRenderer(":/interface/icons/" + ToQString(icon.name) + ".svg").render(&painter);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(QRect({}, size), tint);
        });
    }

    QImage operator()(OutlinePicture outline) const {
        return Painted([&](QPainter& painter) {
            const int stroke = std::max(1, qRound(size.height() / 40.0));
            const QSize shape = QSize(outline.proportions.width, outline.proportions.height)
                                    .scaled(size, Qt::KeepAspectRatio);
            const QSize margins = size - shape;
            const QRectF outer(QPoint(margins.width() / 2, margins.height() / 2), shape);
            const double inset = stroke / 2.0;
            painter.setPen(QPen(tint, stroke));
            painter.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), 2.5 * stroke,
                                    2.5 * stroke);
        });
    }

    QImage operator()(StickerPicture sticker) const {
        return Painted([&](QPainter& painter) {
            art::PaintSticker(painter, sticker.number, QRect({}, size), tint);
        });
    }

    /// Fills the size and keeps its proportions. It takes no tint.
    QImage operator()(const PixelPicture& pixels) const {
        const QImage scaled =
            ViewOf(*pixels).scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QSize excess = scaled.size() - size;
        return scaled.copy({{excess.width() / 2, excess.height() / 2}, size});
    }

    QImage Painted(const std::function<void(QPainter&)>& paint) const {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
        return image;
    }
};

/// The name under which a picture is kept, or none for one that is not worth keeping.
QString KeptName(const Picture& picture) {
    if (const auto* icon = std::get_if<IconPicture>(&picture)) {
        return "icon " + ToQString(icon->name);
    }
    if (const auto* sticker = std::get_if<StickerPicture>(&picture)) {
        return QString("sticker %1").arg(sticker->number);
    }
    return {};
}

/// A painted picture keeps its alpha channel even where it is opaque all over. A photo may lose
/// it, which draws it faster.
QPixmap ToPixmap(const Picture& picture, QImage image) {
    return QPixmap::fromImage(std::move(image), std::holds_alternative<PixelPicture>(picture)
                                                    ? Qt::AutoColor
                                                    : Qt::NoOpaqueDetection);
}

}  // namespace

QImage RenderPictureImage(const Picture& picture, QSize size, const QColor& tint) {
    if (size.isEmpty() || tint.alpha() == 0) {
        return {};
    }
    return std::visit(Renderer{size, tint}, picture);
}

QPixmap RenderPicture(const Picture& picture, QSize size, const QColor& tint) {
    const QString name = KeptName(picture);
    if (name.isEmpty()) {
        return ToPixmap(picture, RenderPictureImage(picture, size, tint));
    }
    const QString key =
        QString("%1 %2x%3 %4").arg(name).arg(size.width()).arg(size.height()).arg(tint.rgba());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = ToPixmap(picture, RenderPictureImage(picture, size, tint));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

}  // namespace vorda
