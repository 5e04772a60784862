// SPDX-License-Identifier: GPL-3.0-or-later
#include "hotkeypreferences.h"

#include "gnomekeybinding.h"
#include "hotkey/shortcut.h"
#include "hotkey/shortcutfield.h"
#include "hotkeycommands.h"
#include "log.h"

#include <platform/session.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// The command GNOME runs: the running floatcap asked on the session bus, which starts no Qt
// program (and starts floatcap through D-Bus activation where it is installed), else
// floatcap --capture, by its full path when PATH finds another one.
QString captureCommandLine()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/floatcap");
    // Follows symbolic links, and is empty when there is no such file beside the running program.
    const QString program = QFileInfo(beside).canonicalFilePath();
    const QString found = QStandardPaths::findExecutable(QStringLiteral("floatcap"));
    QString fallback = QStringLiteral("floatcap");
    // Both sides are resolved first, so a link in PATH that leads to this very program counts as
    // the same and the short name will do. When PATH has no floatcap at all, the right side's path
    // is used too, as an empty result differs from it.
    if (!program.isEmpty() && QFileInfo(found).canonicalFilePath() != program) {
        // GNOME splits the command as a shell does.
        QString quoted = program;
        // A quote cannot stand inside single quotes, so each one closes the string, adds an
        // escaped quote and opens it again: /it's/floatcap ends up as '/it'\''s/floatcap'.
        quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
        fallback = QLatin1Char('\'') + quoted + QLatin1Char('\'');
    }
    // The fallback program comes after the script as its own argument, which sh -c hands over as
    // $0. Its path is thus never pasted into the script's text, and the quotes around $0 keep a
    // path with spaces in one piece. The fallback runs only when gdbus fails.
    return QStringLiteral("sh -c 'gdbus call --session --dest org.floatcap.Floatcap "
                          "--object-path /org/floatcap/Floatcap --method "
                          "org.freedesktop.Application.ActivateAction capture [] {} "
                          ">/dev/null 2>&1 || exec \"$0\" --capture' ") +
           fallback;
}

} // namespace

// The field, the reset button and the message must exist; the desktop and GNOME widgets may be
// null and are tested before use. Until showChord() is called the rows go by the command's
// default.
HotKeyPreferences::HotKeyPreferences(HotKeyCommand command, const HotKeyRows &rows, QObject *parent)
    : QObject(parent), command_(command), w_(rows), chord_(hotKeyCommand(command).defaultChord)
{
    connect(w_.field, &ShortcutField::chosen, this, &HotKeyPreferences::recorded);
    // Only asks for the default. The rows change when showChord() is called with the chord in
    // force.
    connect(w_.reset, &QPushButton::clicked, this,
            [this] { Q_EMIT chosen(hotKeyCommand(command_).defaultChord); });
    if (w_.configure)
        connect(w_.configure, &QPushButton::clicked, this, &HotKeyPreferences::configureAsked);
    if (w_.addGnome)
        connect(w_.addGnome, &QPushButton::clicked, this, &HotKeyPreferences::askToAddToGnome);
    if (w_.removeGnome)
        connect(w_.removeGnome, &QPushButton::clicked, this, &HotKeyPreferences::removeFromGnome);
    showGnomeState();
}

void HotKeyPreferences::showChord(std::optional<QKeyCombination> chord)
{
    // Must be set before showGnomeState(), which compares it with GNOME's entry.
    chord_ = chord;
    w_.field->showChord(chord);
    w_.message->hide();
    showGnomeState();
}

void HotKeyPreferences::showMessage(const QString &message)
{
    qCInfo(lcHotKey).noquote() << "preferences say:" << message;
    w_.message->setText(message);
    w_.message->show();
}

void HotKeyPreferences::showDesktopTrigger(const QString &trigger)
{
    if (!w_.desktopTrigger)
        return;
    w_.desktopTrigger->setText(trigger.isEmpty()
                                   ? tr("The desktop has given the capture no key yet.")
                                   : tr("The desktop starts a capture with %1.").arg(trigger));
    w_.desktopTrigger->show();
}

void HotKeyPreferences::setConfigurable(bool configurable)
{
    if (w_.configure)
        w_.configure->setVisible(configurable);
}

// Only updates an entry that is already there and has another key; it does not add one the user
// never asked for. It writes chord_, so showChord() must have been given the new key first.
void HotKeyPreferences::followInGnome()
{
    if (!w_.addGnome || !chord_ || !GnomeKeybinding::available())
        return;
    const std::optional<GnomeKeybinding::Entry> entry = GnomeKeybinding::current();
    if (entry && entry->binding != Shortcut::gtkAccelerator(*chord_))
        addToGnome();
}

