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
    RotateClockwise,
    RotateCounterClockwise,
    FlipHorizontal,
    FlipVertical,
    Shrink,
    ClickThrough,
    QuickSave,
    MarkUp,
};

// The text a key produces with Shift but no other modifier: "w", "W" with Shift, "+" from
// the keypad or from Shift and "=". `text` is used for keys outside ASCII.
QString charactersIgnoringModifiers(int key, Qt::KeyboardModifiers modifiers, const QString &text);

Command commandForKey(int key, Qt::KeyboardModifiers modifiers, const QString &text, bool isEscape);

// The opacity in percent a digit key sets, 1 to 9 for 10 to 90 and 0 for 100, from the row
// or the keypad, with Shift (which some layouts need for digits) but no other modifier; 0 for
// any other key.
int opacityForKey(int key, Qt::KeyboardModifiers modifiers);

} // namespace snapkeys
