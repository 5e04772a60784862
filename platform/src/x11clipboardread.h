// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clipboardreader.h"

#include <QByteArray>

// One reading of the CLIPBOARD selection on a connection of its own to `display`: TARGETS
// first, then the best picture target (image/png, another image type Qt reads, the files of
// text/uri-list), INCR transfers included. Blocks its thread; every answer of the owner has
// `answerMs` to come. For a worker thread.
ClipboardReading readX11Clipboard(const QByteArray &display, int answerMs);
