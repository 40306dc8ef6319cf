#include "qt/items/PresetTileItem.h"

#include <algorithm>

#include <QQuickWindow>
#include <QSGImageNode>

#include "qt/adaptors/SceneAdaptor.h"

namespace vorda {

PresetTileItem::PresetTileItem() {
    setFlag(ItemHasContents);
    connect(this, &PresetTileItem::lookChanged, this, &PresetTileItem::Repaint);
}

void PresetTileItem::setNumber(int number) {
    SceneAdaptor& scene = SceneAdaptor::Of(*this);
    const QString suffix = QString::number(number);
    const std::array<const ObjectAdaptor*, PresetTileFace::kParts> objects{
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
    if (!painting_.HasNew()) {
        return old;
    }
    delete old;
    // Waits only if a worker is still at it, so no frame shows a face that is not the newest.
    const QImage face = painting_.Take();
    if (face.isNull()) {
        return nullptr;
    }
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(face));
    node->setOwnsTexture(true);
    node->setRect(boundingRect());
    return node;
}

void PresetTileItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        Repaint();
    }
}

void PresetTileItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        // A window that takes the item in makes its node anew.
        painted_.reset();
    }
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        Repaint();
    }
}

void PresetTileItem::Follow() {
    std::array<PresetTileFace::Part, PresetTileFace::kParts> shown;
    for (int which = 0; which < PresetTileFace::kParts; ++which) {
        shown[which] = Read(static_cast<PresetTileFace::Which>(which));
    }
    // Adaptors also say they changed when only what is reachable did.
    if (shown != shown_) {
        shown_ = std::move(shown);
        Repaint();
    }
}

PresetTileFace::Part PresetTileItem::Read(PresetTileFace::Which which) const {
    const ObjectAdaptor& object = *objects_[which];
    PresetTileFace::Part shown;
    // Its own flag: the objects are the button's children, so while the tile is in sight that is
    // whether they are on screen. The start view leaving and coming back costs no painting.
    if (!object.As<ScreenObject>().IsShown()) {
        return shown;
    }
    shown.shown = true;
    shown.colour = object.As<Graphic>().GetColour();
    if (which == PresetTileFace::kOutline || which == PresetTileFace::kIcon) {
        shown.picture = object.As<ImageObject>().GetPicture();
    } else {
        shown.text = ToQString(object.As<Label>().Text());
    }
    return shown;
}

void PresetTileItem::Repaint() {
    // Until it is in a window it knows neither its display's density nor its font.
    if (window() == nullptr) {
        return;
    }
    PresetTileFace face{
        .parts = shown_,
        .size = size(),
        .ratio = window()->effectiveDevicePixelRatio(),
        .unit = unit_,
        .sizeColour = sizeColour_,
        .family = SceneAdaptor::Of(*this).fontFamily(),
    };
    if (face == painted_) {
        return;
    }
    painted_ = face;
    painting_.Start([face = std::move(face)] { return face.Paint(); });
    update();
}

}  // namespace vorda
