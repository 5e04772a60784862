// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotkey/hotkeys.h"

#include "capturehotkey.h"
#include "globalhotkey.h"
#include "globalshortcutsportal.h"
#include "hotkeycommands.h"
#include "hotkeypreferences.h"

#include <platform/session.h>

// One command's key: its X11 grab, its rows in Preferences and the rules between them.
struct HotKeys::Key
{
    HotKeyCommand command;
    std::unique_ptr<GlobalHotKey> grab;
    // Null until showIn(). This pointer and the next do not own their objects, which are children
    // of the HotKeys object.
    HotKeyPreferences *preferences = nullptr;
    // Null until start().
    CaptureHotKey *hotKey = nullptr;
};

HotKeys::HotKeys(QObject *parent) : QObject(parent)
{
    for (const HotKeyCommandInfo &info : hotKeyCommands())
        keys_.push_back(std::make_unique<Key>(Key{info.command, std::make_unique<GlobalHotKey>()}));
}

// Defined here because the list's unique_ptr needs the complete Key to delete it.
HotKeys::~HotKeys() = default;

HotKeys::Key &HotKeys::key(HotKeyCommand command)
{
    for (const std::unique_ptr<Key> &key : keys_)
        if (key->command == command)
            return *key;
    Q_UNREACHABLE();
}

void HotKeys::showIn(HotKeyCommand command, const HotKeyRows &rows)
{
    // Has to happen once for every command before start(), which hands the rows on.
    key(command).preferences = new HotKeyPreferences(command, rows, this);
}

void HotKeys::start()
{
    const auto notify = [this](const QString &message) { Q_EMIT notice(message); };
    for (const std::unique_ptr<Key> &key : keys_) {
        Q_ASSERT_X(key->preferences, "HotKeys::start", "a command has no rows in Preferences");
        key->hotKey =
            new CaptureHotKey(key->command, key->grab.get(), key->preferences, notify, this);
        // The command is copied into the lambda, as the loop's variable is gone when the signal
        // comes.
        connect(key->hotKey, &CaptureHotKey::activated, this,
                [this, command = key->command] { Q_EMIT pressed(command); });
        connect(key->hotKey, &CaptureHotKey::chordChanged, this,
                [this, command = key->command](std::optional<QKeyCombination> chord) {
                    Q_EMIT chordChanged(command, chord);
                });
    }
    // A loop of its own, since every hotKey must exist before the keys can be told of each other.
    // All are told before the first one starts.
    for (const std::unique_ptr<Key> &key : keys_)
        for (const std::unique_ptr<Key> &other : keys_)
            if (other != key)
                key->hotKey->addOther(other->hotKey);
    // One portal serves all the keys; outside Wayland they get null.
    GlobalShortcutsPortal *portal = isWaylandSession() ? new GlobalShortcutsPortal(this) : nullptr;
    for (const std::unique_ptr<Key> &key : keys_)
        key->hotKey->start(portal);
}

// Touches the X11 grabs alone; the portal and the hotKey objects stay until this object is
// destroyed.
void HotKeys::stop()
{
    for (const std::unique_ptr<Key> &key : keys_)
        key->grab->unregisterHotKey();
}
