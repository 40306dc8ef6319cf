/*
 * Keeps the reason for the last focus, and reports visual focus only while the item has the focus
 * and the reason is Tab, Backtab or a shortcut.
 */
#include "qt/items/FocusItem.h"

namespace vorda {

FocusItem::FocusItem() {
    setActiveFocusOnTab(true);
}

void FocusItem::setFocusReason(int reason) {
    if (std::exchange(reason_, reason) != reason) {
        Q_EMIT focusReasonChanged();
    }
}

bool FocusItem::visualFocus() const {
    return hasActiveFocus() &&
           (reason_ == Qt::TabFocusReason || reason_ == Qt::BacktabFocusReason ||
            reason_ == Qt::ShortcutFocusReason);
}

void FocusItem::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    reason_ = event->reason();
    // Emitted even if the reason is the same, because visualFocus shares this signal and also
    // depends on having the focus.
    Q_EMIT focusReasonChanged();
}

void FocusItem::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    Q_EMIT focusReasonChanged();
}

}  // namespace vorda
