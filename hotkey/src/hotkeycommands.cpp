// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotkeycommands.h"

#include "hotkey/shortcut.h"
#include "log.h"

#include <QCoreApplication>

#include <array>

namespace {

// Holds one row for each hot key command and turns a command's stored setting into a chord and
// back. Rows are found by their command value, so all that differs between commands stays in the
// table. Reading sends the text through Shortcut::parse and falls back to the row's default;
// storing writes portable text, or empty text for no key. The messages are only marked for
// translation here, since the table is built before a translator can be installed; whoever shows
// one must look it up in the context it is marked with.
const std::array kCommands{
    HotKeyCommandInfo{
        HotKeyCommand::Capture,
        Settings::Key::CaptureShortcut,
        Shortcut::kDefaultCapture,
        "capture",
        "hot key",
        QT_TRANSLATE_NOOP("CaptureHotKey", "%1 already starts a capture."),
        QT_TRANSLATE_NOOP(
            "CaptureHotKey",
            "%1 is taken by another program. Capture from the Floatcap menu instead."),
        QT_TRANSLATE_NOOP("CaptureHotKey",
                          "%1 is on no key of this keyboard. Capture from the Floatcap menu "
                          "instead."),
        QT_TRANSLATE_NOOP("HotKeyPreferences",
                          "%1 alone would start a capture while you type: hold Ctrl, Alt or "
                          "Super with it."),
        true,
    },
    HotKeyCommandInfo{
        HotKeyCommand::SnapFromClipboard,
        Settings::Key::ClipboardShortcut,
        std::nullopt,
        "clipboard",
        "clipboard key",
        QT_TRANSLATE_NOOP("CaptureHotKey", "%1 already opens a snap from the clipboard."),
        QT_TRANSLATE_NOOP("CaptureHotKey", "%1 is taken by another program. Open a snap from the "
                                           "clipboard through the Floatcap menu instead."),
        QT_TRANSLATE_NOOP("CaptureHotKey", "%1 is on no key of this keyboard. Open a snap from the "
                                           "clipboard through the Floatcap menu instead."),
        QT_TRANSLATE_NOOP("HotKeyPreferences",
                          "%1 alone would open a snap while you type: hold Ctrl, Alt or "
                          "Super with it."),
        false,
    },
    HotKeyCommandInfo{
        HotKeyCommand::ClickThrough,
        Settings::Key::ClickthroughShortcut,
        std::nullopt,
        "clickthrough",
        "click-through key",
        QT_TRANSLATE_NOOP("CaptureHotKey",
                          "%1 already lets clicks through the snap under the pointer."),
        QT_TRANSLATE_NOOP("CaptureHotKey",
                          "%1 is taken by another program. Stop a snap's click-through from the "
                          "Floatcap menu instead."),
        QT_TRANSLATE_NOOP("CaptureHotKey",
                          "%1 is on no key of this keyboard. Stop a snap's click-through from the "
                          "Floatcap menu instead."),
        QT_TRANSLATE_NOOP("HotKeyPreferences",
                          "%1 alone would change a snap while you type: hold Ctrl, Alt or Super "
                          "with it."),
        false,
    },
    HotKeyCommandInfo{
        HotKeyCommand::CaptureAgain,
        Settings::Key::CaptureAgainShortcut,
        std::nullopt,
        "capture-again",
        "capture-again key",
        QT_TRANSLATE_NOOP("CaptureHotKey", "%1 already captures the same area again."),
        QT_TRANSLATE_NOOP("CaptureHotKey", "%1 is taken by another program. Capture the same "
                                           "area again from the Floatcap menu instead."),
        QT_TRANSLATE_NOOP("CaptureHotKey", "%1 is on no key of this keyboard. Capture the same "
                                           "area again from the Floatcap menu instead."),
        QT_TRANSLATE_NOOP("HotKeyPreferences",
                          "%1 alone would start a capture while you type: hold Ctrl, Alt or "
                          "Super with it."),
        false,
    },
};

} // namespace

// The span looks into the static table, so callers may keep it and the references to its rows. The
// order of the rows is the order callers walk them in.
std::span<const HotKeyCommandInfo> hotKeyCommands()
{
    return kCommands;
}

const HotKeyCommandInfo &hotKeyCommand(HotKeyCommand command)
{
    for (const HotKeyCommandInfo &info : kCommands)
        if (info.command == command)
            return info;
    // Reaching this is undefined behaviour, so a new HotKeyCommand value needs its row in the
    // table before anything asks for it.
    Q_UNREACHABLE();
}

// A stored "Ctrl+Shift+5" parses and is returned as it is. A stored "A" is refused for want of a
// modifier: the capture then gets its default, and the clipboard command, which has none, gets no
// key.
std::optional<QKeyCombination> storedShortcut(HotKeyCommand command)
{
    const HotKeyCommandInfo &info = hotKeyCommand(command);
    const QString text = Settings::text(info.setting);
    const Shortcut::Choice choice = Shortcut::parse(text);
    if (choice.chord)
        return choice.chord;
    // Empty text is the ordinary state of a setting nobody has changed, so it falls back without a
    // log line. The other refusals mean that the text is there but unusable, and the log says what
    // is used in its place.
    if (choice.refusal != Shortcut::Refusal::Empty)
        qCWarning(lcHotKey).noquote()
            << Settings::name(info.setting) + QLatin1Char(':') << text
            << "is no usable hot key; using"
            << (info.defaultChord ? Shortcut::portableText(*info.defaultChord)
                                  : QStringLiteral("none"));
    // The setting itself is left alone, so unusable text stays stored until storeShortcut()
    // replaces it.
    return info.defaultChord;
}

void storeShortcut(HotKeyCommand command, std::optional<QKeyCombination> chord)
{
    // Portable text does not change with the user's language, and it is the form parse() reads
    // back. The empty text stored for no chord reads back as the row's default, so a command that
    // has a default cannot be stored as having no key.
    Settings::setText(hotKeyCommand(command).setting,
                      chord ? Shortcut::portableText(*chord) : QString());
}
