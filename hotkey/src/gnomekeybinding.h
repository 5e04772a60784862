// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Floatcap's custom keybinding in GNOME's keyboard settings (the media-keys plugin of
// gnome-settings-daemon), through GSettings: one entry under a path of its own, so that it is
// written in place and found again, and never a second one.
namespace GnomeKeybinding {

struct Entry
{
    QString name;
    QString command;
    QString binding; // a GTK accelerator, "<Control><Shift>5"
};

// Whether GNOME's schema for custom keybindings is installed.
bool available();

// Floatcap's entry as GNOME has it; nothing when there is none.
std::optional<Entry> current();

// Adds the entry to GNOME's list, or rewrites the one that is there. False when GSettings
// refuses (the schema is missing or the store cannot be written).
bool write(const Entry &entry);

// Takes the entry out of GNOME's list and forgets its keys.
bool remove();

} // namespace GnomeKeybinding
