// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturehotkey.h"

#include "globalhotkey.h"
#include "globalshortcutsportal.h"
#include "hotkey/shortcut.h"
#include "hotkeycommands.h"
#include "hotkeypreferences.h"
#include "log.h"
#include "waylandhotkeyhint.h"

#include <QCoreApplication>

// Keeps one command's key the same in the setting, the X11 grab, the portal and Preferences.
// start() reads the stored chord and puts it in force, then grabs it or, with a portal, also
// offers it there. choose() takes a new chord from Preferences and, without a portal, stores it
// after the grab has worked. A press comes back from the grab or the portal and leaves as
// activated(). The other commands' holder() compares with chord_, so the others have to be added
// before start().
CaptureHotKey::CaptureHotKey(HotKeyCommand command, GlobalHotKey *grab,
                             HotKeyPreferences *preferences, Notify notify, QObject *parent)
    : QObject(parent), command_(command), grab_(grab), preferences_(preferences),
      notify_(std::move(notify)), chord_(hotKeyCommand(command).defaultChord)
{
    connect(preferences_, &HotKeyPreferences::chosen, this, &CaptureHotKey::choose);
    connect(grab_, &GlobalHotKey::pressed, this, &CaptureHotKey::activated);
}

// To be called once: a second call with a portal would connect its signals again, and one press
// would then emit activated() twice.
void CaptureHotKey::start(GlobalShortcutsPortal *portal)
{
    std::optional<QKeyCombination> chord = storedShortcut(command_);
    if (holder(chord)) {
        qCWarning(lcHotKey).noquote()
            << hotKeyCommand(command_).logName << Shortcut::portableText(*chord)
            << "is another command's key; none used";
        chord.reset();
    }
    inForce(chord);
    if (portal) {
        // The X11 grab still serves while a snap has focus; the hot key everywhere else is the
        // portal's global shortcut, or the desktop's own binding of the command.
        if (chord)
            grab_->registerHotKey(*chord);
        portal_ = portal;
        // Connected before the offer is made, so that no answer to it is missed.
        followPortal();
        offerToPortal();
        return;
    }
    grab(chord, true);
}

const CaptureHotKey *CaptureHotKey::holder(std::optional<QKeyCombination> chord) const
{
    // Two empty optionals compare equal, so without this test a second command without a key would
    // count as a duplicate of the first.
    if (!chord)
        return nullptr;
    for (const CaptureHotKey *other : others_)
        if (other->chord() == chord)
            return other;
    return nullptr;
}

void CaptureHotKey::choose(std::optional<QKeyCombination> chord)
{
    if (const CaptureHotKey *other = holder(chord)) {
        // The field still shows the refused chord; this puts the key in force back.
        inForce(chord_);
        preferences_->showMessage(
            QCoreApplication::translate("CaptureHotKey",
                                        hotKeyCommand(other->command()).alreadyItsKey)
                .arg(Shortcut::displayText(*chord)));
        return;
    }
    // With a portal the X11 grab is an addition, so its result does not decide whether the choice
    // is kept. Without one, a failed grab() has already restored the field and told the reason,
    // and nothing is stored.
    if (portal_) {
        if (chord)
            grab_->registerHotKey(*chord);
        else
            grab_->unregisterHotKey();
    } else if (!grab(chord, false)) {
        return;
    }
    storeShortcut(command_, chord);
    inForce(chord);
    if (hotKeyCommand(command_).isCapture)
        preferences_->followInGnome();
    offerToPortal();
}

