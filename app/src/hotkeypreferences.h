#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class ShortcutField;

// The hot key's rows of the Preferences window: the key field with its Reset button and the
// message next to it, what the desktop's portal reports, and GNOME's keyboard shortcut.
class HotKeyPreferences : public QObject
{
    Q_OBJECT
public:
    struct Widgets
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

    HotKeyPreferences(const Widgets &widgets, QObject *parent = nullptr);

    // The chord in force; the message goes.
    void showChord(QKeyCombination chord);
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
    // A chord the user chose that passes the rules; the controller grabs it or says why not.
    void chosen(QKeyCombination chord);
    void configureAsked();

private:
    void recorded(const QKeySequence &sequence);
    void askToAddToGnome();
    void addToGnome();
    void removeFromGnome();
    void showGnomeState();

    Widgets w_;
    QKeyCombination chord_;
};
