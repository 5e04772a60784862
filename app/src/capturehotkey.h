#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QString>

#include <functional>

class GlobalHotKey;
class GlobalShortcutsPortal;
class HotKeyPreferences;

// The capture's hot key as the user chose it: grabbed on X11, offered to the desktop's global
// shortcuts portal in a Wayland session, shown and changed in Preferences. A new key is kept
// only once it works; until then the one before stays in force.
class CaptureHotKey : public QObject
{
    Q_OBJECT
public:
    using Notify = std::function<void(const QString &)>;

    CaptureHotKey(GlobalHotKey *grab, HotKeyPreferences *preferences, Notify notify,
                  QObject *parent = nullptr);

    // Grabs the key of the setting, and in a Wayland session binds it through the portal.
    void start(bool wayland);
    // The key in force, for Preferences when they open.
    QKeyCombination chord() const { return chord_; }

Q_SIGNALS:
    void activated();
    // The key in force changed (at start too), for the menu and the main window.
    void chordChanged(QKeyCombination chord);

private:
    void choose(QKeyCombination chord);
    // False, with the reason told, when X11 has the chord taken or has no key for it.
    bool grab(QKeyCombination chord, bool atStart);
    void inForce(QKeyCombination chord);
    void startPortal();

    GlobalHotKey *grab_;
    HotKeyPreferences *preferences_;
    Notify notify_;
    GlobalShortcutsPortal *portal_ = nullptr;
    QKeyCombination chord_;
    bool wayland_ = false;
};