bool CaptureHotKey::grab(std::optional<QKeyCombination> chord, bool atStart)
{
    // No key is a valid choice: the old grab is given up, and that cannot fail.
    if (!chord) {
        grab_->unregisterHotKey();
        return true;
    }
    const QString text = Shortcut::portableText(*chord);
    const QString shown = Shortcut::displayText(*chord);
    const HotKeyCommandInfo &info = hotKeyCommand(command_);
    const QString logName = QLatin1String(info.logName);
    // The problem goes to the command's rows in Preferences. The notice goes through notify_, and
    // at start only, since a later choice is made in Preferences itself.
    QString problem;
    QString notice;
    switch (grab_->registerHotKey(*chord)) {
    case GlobalHotKey::Grab::Done:
        qCInfo(lcHotKey).noquote() << logName << text << "registered";
        return true;
    case GlobalHotKey::Grab::NoDisplay:
        // No X11 to grab on: the setting still holds the user's choice.
        return true;
    case GlobalHotKey::Grab::Taken:
        // This holds at start only: a new choice that GNOME already holds is refused like any
        // other taken key.
        if (info.isCapture && atStart && HotKeyPreferences::gnomeHas(*chord)) {
            // GNOME grabbed it for Floatcap's own entry, and asks floatcap for a capture with it.
            qCInfo(lcHotKey).noquote() << "hot key" << text << "is held by GNOME for Floatcap";
            return true;
        }
        qCWarning(lcHotKey).noquote() << logName << text << "is taken by another program";
        problem = tr("%1 is taken by another program.").arg(shown);
        notice = QCoreApplication::translate("CaptureHotKey", info.takenNotice).arg(shown);
        break;
    case GlobalHotKey::Grab::NoKey:
        qCWarning(lcHotKey).noquote() << logName << text << "has no key on this keyboard";
        problem = tr("%1 is on no key of this keyboard.").arg(shown);
        notice = QCoreApplication::translate("CaptureHotKey", info.noKeyNotice).arg(shown);
        break;
    }
    if (atStart)
        notify_(notice);
    else
        inForce(chord_); // the field goes back to the key in force, with the reason beside it
    preferences_->showMessage(problem);
    return false;
}

// Every change of chord_ after construction goes through here, so that the field and the listeners
// follow it. It is also called with chord_ itself to undo what the field shows; chordChanged then
// repeats the same value.
void CaptureHotKey::inForce(std::optional<QKeyCombination> chord)
{
    chord_ = chord;
    preferences_->showChord(chord);
    Q_EMIT chordChanged(chord);
}

// An empty trigger withdraws the shortcut. portal_ is a QPointer, so this does nothing without a
// portal or once the portal is destroyed.
void CaptureHotKey::offerToPortal()
{
    if (portal_)
        portal_->offer(QLatin1String(hotKeyCommand(command_).portalId),
                       chord_ ? Shortcut::portalTrigger(*chord_) : QString());
}

void CaptureHotKey::followPortal()
{
    const QString id = QLatin1String(hotKeyCommand(command_).portalId);
    // One portal object reports the presses of all its shortcuts, so each command picks out its
    // own by id.
    connect(portal_, &GlobalShortcutsPortal::activated, this, [this, id](const QString &which) {
        if (which == id)
            Q_EMIT activated();
    });
    if (!hotKeyCommand(command_).isCapture)
        return;
    // The capture's rows in Preferences speak for the portal as a whole.
    connect(portal_, &GlobalShortcutsPortal::bound, this, [](const QString &trigger) {
        qCInfo(lcHotKey).noquote() << "hot key bound through the desktop portal:" << trigger;
    });
    connect(portal_, &GlobalShortcutsPortal::unavailable, this, [this](const QString &why) {
        qCWarning(lcHotKey).noquote() << why;
        WaylandHotKeyHint::showOnce(
            Shortcut::displayText(chord_.value_or(Shortcut::kDefaultCapture)), notify_);
    });
    connect(portal_, &GlobalShortcutsPortal::triggerChanged, this,
            [this, id](const QString &which, const QString &trigger) {
                if (which != id)
                    return;
                qCInfo(lcHotKey).noquote() << "the desktop's key for a capture:" << trigger;
                preferences_->showDesktopTrigger(trigger);
            });
    connect(portal_, &GlobalShortcutsPortal::configurableChanged, preferences_,
            &HotKeyPreferences::setConfigurable);
    connect(preferences_, &HotKeyPreferences::configureAsked, portal_,
            &GlobalShortcutsPortal::configure);
}
