/*
 * Ends the program's event loop whenever the window gets a close event. On X11 a native filter
 * also catches the desktop's request before Qt handles it and turns it into a close of the window,
 * which then comes round to the same event filter.
 */
#include "qt/CloseRequests.h"

#include <QGuiApplication>

#include "qt/XcbAtom.h"

namespace vorda {

CloseRequests::CloseRequests(QWindow& window) : window_(window) {
    window_.installEventFilter(this);
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return;
    }
    protocols_ = XcbAtom(x11->connection(), "WM_PROTOCOLS");
    deleteWindow_ = XcbAtom(x11->connection(), "WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseRequests::~CloseRequests() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CloseRequests::nativeEventFilter(const QByteArray& eventType, void* message,
                                      qintptr* /*result*/) {
    constexpr int kSentBit = 0x80;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event that another client sent, so a type of 161 counts as 33, a client
    // message.
    if (eventType != "xcb_generic_event_t" ||
        (event->response_type & ~kSentBit) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto* request = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (deleteWindow_ == XCB_ATOM_NONE || request->window != window_.winId() ||
        request->type != protocols_ || request->data.data32[0] != deleteWindow_) {
        return false;
    }
    // Unlike the desktop's request, the program's own close goes past a modal dialog.
    window_.close();
    // True keeps Qt from handling the request a second time.
    return true;
}

bool CloseRequests::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Close) {
        QCoreApplication::exit();
    }
    // The window still handles its own close event.
    return false;
}

}  // namespace vorda
