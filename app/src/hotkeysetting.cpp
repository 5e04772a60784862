// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotkeysetting.h"

#include "app/shortcut.h"
#include "log.h"

#include <settings/settings.h>

namespace {

// Here and in the functions below, whatever is not Capture is treated as the clipboard command; a
// third command would need its own branch in each.
Settings::Key settingOf(HotKeyCommand command)
{
    return command == HotKeyCommand::Capture ? Settings::Key::CaptureShortcut
                                             : Settings::Key::ClipboardShortcut;
}

} // namespace

std::optional<QKeyCombination> defaultShortcut(HotKeyCommand command)
{
    if (command == HotKeyCommand::Capture)
        return Shortcut::kDefaultCapture;
    return std::nullopt;
}

// Both commands share the signature, and the id tells them apart when the handler gets the event.
HotKeyId hotKeyIdentity(HotKeyCommand command)
{
    return {kHotKeySignature, command == HotKeyCommand::Capture ? kHotKeyId : kClipboardHotKeyId};
}

QString portalShortcutId(HotKeyCommand command)
{
    return command == HotKeyCommand::Capture ? QStringLiteral("capture")
                                             : QStringLiteral("clipboard");
}

QString hotKeyLogName(HotKeyCommand command)
{
    return command == HotKeyCommand::Capture ? QStringLiteral("hot key")
                                             : QStringLiteral("clipboard key");
}

std::optional<QKeyCombination> storedShortcut(HotKeyCommand command)
{
    const Settings::Key key = settingOf(command);
    const QString text = Settings::text(key);
    const Shortcut::Choice choice = Shortcut::parse(text);
    if (choice.chord)
        return choice.chord;
    const std::optional<QKeyCombination> fallback = defaultShortcut(command);
    // An empty setting is an ordinary state and falls back silently. Unusable text is logged with
    // the key taken instead, "none" for the clipboard command; the setting itself is not
    // rewritten.
    if (choice.refusal != Shortcut::Refusal::Empty)
        qCWarning(lcApp).noquote()
            << Settings::name(key) + QLatin1Char(':') << text << "is no usable hot key; using"
            << (fallback ? Shortcut::portableText(*fallback) : QStringLiteral("none"));
    return fallback;
}

// The empty text reads back as the default, so storing none for the capture brings Ctrl+Shift+5
// back at the next storedShortcut.
void storeShortcut(HotKeyCommand command, std::optional<QKeyCombination> chord)
{
    Settings::setText(settingOf(command), chord ? Shortcut::portableText(*chord) : QString());
}
