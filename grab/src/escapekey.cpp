// SPDX-License-Identifier: GPL-3.0-or-later
#include "escapekey.h"

#include "log.h"

#include <platform/xcb.h>

#include <QCoreApplication>

#include <xcb/xcb_keysyms.h>

namespace grab {
namespace {
// Holds Escape by passive grabs on the root window and turns its presses into a signal. The
// constructor finds the keycode, grabs it once per set of locks and installs the event filter only
// when plain Escape was won. Afterwards root_ tells whether grabs are held: at XCB_NONE the filter
// passes everything on and the destructor releases nothing.
constexpr xcb_keysym_t kEscape = 0xff1b;
}

EscapeKey::EscapeKey(QObject *parent) : QObject(parent)
{
    xcb_connection_t *c = xcb::qtConnection();
    if (!c)
        return;
    xcb_screen_t *screen = xcb::screenOfNumber(c, xcb::displayScreenNumber());
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(c);
    if (!screen || !symbols) {
        xcb_key_symbols_free(symbols);
        return;
    }
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, kEscape);
    if (codes)
        keycode_ = codes[0];
    free(codes);
    xcb_key_symbols_free(symbols);
    // Keycode 0 in a grab request would mean every key.
    if (!keycode_)
        return;
    root_ = screen->root;
    // Desktops bind Escape with modifiers of their own (openbox: Alt+Escape), so only Escape
    // itself is asked for, with the locks that may be on.
    const QList<uint16_t> sets = xcb::withLocks(c, 0);
    QList<xcb_void_cookie_t> cookies;
    for (const uint16_t modifiers : sets)
        cookies << xcb_grab_key_checked(c, 1, root_, modifiers, keycode_, XCB_GRAB_MODE_ASYNC,
                                        XCB_GRAB_MODE_ASYNC);
    // All grabs are sent before the first check, which saves a round trip for each; no error back
    // means the grab holds.
    for (qsizetype i = 0; i < sets.size(); ++i)
        if (!xcb::own(xcb_request_check(c, cookies[i])))
            grabbed_ << sets[i];
    // Set 0 is Escape without locks; if that one is refused, the others are given back.
    if (!grabbed_.contains(0)) {
        qCInfo(lcGrab) << "Escape is held by another program: the countdown runs to its end";
        ungrab(c);
        root_ = XCB_NONE;
        return;
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    qCInfo(lcGrab) << "countdown: Escape calls it off";
}

void EscapeKey::ungrab(xcb_connection_t *c)
{
    // Emptying the list first keeps a second call from releasing anything twice.
    for (const uint16_t modifiers : std::exchange(grabbed_, {}))
        xcb_ungrab_key(c, keycode_, root_, modifiers);
    xcb_flush(c);
}

EscapeKey::~EscapeKey()
{
    if (root_ == XCB_NONE)
        return;
    if (xcb_connection_t *c = xcb::qtConnection())
        ungrab(c);
}

bool EscapeKey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (root_ == XCB_NONE || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit only marks events sent by a client; the rest is the type.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto *key = static_cast<xcb_key_press_event_t *>(message);
    if (key->detail != keycode_ || key->event != root_)
        return false;
    Q_EMIT pressed();
    return true;
}

} // namespace grab
