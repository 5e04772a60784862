// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>

#include <cstdint>
#include <optional>

// A global shortcut as Floatcap keeps it: one chord, stored in QKeySequence's portable text
// ("Ctrl+Shift+5", "Ctrl+Alt+P", "Print", "Ctrl+Num+5" for the keypad's 5).
namespace Shortcut {

inline constexpr QKeyCombination kDefaultCapture{Qt::ControlModifier | Qt::ShiftModifier,
                                                 Qt::Key_5};

enum class Refusal {
    None,
    Empty,         // nothing chosen
    Unreadable,    // not a key Qt knows, or a modifier alone
    SeveralChords, // "Ctrl+K, Ctrl+P": a global shortcut is one chord
    NeedsModifier, // a typing key without Ctrl, Alt or Super
};

struct Choice
{
    std::optional<QKeyCombination> chord;
    Refusal refusal = Refusal::None;
};

// The stored text read as a chord; surrounding blanks are ignored.
Choice parse(const QString &text);
// A sequence recorded by a key field, under the same rules.
Choice check(const QKeySequence &sequence);

// The text to store: Qt's order of modifiers (Meta, Ctrl, Alt, Shift) and spelling of keys.
QString portableText(QKeyCombination chord);
// The text a user reads.
QString displayText(QKeyCombination chord);

// Keys that are no typing keys and may stand alone: F1 to F35, Print, Pause, Scroll Lock, ...
bool mayStandAlone(Qt::Key key);

// The X keysym of the chord's key, the keypad's when the chord says Num; 0 for none.
uint32_t keysym(QKeyCombination chord);

// The chord as the GlobalShortcuts portal's triggers spell it ("CTRL+SHIFT+5").
QString portalTrigger(QKeyCombination chord);
// The chord as a GTK accelerator, GNOME's keybinding form ("<Control><Shift>5").
QString gtkAccelerator(QKeyCombination chord);

} // namespace Shortcut
