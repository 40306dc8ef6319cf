#pragma once

#include <array>
#include <optional>

#include <QColor>
#include <QQuickItem>

#include "qt/adaptors/ObjectAdaptor.h"
#include "qt/items/PresetTileFace.h"
#include "qt/painting/PooledPainting.h"

namespace vorda {

/// The face of a canvas preset's tile, drawn as one picture: the outline of the preset's shape with
/// its icon in the middle, and below them its name and its size, each following its screen object
/// (`ar_N`, `aric_N`, `arN`, `arSize_N`). It draws anew only when one of those changes what it
/// shows, so that the hover and press of the button under it cost it nothing.
///
/// It paints off the frame thread from the moment it knows what it shows, so that the picture is
/// mostly ready when the scene graph asks for it, and hands it over as it is.
class PresetTileItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged REQUIRED)
    /// The window pixels of a unit of the layout, by which the theme rounds its lengths.
    Q_PROPERTY(double unit MEMBER unit_ NOTIFY lookChanged)
    /// The size's own colour, whatever its object's is.
    Q_PROPERTY(QColor sizeColour MEMBER sizeColour_ NOTIFY lookChanged)

public:
    PresetTileItem();

    int number() const { return number_; }
    void setNumber(int number);

Q_SIGNALS:
    void numberChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Follow();
    PresetTileFace::Part Read(PresetTileFace::Which which) const;
    /// Starts painting the face if it shows something new.
    void Repaint();

    int number_ = 0;
    double unit_ = 1;
    QColor sizeColour_ = Qt::white;
    std::array<const ObjectAdaptor*, PresetTileFace::kParts> objects_{};
    std::array<PresetTileFace::Part, PresetTileFace::kParts> shown_;
    /// The face last started, if the scene graph still has it.
    std::optional<PresetTileFace> painted_;
    PooledPainting painting_;
};

}  // namespace vorda
