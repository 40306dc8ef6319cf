/*
 * Tracks whether the person last worked by Tab or by pointer, and repairs the focus once a frame.
 * While the focus sits on a usable control, its centre is remembered. When that control is gone,
 * the remembered place picks the successor from the controls now in the item tree.
 */
#include "qt/FocusKeeper.h"

#include <algorithm>
#include <vector>

#include <QQuickItem>

namespace vorda {
namespace {

QPointF CentreOf(const QQuickItem& item) {
    return item.mapToScene(item.boundingRect().center());
}

void CollectControls(QQuickItem& item, std::vector<QQuickItem*>& controls) {
    // A hidden or disabled item rules out its whole subtree.
    if (!item.isVisible() || !item.isEnabled()) {
        return;
    }
    if (item.activeFocusOnTab()) {
        controls.push_back(&item);
    }
    for (QQuickItem* child : item.childItems()) {
        CollectControls(*child, controls);
    }
}

}  // namespace

void FocusKeeper::Notice(const QEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        // Other keys leave the mode as it is, so typing after a click does not turn it on.
        byKeyboard_ = byKeyboard_ || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    } else if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::TouchBegin ||
               event.type() == QEvent::Wheel) {
        byKeyboard_ = false;
    }
}

void FocusKeeper::Keep() {
    // An inactive window is left alone until it is active again.
    if (!byKeyboard_ || !window_.isActive()) {
        return;
    }
    QQuickItem* focused = window_.activeFocusItem();
    if (focused != nullptr && focused->activeFocusOnTab() && focused->isVisible()) {
        place_ = CentreOf(*focused);
        // A dialog hands the focus to its first control without a reason, which shows no ring.
        if (focused->property("focusReason").toInt() == Qt::OtherFocusReason) {
            focused->setProperty("focusReason", Qt::TabFocusReason);
        }
    } else if (QQuickItem* nearest = NearestControl()) {
        nearest->forceActiveFocus(Qt::TabFocusReason);
    }
}

QQuickItem* FocusKeeper::NearestControl() const {
    std::vector<QQuickItem*> controls;
    CollectControls(*window_.contentItem(), controls);
    // From (100, 100), a control at (130, 140) is 50 away and beats one at (100, 160), which is 60
    // away. Until a control has been remembered, distances run from the scene's origin.
    const auto nearest = std::ranges::min_element(controls, {}, [this](const QQuickItem* control) {
        return QLineF(place_, CentreOf(*control)).length();
    });
    return nearest != controls.end() ? *nearest : nullptr;
}

}  // namespace vorda
