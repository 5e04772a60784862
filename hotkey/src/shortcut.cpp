// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotkey/shortcut.h"

#include <QChar>
#include <QStringList>

#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <array>
#include <utility>
#include <xkbcommon/xkbcommon.h>

namespace Shortcut {

namespace {

// Decides which chords may be hot keys and translates them into X keysyms, portal triggers and GTK
// accelerators, without keeping any state. Stored text goes through parse(), which hands the
// sequence on to check(); a recorded sequence goes to check() directly. Everything rests on
// keysym(): check() refuses a chord for which it gives 0, and both text forms name the key by its
// result. They should therefore be given chords that check() has accepted.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    // No modifier, but what Qt makes of text it cannot read; listed here, it is refused by check()
    // in the same way.
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

// Keys whose Qt code says nothing about their keysym. The size is written out, so it must grow
// with the rows: a size too large would leave pairs of zeros at the end.
constexpr std::array<std::pair<int, uint32_t>, 29> kSpecialKeys = {{
    {Qt::Key_Escape, XK_Escape},
    {Qt::Key_Tab, XK_Tab},
    {Qt::Key_Backtab, XK_ISO_Left_Tab},
    {Qt::Key_Backspace, XK_BackSpace},
    {Qt::Key_Return, XK_Return},
    {Qt::Key_Enter, XK_KP_Enter},
    {Qt::Key_Insert, XK_Insert},
    {Qt::Key_Delete, XK_Delete},
    {Qt::Key_Pause, XK_Pause},
    {Qt::Key_Print, XK_Print},
    {Qt::Key_SysReq, XK_Sys_Req},
    {Qt::Key_Home, XK_Home},
    {Qt::Key_End, XK_End},
    {Qt::Key_Left, XK_Left},
    {Qt::Key_Up, XK_Up},
    {Qt::Key_Right, XK_Right},
    {Qt::Key_Down, XK_Down},
    {Qt::Key_PageUp, XK_Prior},
    {Qt::Key_PageDown, XK_Next},
    {Qt::Key_Menu, XK_Menu},
    {Qt::Key_ScrollLock, XK_Scroll_Lock},
    {Qt::Key_VolumeDown, XF86XK_AudioLowerVolume},
    {Qt::Key_VolumeUp, XF86XK_AudioRaiseVolume},
    {Qt::Key_VolumeMute, XF86XK_AudioMute},
    {Qt::Key_MediaPlay, XF86XK_AudioPlay},
    {Qt::Key_MediaStop, XF86XK_AudioStop},
    {Qt::Key_MediaPrevious, XF86XK_AudioPrev},
    {Qt::Key_MediaNext, XF86XK_AudioNext},
    {Qt::Key_Calculator, XF86XK_Calculator},
}};

// The keypad's keys other than its digits, by the character they type.
constexpr std::array<std::pair<int, uint32_t>, 7> kKeypadKeys = {{
    {Qt::Key_Asterisk, XK_KP_Multiply},
    {Qt::Key_Plus, XK_KP_Add},
    {Qt::Key_Minus, XK_KP_Subtract},
    {Qt::Key_Slash, XK_KP_Divide},
    {Qt::Key_Period, XK_KP_Decimal},
    {Qt::Key_Comma, XK_KP_Separator},
    {Qt::Key_Equal, XK_KP_Equal},
}};

QString keysymName(uint32_t sym)
{
    char name[64];
    // 0 is how keysym() says it knows no key, and xkbcommon returns a negative length for a keysym
    // that is not valid. Either gives an empty name.
    if (sym == 0 || xkb_keysym_get_name(sym, name, sizeof name) <= 0)
        return {};
    return QString::fromLatin1(name);
}

} // namespace

Choice check(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return {std::nullopt, Refusal::Empty};
    // "Ctrl+K, Ctrl+C" reads as two chords pressed in turn, which one grab cannot stand for.
    if (sequence.count() > 1)
        return {std::nullopt, Refusal::SeveralChords};
    const QKeyCombination chord = sequence[0];
    if (isModifierKey(chord.key()))
        return {std::nullopt, Refusal::Unreadable};
    // Shift is left out because it is held in ordinary typing. Shift+5 thus counts as having no
    // modifier and is refused, Ctrl+Shift+5 passes on account of Ctrl, and F5 passes because it
    // may stand alone.
    const Qt::KeyboardModifiers held =
        chord.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::NoModifier && !mayStandAlone(chord.key()))
        return {std::nullopt, Refusal::NeedsModifier};
    // Comes last, so a bare key hears about the missing modifier first.
    if (keysym(chord) == 0)
        return {std::nullopt, Refusal::Unreadable};
    return {chord, Refusal::None};
}

