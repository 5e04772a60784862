// SPDX-License-Identifier: GPL-3.0-or-later
/* Holds the keyboard, as the owner of a pressed hot key does, until it is ended:
 *   keyboard-holder
 * Writes "held" to standard error once the grab is active; the X server lets the grab go
 * when the program ends. */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>
#include <xcb/xcb.h>

int main(void)
{
    int screen_number = 0;
    xcb_connection_t *c = xcb_connect(NULL, &screen_number);
    if (xcb_connection_has_error(c))
        return 1;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen_number && it.rem; ++i)
        xcb_screen_next(&it);
    xcb_grab_keyboard_reply_t *reply =
        xcb_grab_keyboard_reply(c,
                                xcb_grab_keyboard(c, 1, it.data->root, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                NULL);
    const int ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    free(reply);
    if (!ok)
        return 1;
    fprintf(stderr, "held\n");
    pause();
    xcb_disconnect(c);
    return 0;
}
