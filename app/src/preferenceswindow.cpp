// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferenceswindow.h"

#include "quicksavepreferences.h"
#include "ui_preferences.h"

#include <settings/settings.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <hotkey/hotkeys.h>
#include <optional>

namespace {

// The setting a Preferences control names in its settingKey property, if any.
std::optional<Settings::Key> settingKeyOf(const QObject *control)
{
    // A control without the property gives an empty name, so labels, buttons and containers fall
    // out here.
    const QString name = control->property("settingKey").toString();
    if (name.isEmpty())
        return std::nullopt;
    const std::optional<Settings::Key> key = Settings::keyNamed(name);
    // Checked in debug builds only. In a release build an unknown name gives no key, and the
    // control is left unconnected.
    Q_ASSERT_X(key, "settingKey", "a Preferences control names a key the table lacks");
    return key;
}

} // namespace

PreferencesWindow::PreferencesWindow(HotKeys *hotKeys, QObject *parent)
    : QObject(parent), window_(std::make_unique<QWidget>())
{
    Ui::PreferencesWindow ui;
    ui.setupUi(window_.get());
    window_->setObjectName(QStringLiteral("preferencesWindow"));
    launchAtLogin_ = ui.launchAtLogin;

    // Every control that names a setting writes it at once.
    for (QCheckBox *box : window_->findChildren<QCheckBox *>()) {
        const std::optional<Settings::Key> key = settingKeyOf(box);
        if (!key)
            continue;
        // The key is copied into the lambda, as the local one ends with this pass of the loop.
        connect(box, &QCheckBox::toggled, this,
                [key = *key](bool on) { Settings::setIntValue(key, on ? 1 : 0); });
    }
    for (QSpinBox *spin : window_->findChildren<QSpinBox *>()) {
        if (const std::optional<Settings::Key> key = settingKeyOf(spin))
            connect(spin, &QSpinBox::valueChanged, this,
                    [key = *key](int v) { Settings::setIntValue(key, v); });
    }
    for (QComboBox *combo : window_->findChildren<QComboBox *>()) {
        // The index itself is stored, so reordering the entries in the form would change what
        // saved values mean.
        if (const std::optional<Settings::Key> key = settingKeyOf(combo))
            connect(combo, &QComboBox::currentIndexChanged, this,
                    [key = *key](int v) { Settings::setIntValue(key, v); });
    }
    // Uses clicked, which Qt sends only for the user's own action and after toggled. A setting
    // bound to the box is therefore already written when the controller reacts.
    connect(ui.menubar, &QCheckBox::clicked, this,
            [this, b = ui.menubar] { Q_EMIT menuBarClicked(b); });
    connect(ui.autohide, &QCheckBox::clicked, this,
            [this, b = ui.autohide] { Q_EMIT autohideClicked(b); });
    connect(ui.launchAtLogin, &QCheckBox::clicked, this,
            [this, b = ui.launchAtLogin] { Q_EMIT launchAtLoginClicked(b); });
    connect(ui.delay, &QCheckBox::toggled, ui.delayValue, &QWidget::setEnabled);
    // Has to stay below the loop that writes the settings: Qt calls slots in the order they were
    // connected, so listeners find the new value stored.
    connect(ui.restoreSnaps, &QCheckBox::toggled, this, &PreferencesWindow::restoreSnapsToggled);
    connect(ui.helpButton, &QPushButton::clicked, this,
            [this, b = ui.helpButton] { Q_EMIT helpClicked(b); });
    connect(ui.closeButton, &QPushButton::clicked, window_.get(), &QWidget::close);
    hotKeys->showIn(HotKeyCommand::Capture,
                    {window_.get(), ui.captureShortcut, ui.resetCaptureShortcut,
                     ui.captureShortcutMessage, ui.desktopShortcut, ui.configureDesktopShortcut,
                     ui.addGnomeShortcut, ui.removeGnomeShortcut});
    hotKeys->showIn(HotKeyCommand::SnapFromClipboard,
                    {window_.get(), ui.clipboardShortcut, ui.resetClipboardShortcut,
                     ui.clipboardShortcutMessage});
    hotKeys->showIn(HotKeyCommand::CaptureAgain,
                    {window_.get(), ui.captureAgainShortcut, ui.resetCaptureAgainShortcut,
                     ui.captureAgainShortcutMessage});
    hotKeys->showIn(HotKeyCommand::ClickThrough,
                    {window_.get(), ui.clickThroughShortcut, ui.resetClickThroughShortcut,
                     ui.clickThroughShortcutMessage});
    quickSave_ = new QuickSavePreferences(ui.quickSaveFolder, ui.chooseQuickSaveFolder,
                                          ui.quickSaveName, ui.quickSaveNamePreview, this);
}

PreferencesWindow::~PreferencesWindow() = default;

// Call it before showing the window. It fills the controls from the settings and from the given
// login state.
void PreferencesWindow::load(bool launchesAtLogin)
{
    for (QWidget *control : window_->findChildren<QWidget *>()) {
        const std::optional<Settings::Key> key = settingKeyOf(control);
        if (!key)
            continue;
        // Without the blocker each value set here would send its change signal and be written
        // straight back to the settings.
        const QSignalBlocker blocker(control);
        const int value = Settings::intValue(*key);
        if (auto *box = qobject_cast<QCheckBox *>(control))
            box->setChecked(value != 0);
        else if (auto *spin = qobject_cast<QSpinBox *>(control))
            spin->setValue(value);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : 0);
    }
    quickSave_->load();
    const QSignalBlocker blocker(launchAtLogin_);
    // The login state comes from the caller, so it is set apart from the loop, with signals
    // blocked in the same way.
    launchAtLogin_->setChecked(launchesAtLogin);
    // The blocked toggled signal also kept the delay box from enabling its number field, so that
    // is done by hand here.
    if (auto *delayValue = window_->findChild<QSpinBox *>(QStringLiteral("delayValue")))
        delayValue->setEnabled(Settings::intValue(Settings::Key::IsDelay) != 0);
}
