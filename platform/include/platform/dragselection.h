// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMimeData;

// Serves the data of a drag this program is about to start as the X11 XdndSelection, from
// now until its next drag, on the X11 platform (XWayland too); does nothing elsewhere.
// Every conversion of one of `data`'s formats (and of text/x-moz-url and text/plain for its
// URLs, as Qt's drag lists them) gets its bytes, large ones in INCR steps, and TARGETS lists
// them, whatever the request's time and window: XWayland's bridge into Wayland programs asks
// with the time it saw the selection change and a window of its own, which Qt's own answer
// refuses. Other targets are left to Qt.
void serveDragData(const QMimeData &data);
