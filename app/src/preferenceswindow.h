// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <memory>

class HotKeys;
class QCheckBox;
class QuickSavePreferences;
class QWidget;

// The Preferences window. Every control that names a setting (its settingKey property) writes
// it at once; the hot keys' rows go to HotKeys; what else a control does, the controller hears.
class PreferencesWindow : public QObject
{
    Q_OBJECT
public:
    PreferencesWindow(HotKeys *hotKeys, QObject *parent = nullptr);
    ~PreferencesWindow() override;

    QWidget *window() const { return window_.get(); }
    // Shows what the store holds now, with whether Floatcap starts at login; blocked signals
    // keep this from writing anything back.
    void load(bool launchesAtLogin);

Q_SIGNALS:
    void menuBarClicked(QCheckBox *box);
    void autohideClicked(QCheckBox *box);
    void launchAtLoginClicked(QCheckBox *box);
    // After the setting is written.
    void restoreSnapsToggled();
    void helpClicked(QObject *button);

private:
    std::unique_ptr<QWidget> window_;
    QCheckBox *launchAtLogin_ = nullptr;
    QuickSavePreferences *quickSave_ = nullptr; // a child
};
