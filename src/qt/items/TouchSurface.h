#pragma once

#include <map>
#include <optional>

#include <QQuickItem>

#include "platform/Input.h"

namespace vorda {

/// Lies beneath the controls, over the whole screen, and reports the touches that none of them
/// takes. The mouse is a finger; with Ctrl it is two, mirrored about the selected layer's centre.
class TouchSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    TouchSurface();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { CancelAll(); }
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override { CancelAll(); }

private:
    struct Finger {
        QPointF position;
        bool moving = false;
    };

    void ReportMouse(TouchPhase phase, QPointF position);
    void Report(int finger, TouchPhase phase, QPointF position);
    void CancelAll();
    QPointF SelectionCentre() const;

    std::map<int, Finger> fingers_;
    std::optional<QPointF> mirrorCentre_;
};

}  // namespace vorda
