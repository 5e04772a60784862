// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/hotkey.h"

#include <QKeyCombination>
#include <QString>

#include <optional>

// The commands a hot key may start.
enum class HotKeyCommand { Capture, SnapFromClipboard };

// A command's key when its setting is empty: Ctrl+Shift+5 for the capture, none for the rest.
std::optional<QKeyCombination> defaultShortcut(HotKeyCommand command);
// The identity its X11 grab reports, and its id in the desktop's global shortcuts.
HotKeyId hotKeyIdentity(HotKeyCommand command);
QString portalShortcutId(HotKeyCommand command);
// How the log names the command's key: "hot key", "clipboard key".
QString hotKeyLogName(HotKeyCommand command);

// capture_shortcut or clipboard_shortcut as a chord. Absent or empty gives the default; text
// that is no usable chord gives it too, with one log line.
std::optional<QKeyCombination> storedShortcut(HotKeyCommand command);
// None writes the empty text.
void storeShortcut(HotKeyCommand command, std::optional<QKeyCombination> chord);
