/* Holds the keyboard for a while, as the owner of a pressed hot key does:
 *   keyboard-holder MILLISECONDS
 * Prints "held" once the grab is active, then releases it and exits. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <xcb/xcb.h>

int main(int argc, char **argv)
{
    const long ms = argc > 1 ? atol(argv[1]) : 1000;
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
    printf("held\n");
    fflush(stdout);
    const struct timespec wait = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&wait, NULL);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    xcb_disconnect(c);
    return 0;
}
