#pragma once

#include <QQuickItem>

namespace vorda {

/// An item that takes the keyboard's focus and remembers how it came by it, for the ring that a
/// control shows to a keyboard's user and to no one else.
class FocusItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// How the focus last came, a `Qt::FocusReason`. Setting it stands for a focus that came so.
    Q_PROPERTY(int focusReason READ focusReason WRITE setFocusReason NOTIFY focusReasonChanged)
    /// It has the focus, which came from the keyboard or a shortcut.
    Q_PROPERTY(bool visualFocus READ visualFocus NOTIFY focusReasonChanged)

public:
    FocusItem();

    int focusReason() const { return reason_; }
    void setFocusReason(int reason);
    bool visualFocus() const;

Q_SIGNALS:
    void focusReasonChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int reason_ = Qt::OtherFocusReason;
};

}  // namespace vorda
