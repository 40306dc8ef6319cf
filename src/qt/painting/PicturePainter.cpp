#include "qt/painting/PicturePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/RowBands.h"

namespace vorda {
namespace {

/// A copy serves until it is this much larger than it is displayed, or smaller at all.
constexpr double kLargestExcess = 1.3;
/// A picture whose size has changed is likely to go on changing, so its new copy has room to grow.
constexpr double kHeadroom = 1.15;
/// What the copies of a resting picture may add to the memory that the picture takes.
constexpr double kRestingShare = 0.1;

QSizeF DisplayedSize(const Image& picture, const QTransform& toDevice) {
    return {picture.Width() * std::hypot(toDevice.m11(), toDevice.m12()),
            picture.Height() * std::hypot(toDevice.m21(), toDevice.m22())};
}

/// `wanted` in whole pixels, and nowhere larger than the picture.
QSize CopySize(const Image& picture, QSizeF wanted) {
    return wanted.boundedTo(QSizeF(picture.Width(), picture.Height())).toSize().expandedTo({1, 1});
}

/// Whether a transform keeps pixels whole: it only moves, mirrors or turns by quarters.
bool IsOneToOne(const QTransform& transform) {
    const auto isStep = [](double a, double b) {
        return qFuzzyIsNull(a * b) && std::abs(std::abs(a + b) - 1) < 1e-6;
    };
    return isStep(transform.m11(), transform.m12()) && isStep(transform.m21(), transform.m22());
}

QTransform Rounded(const QTransform& transform) {
    return {std::round(transform.m11()), std::round(transform.m12()), std::round(transform.m21()),
            std::round(transform.m22()), std::round(transform.dx()),  std::round(transform.dy())};
}

/// Draws the part of `image` that `toLayer` puts inside `box`. A clip would leave ragged edges.
void DrawWithin(QPainter& painter, const QImage& image, const QTransform& toLayer,
                const QRectF& box) {
    QRectF part = toLayer.inverted().mapRect(box).intersected(image.rect());
    painter.save();
    painter.setTransform(toLayer, /*combine=*/true);
    if (IsOneToOne(painter.transform())) {
        // On whole pixels, an image at its own size is copied instead of blurred.
        part = part.toRect();
        painter.setTransform(Rounded(painter.transform()));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    if (!part.isEmpty()) {
        painter.drawImage(part, image, part);
    }
    painter.restore();
}

}  // namespace

void PicturePainter::Paint(QPainter& painter) {
    const auto* picture = std::get_if<PixelPicture>(&slot_.iimg.GetPicture());
    if (picture == nullptr) {
        return;
    }
    if (std::exchange(picture_, *picture) != *picture) {
        reduced_ = {};
    }
    const QTransform placement = Placement();
    RefreshReduced(DisplayedSize(*picture_, placement * painter.transform()));
    const QTransform toPicture =
        QTransform::fromScale(static_cast<double>(picture_->Width()) / reduced_.width(),
                              static_cast<double>(picture_->Height()) / reduced_.height());
    DrawWithin(painter, Adjusted(), toPicture * placement, Bounds());
}

void PicturePainter::Rest() {
    const auto copies = static_cast<double>(reduced_.sizeInBytes() + adjusted_.sizeInBytes());
    if (picture_ && copies > kRestingShare * static_cast<double>(picture_->Pixels().size_bytes())) {
        reduced_ = {};
        adjusted_ = {};
    }
}

QTransform PicturePainter::Placement() const {
    const double width = picture_->Width();
    const double height = picture_->Height();
    const Vec2 covered = slot_.rt.Size() + slot_.rt_img.Size();
    const double scale = std::max(covered.x / width, covered.y / height);
    const Vec2 mirror = slot_.iimg.GetMaterial().textureScale;
    const Vec2 centre = slot_.mio.Position();
    return QTransform::fromTranslate(-width / 2, -height / 2) *
           QTransform(scale * mirror.x, 0, 0, scale * mirror.y, centre.x, -centre.y);
}

void PicturePainter::RefreshReduced(QSizeF displayed) {
    const QSize least = CopySize(*picture_, displayed);
    const QSize most = CopySize(*picture_, displayed * kLargestExcess);
    if (reduced_.size().expandedTo(least).boundedTo(most) == reduced_.size()) {
        return;
    }
    const QSize size = reduced_.isNull() ? least : CopySize(*picture_, displayed * kHeadroom);
    reduced_ = ViewOf(*picture_).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    adjusted_ = {};
}

const QImage& PicturePainter::Adjusted() {
    const ColourAdjustment adjustment(slot_.iimg.GetMaterial());
    if (adjustment.IsNeutral()) {
        adjusted_ = {};
        return reduced_;
    }
    if (adjusted_.isNull()) {
        adjusted_ = QImage(reduced_.size(), kPixelFormat);
    } else if (adjustment == adjustment_) {
        return adjusted_;
    }
    adjustment_ = adjustment;
    const auto* source = reinterpret_cast<const Pixel*>(reduced_.constBits());
    auto* target = reinterpret_cast<Pixel*>(adjusted_.bits());
    ForEachRowBand({reduced_.width(), reduced_.height()}, [&](int firstRow, int endRow) {
        const int width = reduced_.width();
        adjustment.Apply({source + firstRow * width, source + endRow * width},
                         {target + firstRow * width, target + endRow * width});
    });
    return adjusted_;
}

}  // namespace vorda
