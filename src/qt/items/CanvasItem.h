/*
 * Declares a painted item that sets up its composer when QML begins to build it.
 */
#pragma once

#include <optional>

#include <QQuickPaintedItem>

#include "qt/painting/CanvasComposer.h"

namespace vorda {

/// Shows the design.
class CanvasItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void paint(QPainter* painter) override;

protected:
    void classBegin() override;

private:
    // Empty until classBegin(), which must run before paint().
    std::optional<CanvasComposer> composer_;
};

}  // namespace vorda
