// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hotkey/hotkeys.h"

#include <QKeyCombination>
#include <QObject>
#include <QString>

#include <optional>

// A hot key's rows of the Preferences window (HotKeyRows): what they show, and the key the user
// chose there.
class HotKeyPreferences : public QObject
{
    Q_OBJECT
public:
    HotKeyPreferences(HotKeyCommand command, const HotKeyRows &rows, QObject *parent = nullptr);

    // The chord in force, none for a command without a key; the message goes.
    void showChord(std::optional<QKeyCombination> chord);
    void showMessage(const QString &message);
    // What the desktop's portal says the capture's key is.
    void showDesktopTrigger(const QString &trigger);
    void setConfigurable(bool configurable);
    // After the user chose another key: Floatcap's entry in GNOME's keyboard shortcuts, where
    // there is one, takes it too.
    void followInGnome();
    // Whether Floatcap's entry in GNOME's keyboard shortcuts has the chord: GNOME holds it then.
    static bool gnomeHas(QKeyCombination chord);

Q_SIGNALS:
    // A chord the user chose that passes the rules, or none after Reset of a key that may be
    // absent; the controller grabs it or says why not.
    void chosen(std::optional<QKeyCombination> chord);
    void configureAsked();

private:
    void recorded(const QKeySequence &sequence);
    void askToAddToGnome();
    void addToGnome();
    void removeFromGnome();
    void showGnomeState();

    HotKeyCommand command_;
    HotKeyRows w_;
    std::optional<QKeyCombination> chord_;
};
