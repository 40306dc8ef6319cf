#pragma once

#include <vector>

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "core/LayerSlots.h"

namespace vorda {

/// A row for each used slot: the name of its tap target, whether it is shown as selected, and the
/// corners and bounds of its box, in units from the screen's centre with y pointing down.
class LayerListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scene has the list of layers.")

public:
    explicit LayerListModel(const LayerSlots& slots) : slots_(slots) {}

    void Refresh();

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { Name = Qt::UserRole, Selected, Corners, Bounds };

    const LayerSlots& slots_;
    /// Of each row's slot, as last reported.
    std::vector<std::uint64_t> revisions_;
};

}  // namespace vorda
