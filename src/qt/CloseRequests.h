#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

namespace vorda {

/// Makes every request to close the window end the program, at once.
///
/// Qt's own quit when the last window closes is called off if any window is shown before it comes
/// round, such as the list of completions that a file dialog on its way out still pops up. And Qt
/// drops the desktop's request to close while a modal dialog is up, which a request sent just as
/// the file dialog is dismissed may find. This takes the request from X11 itself; other desktops
/// are left to Qt.
class CloseRequests : public QObject, public QAbstractNativeEventFilter {
public:
    explicit CloseRequests(QWindow& window);
    ~CloseRequests() override;
    CloseRequests(const CloseRequests&) = delete;
    CloseRequests& operator=(const CloseRequests&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWindow& window_;
    /// The X11 atoms that name the request, or 0 where there are none.
    quint32 protocols_ = 0;
    quint32 deleteWindow_ = 0;
};

}  // namespace vorda
