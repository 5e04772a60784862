// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Under Wayland the X11 key grab only fires while an X11 window has focus, so the first
// start in a Wayland session tells the user once how to bind the capture command.
namespace WaylandHotKeyHint {

// The message for the hot key `key` ("Ctrl+Shift+5").
QString message(const QString &key);
// Shows the message through `show` unless the settings store says it was shown before;
// true when it was shown now.
bool showOnce(const QString &key, const std::function<void(const QString &)> &show);

} // namespace WaylandHotKeyHint
