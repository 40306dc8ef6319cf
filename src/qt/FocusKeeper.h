#pragma once

#include <QQuickWindow>

namespace vorda {

/// For a person who works by keyboard, keeps the focus visibly on a control while views come and
/// go. It does nothing from a press of the mouse or a finger until the next Tab.
class FocusKeeper {
public:
    explicit FocusKeeper(QQuickWindow& window) : window_(window) {}

    /// Must see each event before the window delivers it.
    void Notice(const QEvent& event);
    /// If the focused control has gone, passes the focus to the one nearest to its place.
    void Keep();

private:
    QQuickItem* NearestControl() const;

    QQuickWindow& window_;
    bool byKeyboard_ = false;
    QPointF place_;
};

}  // namespace vorda
