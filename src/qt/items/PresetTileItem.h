#pragma once

#include <array>

#include <QColor>
#include <QQuickItem>

#include "platform/Colour.h"
#include "platform/Picture.h"
#include "qt/adaptors/ObjectAdaptor.h"

namespace vorda {

/// The face of a canvas preset's tile, drawn as one picture: the outline of the preset's shape with
/// its icon in the middle, and below them its name and its size, each following its screen object
/// (`ar_N`, `aric_N`, `arN`, `arSize_N`). It draws anew only when one of those changes what it
/// shows, so that the hover and press of the button under it cost it nothing.
///
/// Unlike a painted item, which copies its whole canvas before each painting, it hands the scene
/// graph the picture it has just painted as it is.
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
    /// What one of the four objects shows.
    struct Shown {
        bool shown = false;
        Colour colour;
        Picture picture;
        QString text;

        friend bool operator==(const Shown&, const Shown&) = default;
    };
    enum Part { kOutline, kIcon, kName, kSize, kParts };

    void Follow();
    Shown Read(Part part) const;
    /// A length of the layout in whole window pixels, rounded as the theme rounds it.
    int Dp(double length) const;
    /// The painter counts in the display's pixels, `ratio` to a window pixel.
    void PaintPictures(QPainter& painter, double ratio) const;
    /// The painter counts in window pixels.
    void PaintTexts(QPainter& painter) const;

    int number_ = 0;
    double unit_ = 1;
    QColor sizeColour_ = Qt::white;
    std::array<const ObjectAdaptor*, kParts> objects_{};
    std::array<Shown, kParts> shown_;
};

}  // namespace vorda
