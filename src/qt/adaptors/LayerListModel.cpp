/*
 * Presents the layer slots as a list that grows but never shrinks. `Refresh` compares each
 * marker's revision with the one stored for its row, and `data` reads the slot afresh, so views
 * learn of changes only through `Refresh`.
 */
#include "qt/adaptors/LayerListModel.h"

#include <QPolygonF>

#include "qt/Conversions.h"

namespace vorda {

void LayerListModel::Refresh() {
    for (int row = 0; row < kSlotCount; ++row) {
        // Slot 0 is not listed: row 0 stands for slot 1.
        const ScreenObject& marker = slots_[row + 1].lay;
        if (row < rowCount({})) {
            if (std::exchange(revisions_[row], marker.Revision()) != marker.Revision()) {
                Q_EMIT dataChanged(index(row), index(row));
            }
        } else if (marker.IsShown()) {
            // Fills any gap as well. With one row present, a marker first shown at row 3 inserts
            // rows 1 to 3 together.
            beginInsertRows({}, rowCount({}), row);
            revisions_.resize(row + 1, marker.Revision());
            endInsertRows();
        }
    }
}

int LayerListModel::rowCount(const QModelIndex& /*parent*/) const {
    return static_cast<int>(revisions_.size());
}

QVariant LayerListModel::data(const QModelIndex& index, int role) const {
    const LayerSlot& slot = slots_[index.row() + 1];
    // The polygon made from a rectangle is closed and has five points, the last repeating the
    // first, so the corners are points 0 to 3. Under rotation they stay the layer's true corners,
    // while the bounds are the upright box around them.
    const QPolygonF box = ToQTransform(slot.rt.WorldTransform()).map(CentredRect(slot.rt.Size()));
    switch (role) {
        case Name:
            return ToQString(slot.tapTarget.Name());
        case Selected:
            return slot.layRect.IsOnScreen();
        case Corners:
            return QVariantList{box[0], box[1], box[2], box[3]};
        case Bounds:
            return box.boundingRect();
        default:
            return {};
    }
}

QHash<int, QByteArray> LayerListModel::roleNames() const {
    return {{Name, "name"}, {Selected, "selected"}, {Corners, "corners"}, {Bounds, "bounds"}};
}

}  // namespace vorda
