// SPDX-License-Identifier: GPL-3.0-or-later
/* A plain window that logs the pointer buttons it gets, as any program under a snap would:
 *   button-logger X Y WIDTH HEIGHT
 * A normal window, asking the window manager for that place; writes "ready" to standard error
 * once it is shown, then "press B X Y" and "release B X Y" (B the button, X Y on the root
 * window) for each button event, until it is ended. */
#include <stdio.h>
#include <stdlib.h>
#include <xcb/xcb.h>

int main(int argc, char **argv)
{
    if (argc != 5)
        return 2;
    int screen_number = 0;
    xcb_connection_t *c = xcb_connect(NULL, &screen_number);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen_number && it.rem; ++i)
        xcb_screen_next(&it);
    const xcb_window_t window = xcb_generate_id(c);
    const int x = atoi(argv[1]), y = atoi(argv[2]), width = atoi(argv[3]), height = atoi(argv[4]);
    const uint32_t values[] = {it.data->white_pixel, XCB_EVENT_MASK_BUTTON_PRESS |
                                                         XCB_EVENT_MASK_BUTTON_RELEASE |
                                                         XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, it.data->root, (int16_t)x, (int16_t)y,
                      (uint16_t)width, (uint16_t)height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      it.data->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    // WM_NORMAL_HINTS as ICCCM 4.1.2.3 lays it out: flags (user-specified position and
    // size), x, y, width, height, then fields left unset.
    uint32_t hints[18] = {1u | 2u, (uint32_t)x, (uint32_t)y, (uint32_t)width, (uint32_t)height};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    xcb_map_window(c, window);
    xcb_flush(c);
    int ready = 0;
    xcb_generic_event_t *event;
    while ((event = xcb_wait_for_event(c))) {
        switch (event->response_type & 0x7f) {
        case XCB_EXPOSE:
            if (!ready) {
                ready = 1;
                fprintf(stderr, "ready\n");
            }
            break;
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            const xcb_button_press_event_t *b = (const xcb_button_press_event_t *)event;
            fprintf(stderr, "%s %d %d %d\n",
                    (event->response_type & 0x7f) == XCB_BUTTON_PRESS ? "press" : "release",
                    b->detail, b->root_x, b->root_y);
            break;
        }
        default:
            break;
        }
        fflush(stderr);
        free(event);
    }
    xcb_disconnect(c);
    return 0;
}
