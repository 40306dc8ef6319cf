// Asks a window to close, as a window manager does when its close button is pressed:
// close_request WINDOW, with the window's number as xdotool gives it.

#include <cstdlib>
#include <iostream>
#include <string>

#include "qt/XcbAtom.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: close_request WINDOW\n";
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::cerr << "close_request: no display\n";
        return 1;
    }
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(std::stoul(argv[1]));
    request.type = vorda::XcbAtom(connection, "WM_PROTOCOLS");
    request.data.data32[0] = vorda::XcbAtom(connection, "WM_DELETE_WINDOW");
    request.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection, 0, request.window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&request));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    const bool delivered = error == nullptr;
    std::free(error);
    xcb_disconnect(connection);
    if (!delivered) {
        std::cerr << "close_request: no such window\n";
        return 1;
    }
    return 0;
}
