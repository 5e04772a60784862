// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include <xcb/xcb.h>

// The screen as another X client sees it, on a connection of the caller's.
namespace testsupport {

// Returns once the X server has carried out every request sent on `c` before.
void roundTrip(xcb_connection_t *c);

// The pixel on the screen now, 0xRRGGBB. The root's pixels are the screen's, with or without a
// compositor painting on its overlay window.
quint32 screenPixel(xcb_connection_t *c, xcb_window_t root, QPoint at);

// A 9x9 window of one colour centred on `at`, at the bottom of the stack: on the screen only
// where nothing covers it. Mapped once the server has answered.
xcb_window_t putMarker(xcb_connection_t *c, xcb_window_t root, QPoint at, quint32 colour);

} // namespace testsupport
