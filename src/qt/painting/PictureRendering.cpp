#include "qt/painting/PictureRendering.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include "art/Stickers.h"
#include "qt/Conversions.h"

namespace vorda {
namespace {

/// A visitor with one way of rendering for each kind of picture.
struct Renderer {
    QSize size;
    QColor tint;

    QPixmap operator()(NoPicture /*none*/) const { return {}; }

    QPixmap operator()(IconPicture icon) const {
        const QString name = ToQString(icon.name);
        return Kept("icon " + name, [&](QPainter& painter) {
            QSvgRenderer(":/interface/icons/" + name + ".svg").render(&painter);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(QRect({}, size), tint);
        });
    }

    QPixmap operator()(OutlinePicture outline) const {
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

    QPixmap operator()(StickerPicture sticker) const {
        return Kept(QString("sticker %1").arg(sticker.number), [&](QPainter& painter) {
            art::PaintSticker(painter, sticker.number, QRect({}, size), tint);
        });
    }

    /// Fills the size and keeps its proportions. It takes no tint.
    QPixmap operator()(const PixelPicture& pixels) const {
        const QImage scaled =
            ViewOf(*pixels).scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QSize excess = scaled.size() - size;
        return QPixmap::fromImage(scaled.copy({{excess.width() / 2, excess.height() / 2}, size}));
    }

    QPixmap Painted(const std::function<void(QPainter&)>& paint) const {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
        return pixmap;
    }

    QPixmap Kept(const QString& name, const std::function<void(QPainter&)>& paint) const {
        const QString key =
            QString("%1 %2x%3 %4").arg(name).arg(size.width()).arg(size.height()).arg(tint.rgba());
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = Painted(paint);
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }
};

}  // namespace

QPixmap RenderPicture(const Picture& picture, QSize size, const QColor& tint) {
    if (size.isEmpty() || tint.alpha() == 0) {
        return {};
    }
    return std::visit(Renderer{size, tint}, picture);
}

}  // namespace vorda
