// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

// Small helpers for xcb: every reply is owned, and every helper is handed the connection
// (and the window) it works on.
namespace xcb {

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
// A reply, an error or a list that xcb allocated for the caller.
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

template <typename T> Reply<T> own(T *reply)
{
    return Reply<T>(reply);
}

// Atoms: what Floatcap sets on its own windows is interned when new (atom); what it asks of
// other clients' windows and selections is looked up only (existingAtom), since a name that
// nobody interned cannot be set anywhere. existingAtom gives XCB_ATOM_NONE then.
xcb_atom_t atom(xcb_connection_t *c, const char *name);
xcb_atom_t existingAtom(xcb_connection_t *c, const char *name);

// A property of 32-bit items (CARDINAL, WINDOW, ATOM); nothing when absent.
std::optional<QList<quint32>> cardinals(xcb_connection_t *c, xcb_window_t window,
                                        xcb_atom_t property, xcb_atom_t type);

// The screen that DISPLAY names (":0.1" is screen 1); 0 when it names none.
int displayScreenNumber();
xcb_screen_t *screenOfNumber(xcb_connection_t *c, int number);

// Whether a window manager that follows the EWMH runs on this screen.
bool hasWindowManager(xcb_connection_t *c, xcb_window_t root);

// Whether a compositing manager owns _NET_WM_CM_Sn.
bool hasCompositor(xcb_connection_t *c, int screenNumber);

// Qt's own connection on the X11 platform; null elsewhere, the offscreen platform included.
xcb_connection_t *qtConnection();

// The modifier bit Num Lock sets on this keyboard; 0 when it sets none.
uint16_t numLockMask(xcb_connection_t *c);
// A key's grab with `modifiers` exactly, and with Caps Lock, Num Lock or both on besides: a
// grab for any modifier fails as a whole where another client holds one combination.
QList<uint16_t> withLocks(xcb_connection_t *c, uint16_t modifiers);

// Returns once the X server has carried out every request sent on `c` before.
void roundTrip(xcb_connection_t *c);

// Has the X server copy `part` of a picture of `whole` 32-bit pixels, rows without padding, in an
// attached MIT-SHM segment, to the window's origin, if the window is exactly the part's size and
// of depth 24 or 32; false when it is not.
bool putSharedPart(xcb_connection_t *c, xcb_window_t window, uint32_t segment, QSize whole,
                   const QRect &part);

} // namespace xcb
