// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hotkey/hotkeys.h"

#include <settings/settings.h>

#include <QKeyCombination>
#include <QString>

#include <optional>
#include <span>

// What sets one command's hot key apart from another's: one row of the table for each.
struct HotKeyCommandInfo
{
    HotKeyCommand command;
    Settings::Key setting;
    // The key when the setting is empty: Ctrl+Shift+5 for the capture, none for the rest.
    std::optional<QKeyCombination> defaultChord;
    // Its id in the desktop's global shortcuts.
    const char *portalId;
    // How the log names the command's key: "hot key", "clipboard key".
    const char *logName;
    // The command's own texts (translated in the contexts given), each with the key as %1:
    // why another command may not take its key, why it could not be had at start, and why it
    // needs a modifier.
    const char *alreadyItsKey; // CaptureHotKey
    const char *takenNotice;   // CaptureHotKey
    const char *noKeyNotice;   // CaptureHotKey
    const char *needsModifier; // HotKeyPreferences
    // Whether Floatcap's entry in GNOME's keyboard shortcuts runs this command, and its rows
    // speak for the desktop's portal as a whole.
    bool isCapture;
};

// Every command, in the order the keys are registered.
std::span<const HotKeyCommandInfo> hotKeyCommands();
const HotKeyCommandInfo &hotKeyCommand(HotKeyCommand command);

// The command's setting as a chord. Absent or empty gives the default; text that is no usable
// chord gives it too, with one log line.
std::optional<QKeyCombination> storedShortcut(HotKeyCommand command);
// None writes the empty text.
void storeShortcut(HotKeyCommand command, std::optional<QKeyCombination> chord);
