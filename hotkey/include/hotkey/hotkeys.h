// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;
class ShortcutField;
class CaptureHotKey;
class GlobalHotKey;
class HotKeyPreferences;

// The commands a hot key may start. A new one is a row of the table in hotkeycommands.cpp,
// its rows in Preferences and its case where the controller takes `pressed`.
enum class HotKeyCommand { Capture, SnapFromClipboard, ClickThrough, CaptureAgain };

// A hot key's rows of the Preferences window: the key field with its Reset button and the
// message next to it; for the capture also what the desktop's portal reports, and GNOME's
// keyboard shortcut (the widgets a command lacks are null).
struct HotKeyRows
{
    QWidget *window = nullptr;
    ShortcutField *field = nullptr;
    QPushButton *reset = nullptr;
    QLabel *message = nullptr;
    QLabel *desktopTrigger = nullptr;
    QPushButton *configure = nullptr;
    QPushButton *addGnome = nullptr;
    QPushButton *removeGnome = nullptr;
};

// Every command's hot key as the user chose it: grabbed on X11, offered to the desktop's
// global shortcuts portal in a Wayland session, shown and changed in Preferences. A new key is
// kept only once it works; until then the one before stays in force. No two commands share a
// key.
class HotKeys : public QObject
{
    Q_OBJECT
public:
    explicit HotKeys(QObject *parent = nullptr);
    ~HotKeys() override;

    // The rows that show and change `command`'s key; every command has its rows before start().
    void showIn(HotKeyCommand command, const HotKeyRows &rows);
    // Registers each key of the settings; a key another program holds is told through notice().
    void start();
    // Gives every key back to the desktop.
    void stop();

Q_SIGNALS:
    // A command's key was pressed, on X11 or through the portal.
    void pressed(HotKeyCommand command);
    // The key in force changed (at start too), for the menu and the main window.
    void chordChanged(HotKeyCommand command, std::optional<QKeyCombination> chord);
    // Something the user should read: a key that could not be had at start.
    void notice(const QString &message);

private:
    struct Key;
    Key &key(HotKeyCommand command);
    std::vector<std::unique_ptr<Key>> keys_;
};
