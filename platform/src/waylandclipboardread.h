// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clipboardreader.h"

#include <QByteArray>

#include <optional>

// One reading of the seat's clipboard through the compositor's data-control protocol, on a
// connection of its own to the Wayland display `display`: it sees what any program copied,
// native or through XWayland, whichever window has focus, and takes neither the clipboard
// nor the focus. Nothing when that display cannot be reached or offers no data-control
// (GNOME's). Blocks its thread; every answer, the compositor's and the owner's, has `answerMs`
// to come. For a worker thread.
std::optional<ClipboardReading> readWaylandClipboard(const QByteArray &display, int answerMs);
