/*
 * Turns mouse and touch events into numbered fingers for the stage's input. Both kinds of event
 * end in Report, which records the fingers that are down, holds back moves too small to count and
 * converts positions to the stage's axes. A finger must begin before it can move, end or be
 * cancelled.
 */
#include "qt/items/TouchSurface.h"

#include "qt/adaptors/SceneAdaptor.h"

namespace vorda {
namespace {

// Real fingers count from 0.
constexpr int kMouseFinger = -1;
constexpr int kMirrorFinger = -2;

/// No tap is perfectly still. Within this many window pixels it nudges no layer.
constexpr double kTapTolerance = 5;

}  // namespace

TouchSurface::TouchSurface() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void TouchSurface::mousePressEvent(QMouseEvent* event) {
    const bool pinches = event->modifiers().testFlag(Qt::ControlModifier);
    // Fixed at the press, so the two fingers stay mirrored about one point until the next press,
    // even if Ctrl is let go or the layer moves.
    mirrorCentre_ = pinches ? std::optional(SelectionCentre()) : std::nullopt;
    ReportMouse(TouchPhase::Began, event->position());
}

void TouchSurface::mouseMoveEvent(QMouseEvent* event) {
    ReportMouse(TouchPhase::Moved, event->position());
}

void TouchSurface::mouseReleaseEvent(QMouseEvent* event) {
    ReportMouse(TouchPhase::Ended, event->position());
}

void TouchSurface::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel) {
        CancelAll();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed) {
            Report(point.id(), TouchPhase::Began, point.position());
        } else if (point.state() == QEventPoint::Updated) {
            Report(point.id(), TouchPhase::Moved, point.position());
        } else if (point.state() == QEventPoint::Released) {
            Report(point.id(), TouchPhase::Ended, point.position());
        }
    }
}

void TouchSurface::ReportMouse(TouchPhase phase, QPointF position) {
    Report(kMouseFinger, phase, position);
    if (mirrorCentre_) {
        // With the centre at (100, 100) and the mouse at (130, 90), the second finger is at (70,
        // 110).
        Report(kMirrorFinger, phase, 2 * *mirrorCentre_ - position);
    }
}

void TouchSurface::Report(int finger, TouchPhase phase, QPointF position) {
    if (phase == TouchPhase::Began) {
        fingers_[finger] = {position};
    } else if (!fingers_.contains(finger)) {
        // A finger that has been cancelled has no record, so its later moves and release go
        // unreported.
        return;
    } else if (phase == TouchPhase::Moved) {
        Finger& down = fingers_[finger];
        // Measured from the press, as a move held back here leaves the record alone. Once a finger
        // has moved, its smallest steps count too.
        if (!down.moving && QLineF(down.position, position).length() < kTapTolerance) {
            return;
        }
        down = {position, true};
    } else {
        fingers_.erase(finger);
    }
    const SceneAdaptor& scene = SceneAdaptor::Of(*this);
    // The stage counts y from the bottom: at height 600 and zoom 2, (100, 200) becomes (50, 200).
    const QPointF pixel = QPointF(position.x(), height() - position.y()) / scene.zoom();
    scene.GetStage().input.ReportTouch(
        finger, phase, {static_cast<float>(pixel.x()), static_cast<float>(pixel.y())});
}

void TouchSurface::CancelAll() {
    // Report erases the finger, which ends the loop and would upset an ordinary walk through the
    // map.
    while (!fingers_.empty()) {
        const auto [finger, down] = *fingers_.begin();
        Report(finger, TouchPhase::Cancelled, down.position);
    }
}

QPointF TouchSurface::SelectionCentre() const {
    const SceneAdaptor& scene = SceneAdaptor::Of(*this);
    const LayerSlot* slot = scene.GetStage().slots.Selected();
    const Vec2 centre = slot != nullptr ? slot->mro.Position() : Vec2{};
    return boundingRect().center() + QPointF(centre.x, -centre.y) * scene.unit();
}

}  // namespace vorda
