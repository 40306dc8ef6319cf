#include "qt/items/PresetTileItem.h"

#include <algorithm>
#include <cmath>

#include <QGlyphRun>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTextLayout>

#include "qt/adaptors/SceneAdaptor.h"
#include "qt/painting/PictureRendering.h"

namespace vorda {
namespace {

struct TextRow {
    double top;
    double pixelSize;
};

// The layout, in units of a screen 1080 wide, as the theme gives lengths.
constexpr double kOutlineTop = 34;
constexpr QSizeF kOutlineSize{250, 170};
constexpr double kIconSize = 38;
constexpr TextRow kNameRow{222, 32};
constexpr TextRow kSizeRow{268, 28};
/// Faded, like the icons of the size fields.
constexpr double kIconOpacity = 0.55;

/// Where Qt Quick's anchors put the middle of a length: past the half of an odd length, so that
/// the middles of two whole lengths lie a whole number of pixels apart.
double Middle(double length) {
    return static_cast<long long>(length) % 2 != 0 ? (length + 1) / 2 : length / 2;
}

}  // namespace

PresetTileItem::PresetTileItem() {
    setFlag(ItemHasContents);
    connect(this, &PresetTileItem::lookChanged, this, [this] { update(); });
}

void PresetTileItem::setNumber(int number) {
    SceneAdaptor& scene = SceneAdaptor::Of(*this);
    const QString suffix = QString::number(number);
    const std::array<const ObjectAdaptor*, kParts> objects{
        scene.image("ar_" + suffix), scene.image("aric_" + suffix), scene.label("ar" + suffix),
        scene.label("arSize_" + suffix)};
    if (std::ranges::find(objects, nullptr) != objects.end()) {
        return;
    }
    for (const ObjectAdaptor* object : objects_) {
        if (object != nullptr) {
            disconnect(object, nullptr, this, nullptr);
        }
    }
    number_ = number;
    objects_ = objects;
    for (const ObjectAdaptor* object : objects_) {
        connect(object, &ObjectAdaptor::changed, this, &PresetTileItem::Follow);
    }
    Follow();
    Q_EMIT numberChanged();
}

QSGNode* PresetTileItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    // Qt Quick asks only after update(), so the face is always painted anew.
    delete old;
    const double ratio = window()->effectiveDevicePixelRatio();
    QImage face((size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (face.isNull()) {
        return nullptr;
    }
    face.fill(Qt::transparent);
    QPainter painter(&face);
    PaintPictures(painter, ratio);
    painter.scale(ratio, ratio);
    PaintTexts(painter);
    painter.end();

    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(face));
    node->setOwnsTexture(true);
    node->setRect(boundingRect());
    return node;
}

void PresetTileItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void PresetTileItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged) {
        update();
    }
}

void PresetTileItem::Follow() {
    std::array<Shown, kParts> shown;
    for (int part = 0; part < kParts; ++part) {
        shown[part] = Read(static_cast<Part>(part));
    }
    // Adaptors also say they changed when only what is reachable did.
    if (shown != shown_) {
        shown_ = std::move(shown);
        update();
    }
}

PresetTileItem::Shown PresetTileItem::Read(Part part) const {
    const ObjectAdaptor& object = *objects_[part];
    Shown shown;
    // Its own flag: the objects are the button's children, so while the tile is in sight that is
    // whether they are on screen. The start view leaving and coming back costs no painting.
    if (!object.As<ScreenObject>().IsShown()) {
        return shown;
    }
    shown.shown = true;
    shown.colour = object.As<Graphic>().GetColour();
    if (part == kOutline || part == kIcon) {
        shown.picture = object.As<ImageObject>().GetPicture();
    } else {
        shown.text = ToQString(object.As<Label>().Text());
    }
    return shown;
}

int PresetTileItem::Dp(double length) const {
    return std::max(1, static_cast<int>(std::lround(length * unit_)));
}

void PresetTileItem::PaintPictures(QPainter& painter, double ratio) const {
    const QSizeF outlineSize(Dp(kOutlineSize.width()), Dp(kOutlineSize.height()));
    const QRectF outline(
        {Middle(width()) - Middle(outlineSize.width()), static_cast<double>(Dp(kOutlineTop))},
        outlineSize);
    const int icon = Dp(kIconSize);
    const QRectF iconArea(outline.topLeft() + QPointF(Middle(outline.width()) - Middle(icon),
                                                      Middle(outline.height()) - Middle(icon)),
                          QSizeF(icon, icon));
    // On the display's pixels one to one, as a picture item's.
    const auto draw = [&painter, ratio](const Shown& shown, const QRectF& area) {
        if (shown.shown) {
            const QSize pixels = (area.size() * ratio).toSize();
            painter.drawPixmap(area.topLeft() * ratio,
                               RenderPicture(shown.picture, pixels, ToQColor(shown.colour)));
        }
    };
    draw(shown_[kOutline], outline);
    painter.setOpacity(kIconOpacity);
    draw(shown_[kIcon], iconArea);
    painter.setOpacity(1);
}

void PresetTileItem::PaintTexts(QPainter& painter) const {
    QFont font;
    font.setFamily(SceneAdaptor::Of(*this).fontFamily());
    const auto draw = [&](const Shown& shown, TextRow row, const QColor& colour) {
        if (!shown.shown) {
            return;
        }
        font.setPixelSize(Dp(row.pixelSize));
        QTextLayout layout(shown.text, font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        painter.setPen(colour);
        const QPointF origin(Middle(width()) - Middle(line.naturalTextWidth()), Dp(row.top));
        // As glyph runs, which Qt Quick draws its texts by, so that every letter lands where a
        // text item's would, on a dense display too.
        for (const QGlyphRun& run : layout.glyphRuns()) {
            painter.drawGlyphRun(origin, run);
        }
    };
    draw(shown_[kName], kNameRow, ToQColor(shown_[kName].colour));
    draw(shown_[kSize], kSizeRow, sizeColour_);
}

}  // namespace vorda
