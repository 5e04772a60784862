// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <cstdint>
#include <xcb/xcb.h>

namespace grab {

// RENDER's picture format of a visual; 0 when the server has no RENDER or no such format.
uint32_t pictFormatOf(xcb_connection_t *c, xcb_visualid_t visual);

// Darkens `size` at the window's origin by `dimAlpha` of black, done by the X server over
// what the window shows.
void dimWindow(xcb_connection_t *c, xcb_window_t window, uint32_t pictFormat, QSize size,
               int dimAlpha);

} // namespace grab
