// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hotkey/hotkeys.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class GlobalHotKey;
class GlobalShortcutsPortal;
class HotKeyPreferences;

// One command's hot key as the user chose it (the capture's, or the optional one of a snap from
// the clipboard): grabbed on X11, offered to the desktop's global shortcuts portal in a
// Wayland session, shown and changed in Preferences. A new key is kept only once it works;
// until then the one before stays in force. No two commands share a key.
class CaptureHotKey : public QObject
{
    Q_OBJECT
public:
    using Notify = std::function<void(const QString &)>;

    CaptureHotKey(HotKeyCommand command, GlobalHotKey *grab, HotKeyPreferences *preferences,
                  Notify notify, QObject *parent = nullptr);

    // Another command's key, which this one may not take.
    void addOther(const CaptureHotKey *other) { others_.push_back(other); }
    // Grabs the key of the setting, and in a Wayland session offers it to the portal (null
    // outside one).
    void start(GlobalShortcutsPortal *portal);
    // The key in force, none for a command without one.
    std::optional<QKeyCombination> chord() const { return chord_; }

    HotKeyCommand command() const { return command_; }

Q_SIGNALS:
    void activated();
    // The key in force changed (at start too), for the menu and the main window.
    void chordChanged(std::optional<QKeyCombination> chord);

private:
    void choose(std::optional<QKeyCombination> chord);
    // The other command that has the chord as its key, if any.
    const CaptureHotKey *holder(std::optional<QKeyCombination> chord) const;
    // False, with the reason told, when X11 has the chord taken or has no key for it.
    bool grab(std::optional<QKeyCombination> chord, bool atStart);
    void inForce(std::optional<QKeyCombination> chord);
    void offerToPortal();
    void followPortal();

    HotKeyCommand command_;
    GlobalHotKey *grab_;
    HotKeyPreferences *preferences_;
    Notify notify_;
    std::vector<const CaptureHotKey *> others_;
    QPointer<GlobalShortcutsPortal> portal_;
    std::optional<QKeyCombination> chord_;
};
