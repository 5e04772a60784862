// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

// What a key press on a snap does. Control plays the part of the command key.
namespace snapkeys {

enum class Command {
    None, // default handling
    MoveLeft,
    MoveRight,
    MoveDown,
    MoveUp,
    Close,
    Save,
    Copy,
    CopyText,
    Cut,
    Afloat,
    ZoomIn,
    ZoomOut,
    Shadow,
    Origin,
    MarkUp,
};

// The text a key produces with Shift but no other modifier: "w", "W" with Shift, "+" from
// the keypad or from Shift and "=". `text` is used for keys outside ASCII.
QString charactersIgnoringModifiers(int key, Qt::KeyboardModifiers modifiers, const QString &text);

Command commandForKey(int key, Qt::KeyboardModifiers modifiers, const QString &text, bool isEscape);

} // namespace snapkeys
