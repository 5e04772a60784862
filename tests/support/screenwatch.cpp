// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/screenwatch.h"

#include <cstdlib>
#include <cstring>

namespace testsupport {

// Reads and marks the screen with plain XCB requests. XCB only queues a request, so roundTrip asks
// for something that has a reply: the server works through a connection's requests in order, and
// the reply shows that the earlier ones are done. putMarker relies on this before it returns.
void roundTrip(xcb_connection_t *c)
{
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

quint32 screenPixel(xcb_connection_t *c, xcb_window_t root, QPoint at)
{
    xcb_get_image_reply_t *image =
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(at.x()),
                                          int16_t(at.y()), 1, 1, ~0u),
                            nullptr);
    quint32 value = 0;
    // A failed request leaves 0, which a caller can't tell from a black pixel.
    if (image && xcb_get_image_data_length(image) >= 4)
        memcpy(&value, xcb_get_image_data(image), 4);
    free(image);
    return value & 0xffffff;
}

xcb_window_t putMarker(xcb_connection_t *c, xcb_window_t root, QPoint at, quint32 colour)
{
    const xcb_window_t marker = xcb_generate_id(c);
    // Values must follow the order of the mask bits: background first, then override-redirect,
    // which keeps the window manager from placing the marker.
    const uint32_t values[] = {colour, 1};
    // For x = 100 the window covers 96 to 104.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, marker, root, int16_t(at.x() - 4),
                      int16_t(at.y() - 4), 9, 9, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    const uint32_t below = XCB_STACK_MODE_BELOW;
    xcb_configure_window(c, marker, XCB_CONFIG_WINDOW_STACK_MODE, &below);
    xcb_map_window(c, marker);
    roundTrip(c);
    return marker;
}

} // namespace testsupport
