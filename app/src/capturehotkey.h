// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hotkeysetting.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class GlobalHotKey;
class GlobalShortcutsPortal;
class HotKeyPreferences;

// A command's hot key as the user chose it (the capture's, or the optional one of a snap from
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

    // The other command's key, which this one may not take.
    void setOther(const CaptureHotKey *other) { other_ = other; }
    // Grabs the key of the setting, and in a Wayland session offers it to the portal (null
    // outside one).
    void start(GlobalShortcutsPortal *portal);
    // The key in force, none for a command without one.
    std::optional<QKeyCombination> chord() const { return chord_; }

Q_SIGNALS:
    void activated();
    // The key in force changed (at start too), for the menu and the main window.
    void chordChanged(std::optional<QKeyCombination> chord);

private:
    void choose(std::optional<QKeyCombination> chord);
    bool takenByOther(std::optional<QKeyCombination> chord) const;
    // False, with the reason told, when X11 has the chord taken or has no key for it.
    bool grab(std::optional<QKeyCombination> chord, bool atStart);
    void inForce(std::optional<QKeyCombination> chord);
    void offerToPortal();
    void followPortal();

    HotKeyCommand command_;
    GlobalHotKey *grab_;
    HotKeyPreferences *preferences_;
    Notify notify_;
    const CaptureHotKey *other_ = nullptr;
    QPointer<GlobalShortcutsPortal> portal_;
    std::optional<QKeyCombination> chord_;
};