bool HotKeyPreferences::gnomeHas(QKeyCombination chord)
{
    if (!GnomeKeybinding::available())
        return false;
    const std::optional<GnomeKeybinding::Entry> entry = GnomeKeybinding::current();
    // The accelerators are compared as text, so the spelling and order of the modifiers count as
    // well as the key.
    return entry && entry->binding == Shortcut::gtkAccelerator(chord);
}

// A refused key ends in a message and no signal, so the chord in force stays as it was.
void HotKeyPreferences::recorded(const QKeySequence &sequence)
{
    const Shortcut::Choice choice = Shortcut::check(sequence);
    const QString text = sequence.toString(QKeySequence::NativeText);
    switch (choice.refusal) {
    case Shortcut::Refusal::None:
        // The chord is set whenever the refusal is None, so it can be read without a test.
        Q_EMIT chosen(*choice.chord);
        return;
    case Shortcut::Refusal::NeedsModifier:
        // The text comes from the command table, where it is marked in this context, so it is
        // looked up by name instead of through tr().
        showMessage(
            QCoreApplication::translate("HotKeyPreferences", hotKeyCommand(command_).needsModifier)
                .arg(text));
        return;
    case Shortcut::Refusal::SeveralChords:
        showMessage(tr("A hot key is one press of keys held together."));
        return;
    case Shortcut::Refusal::Empty:
    case Shortcut::Refusal::Unreadable:
        showMessage(tr("%1 cannot be a hot key.").arg(text));
        return;
    }
}

void HotKeyPreferences::showGnomeState()
{
    if (!w_.addGnome || !w_.removeGnome)
        return;
    // GNOME's settings are installed on many a desktop that does not heed them.
    const bool available = isGnomeSession() && GnomeKeybinding::available();
    const std::optional<GnomeKeybinding::Entry> entry =
        available ? GnomeKeybinding::current() : std::nullopt;
    // With GNOME holding <Control><Shift>5 and Ctrl+Shift+5 in force there is nothing to do, and
    // the button is disabled. Once the chord is Ctrl+Alt+5 the texts differ and the button offers
    // an update.
    const bool upToDate = entry && chord_ && entry->binding == Shortcut::gtkAccelerator(*chord_);
    w_.addGnome->setVisible(available);
    w_.addGnome->setEnabled(!upToDate);
    w_.addGnome->setText(entry ? tr("Update the GNOME keyboard shortcut")
                               : tr("Add to GNOME keyboard shortcuts"));
    w_.removeGnome->setVisible(available && entry.has_value());
}

void HotKeyPreferences::askToAddToGnome()
{
    auto *box = new QMessageBox(
        QMessageBox::Question, tr("GNOME keyboard shortcut"),
        tr("Floatcap will set a custom shortcut in GNOME's keyboard settings: %1 runs "
           "\"%2\". You can change or remove it there later, or here.")
            .arg(Shortcut::displayText(chord_.value_or(Shortcut::kDefaultCapture)),
                 captureCommandLine()),
        QMessageBox::Ok | QMessageBox::Cancel, w_.window);
    box->setObjectName(QStringLiteral("gnomeShortcutQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDefaultButton(QMessageBox::Ok);
    // The answer comes after this method has returned, since open() does not wait. Having this
    // object as context drops the connection if the rows go first.
    connect(box, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Ok)
            addToGnome();
    });
    box->open();
}

void HotKeyPreferences::addToGnome()
{
    // The same fallback as in the question, so that the key the user agreed to is the one written.
    const QKeyCombination chord = chord_.value_or(Shortcut::kDefaultCapture);
    const GnomeKeybinding::Entry entry{tr("Floatcap capture"), captureCommandLine(),
                                       Shortcut::gtkAccelerator(chord)};
    if (GnomeKeybinding::write(entry)) {
        qCInfo(lcHotKey).noquote()
            << "GNOME keybinding" << entry.binding << "runs" << entry.command;
        showMessage(tr("GNOME now starts a capture with %1.").arg(Shortcut::displayText(chord)));
    } else {
        showMessage(tr("GNOME's keyboard settings could not be changed."));
    }
    // Read again after a failure too: the buttons follow what the store holds, not what was tried.
    showGnomeState();
}

void HotKeyPreferences::removeFromGnome()
{
    if (GnomeKeybinding::remove())
        showMessage(tr("Floatcap's shortcut is gone from GNOME's keyboard settings."));
    else
        showMessage(tr("GNOME's keyboard settings could not be changed."));
    showGnomeState();
}