Choice parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {std::nullopt, Refusal::Empty};
    // Must be the same format portableText() writes, or stored keys would not survive a restart.
    const QKeySequence sequence = QKeySequence::fromString(trimmed, QKeySequence::PortableText);
    // Qt reads what it cannot read as one unknown key rather than as nothing.
    if (sequence.isEmpty())
        return {std::nullopt, Refusal::Unreadable};
    return check(sequence);
}

QString portableText(QKeyCombination chord)
{
    return QKeySequence(chord).toString(QKeySequence::PortableText);
}

QString displayText(QKeyCombination chord)
{
    return QKeySequence(chord).toString(QKeySequence::NativeText);
}

// Keys that type no text, so that grabbing them alone takes nothing from ordinary writing.
bool mayStandAlone(Qt::Key key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return true;
    if (key >= Qt::Key_Launch0 && key <= Qt::Key_LaunchF)
        return true;
    switch (key) {
    case Qt::Key_Print:
    case Qt::Key_SysReq:
    case Qt::Key_Pause:
    case Qt::Key_ScrollLock:
    case Qt::Key_Calculator:
        return true;
    default:
        return false;
    }
}

uint32_t keysym(QKeyCombination chord)
{
    const int key = chord.key();
    // Asked first, because Qt gives the keypad's 5 and the 5 above the letters the same code and
    // only this flag tells them apart. With it, Key_5 becomes XK_KP_0 + 5, which is XK_KP_5;
    // without it, the Latin-1 step below gives the plain 5. A keypad key not matched here goes on
    // to the general steps.
    if (chord.keyboardModifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return XK_KP_0 + uint32_t(key - Qt::Key_0);
        for (const auto &[qtKey, sym] : kKeypadKeys)
            if (qtKey == key)
                return sym;
        if (key == Qt::Key_Enter || key == Qt::Key_Return)
            return XK_KP_Enter;
    }
    // Both sets number F1 to F35 without a gap, so the distance from F1 carries over: F5 is XK_F1
    // + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return XK_F1 + uint32_t(key - Qt::Key_F1);
    // Tried before the Latin-1 step, which covers only codes from 0x20 to 0xff: Key_A, 0x41,
    // becomes 0x61, the keysym of a small a.
    for (const auto &[qtKey, sym] : kSpecialKeys)
        if (qtKey == key)
            return sym;
    // Latin-1 keys have the keysym of their character; letters the lower-case one.
    if (key >= 0x20 && key <= 0xff && key != 0xd7 && key != 0xf7)
        return QChar(char16_t(key)).toLower().unicode();
    // Reached by keys that are in no table and outside Latin-1, and by the multiplication and
    // division signs, 0xd7 and 0xf7, which are left out above.
    return 0;
}

// Ctrl+Shift+5 gives CTRL+SHIFT+5. The keypad flag needs no word of its own, as the keysym's name
// already carries it: KP_5.
QString portalTrigger(QKeyCombination chord)
{
    QStringList names;
    const Qt::KeyboardModifiers mods = chord.keyboardModifiers();
    if (mods & Qt::ControlModifier)
        names << QStringLiteral("CTRL");
    if (mods & Qt::AltModifier)
        names << QStringLiteral("ALT");
    if (mods & Qt::ShiftModifier)
        names << QStringLiteral("SHIFT");
    if (mods & Qt::MetaModifier)
        names << QStringLiteral("LOGO");
    // The key goes last, after all its modifiers.
    names << keysymName(keysym(chord));
    return names.join(QLatin1Char('+'));
}

// Ctrl+Shift+5 gives <Control><Shift>5. The Preferences compare this text with the one GNOME
// holds, so another order or spelling here would make entries already written look out of date.
QString gtkAccelerator(QKeyCombination chord)
{
    QString accelerator;
    const Qt::KeyboardModifiers mods = chord.keyboardModifiers();
    if (mods & Qt::ControlModifier)
        accelerator += QStringLiteral("<Control>");
    if (mods & Qt::AltModifier)
        accelerator += QStringLiteral("<Alt>");
    if (mods & Qt::ShiftModifier)
        accelerator += QStringLiteral("<Shift>");
    if (mods & Qt::MetaModifier)
        accelerator += QStringLiteral("<Super>");
    return accelerator + keysymName(keysym(chord));
}

} // namespace Shortcut
