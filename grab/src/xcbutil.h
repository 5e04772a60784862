#pragma once

#include <QByteArray>
#include <QList>
#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

// Small helpers for xcb: every reply is owned, and every helper is handed the
// connection (and the window) it works on.
namespace grab::xcb {

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

template <typename T> Reply<T> own(T *reply)
{
    return Reply<T>(reply);
}

xcb_atom_t atom(xcb_connection_t *c, const char *name, bool onlyIfExists = true);

// A property of 32-bit items (CARDINAL, WINDOW, ATOM); nothing when absent.
std::optional<QList<quint32>> cardinals(xcb_connection_t *c, xcb_window_t window,
                                        xcb_atom_t property, xcb_atom_t type);

xcb_screen_t *screenOfNumber(xcb_connection_t *c, int number);

// Whether a window manager that follows the EWMH runs on this screen.
bool hasWindowManager(xcb_connection_t *c, xcb_window_t root);

// Whether a compositing manager owns _NET_WM_CM_Sn.
bool hasCompositor(xcb_connection_t *c, int screenNumber);

} // namespace grab::xcb
