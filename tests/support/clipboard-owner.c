// SPDX-License-Identifier: GPL-3.0-or-later
/* A program that takes the CLIPBOARD and answers badly, as a hung or hostile one would:
 *   clipboard-owner silent             answers nothing
 *   clipboard-owner targets            answers TARGETS (image/png) but never the data
 *   clipboard-owner incr SIZE W H      offers a PNG of W x H pixels incrementally, announcing
 *                                      SIZE bytes, and says on standard error how much it sent
 * It says "owned" on standard error once it holds the selection. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

// Takes the selection with a window that is never shown, then answers requests in an event loop
// according to the mode. For an incremental transfer the loop remembers the requestor and its
// property, and each deletion of that property calls for the next piece, until an empty one ends
// the transfer. Atoms are looked up by name at the start, since requests are told apart by
// comparing atoms.
static xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 lets the server create an atom that does not exist yet. A failed lookup gives
    // XCB_NONE.
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_NONE;
    free(r);
    return a;
}

// Stores the highest byte first, as PNG wants its numbers: 300 becomes 00 00 01 2C.
static void put32(uint8_t *p, uint32_t v)
{
    p[0] = (uint8_t)(v >> 24);
    p[1] = (uint8_t)(v >> 16);
    p[2] = (uint8_t)(v >> 8);
    p[3] = (uint8_t)v;
}

// Tells the requestor that its answer is ready in the property, so the property has to be written
// before this is called.
static void notify(xcb_connection_t *c, const xcb_selection_request_event_t *r, xcb_atom_t property)
{
    xcb_selection_notify_event_t n;
    memset(&n, 0, sizeof n);
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = r->time;
    n.requestor = r->requestor;
    n.selection = r->selection;
    n.target = r->target;
    n.property = property;
    xcb_send_event(c, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT, (const char *)&n);
}

int main(int argc, char **argv)
{
    if (argc < 2 || (strcmp(argv[1], "incr") == 0 && argc != 5)) {
        fprintf(stderr, "usage: clipboard-owner silent|targets|incr SIZE W H\n");
        return 2;
    }
    const char *mode = argv[1];
    const uint32_t announced = argc == 5 ? (uint32_t)strtoul(argv[2], NULL, 10) : 0;
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c))
        return 3;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, NULL);
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD"), targets = atom(c, "TARGETS"),
                     png = atom(c, "image/png"), incr = atom(c, "INCR");
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    // Setting the owner brings no reply of its own, so asking who owns the selection confirms it
    // before "owned" is printed.
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), NULL);
    if (!owner || owner->owner != window)
        return 4;
    free(owner);
    fprintf(stderr, "owned\n");

    /* The PNG's signature and IHDR, then filler. */
    enum { kChunk = 65536 };
    // Static, so it starts as zeros, and those serve as the filler.
    static uint8_t chunk[kChunk];
    memcpy(chunk, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    if (argc == 5) {
        // Width and height go to bytes 16 and 20, right after the signature, the chunk length and
        // its name.
        put32(chunk + 16, (uint32_t)strtoul(argv[3], NULL, 10));
        put32(chunk + 20, (uint32_t)strtoul(argv[4], NULL, 10));
    }
    memcpy(chunk + 24, "\x08\x06\0\0\0", 5);
    uint64_t sent = 0;
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t property = XCB_NONE;

    xcb_generic_event_t *e;
    while ((e = xcb_wait_for_event(c))) {
        // The top bit only marks events sent by another client; the type is in the rest.
        const uint8_t type = e->response_type & ~0x80;
        // A request that gets no answer here is not refused either, so the requestor is left
        // waiting.
        if (type == XCB_SELECTION_REQUEST && strcmp(mode, "silent") != 0) {
            const xcb_selection_request_event_t *r = (const xcb_selection_request_event_t *)e;
            if (r->target == targets) {
                const xcb_atom_t offered[] = {targets, png};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, r->property,
                                    XCB_ATOM_ATOM, 32, 2, offered);
                notify(c, r, r->property);
            } else if (r->target == png && strcmp(mode, "incr") == 0) {
                requestor = r->requestor;
                property = r->property;
                const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                // Deletions in another client's window are reported only after asking for them, so
                // this comes before the requestor hears of the transfer.
                xcb_change_window_attributes(c, requestor, XCB_CW_EVENT_MASK, &events);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, incr, 32, 1,
                                    &announced);
                notify(c, r, property);
            }
            // xcb buffers requests; without a flush the answer could sit there while the loop
            // waits.
            xcb_flush(c);
        } else if (type == XCB_PROPERTY_NOTIFY && requestor != XCB_NONE) {
            const xcb_property_notify_event_t *p = (const xcb_property_notify_event_t *)e;
            // Writing the property raises the same event with another state, so only a deletion
            // counts. The first one removes the INCR announcement itself.
            if (p->window == requestor && p->atom == property && p->state == XCB_PROPERTY_DELETE) {
                /* The last piece was taken: the next one. */
                uint32_t size =
                    sent >= announced
                        ? 0
                        : (uint32_t)(announced - sent < kChunk ? announced - sent : kChunk);
                // 100000 announced bytes go out as 65536, 34464 and then 0, the empty piece that
                // marks the end.
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, png, 8, size,
                                    chunk);
                sent += size;
                if (size == 0)
                    requestor = XCB_NONE;
                xcb_flush(c);
                fprintf(stderr, "sent %llu\n", (unsigned long long)sent);
                /* After the first piece the rest is filler. */
                memset(chunk, 0, 29);
            }
        }
        free(e);
    }
    return 0;
}
