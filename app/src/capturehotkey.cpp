// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturehotkey.h"

#include "app/hotkey.h"
#include "app/shortcut.h"
#include "globalshortcutsportal.h"
#include "hotkeypreferences.h"
#include "log.h"
#include "waylandhotkeyhint.h"

// Carries one command's chord from the stored setting, or from a choice in Preferences, to the X11
// grab and the portal. start() is the way in at launch and choose() the one for later changes;
// both pass through inForce(), which sets chord_, the value that takenByOther(), offerToPortal()
// and the portal hint work from. setOther() has to come before start() for a clash between two
// commands to be noticed at launch. With a portal the result of the X11 grab is not looked at;
// without one, grab() decides whether a new chord is stored.
CaptureHotKey::CaptureHotKey(HotKeyCommand command, GlobalHotKey *grab,
                             HotKeyPreferences *preferences, Notify notify, QObject *parent)
    : QObject(parent), command_(command), grab_(grab), preferences_(preferences),
      notify_(std::move(notify)), chord_(defaultShortcut(command))
{
    connect(preferences_, &HotKeyPreferences::chosen, this, &CaptureHotKey::choose);
}

void CaptureHotKey::start(GlobalShortcutsPortal *portal)
{
    std::optional<QKeyCombination> chord = storedShortcut(command_);
    if (takenByOther(chord)) {
        qCWarning(lcApp).noquote() << hotKeyLogName(command_) << Shortcut::portableText(*chord)
                                   << "is another command's key; none used";
        // Only the chord in use is dropped; the stored setting is left as it is. From here on the
        // command counts as one without a key.
        chord.reset();
    }
    // Has to come before the portal branch: offerToPortal() sends chord_, which until now is the
    // default set by the constructor.
    inForce(chord);
    if (portal) {
        // The X11 grab still serves while a snap has focus; the hot key everywhere else is the
        // portal's global shortcut, or the desktop's own binding of the command.
        if (chord)
            grab_->registerHotKey(hotKeyIdentity(command_), *chord);
        portal_ = portal;
        // Connected before the offer, so that no answer to it can be missed.
        followPortal();
        offerToPortal();
        return;
    }
    grab(chord, true);
}

bool CaptureHotKey::takenByOther(std::optional<QKeyCombination> chord) const
{
    // Two commands without a key do not clash, since an empty chord is never taken. Until the
    // other's start() has run, its chord() is the default from its constructor.
    return chord && other_ && other_->chord() == chord;
}

void CaptureHotKey::choose(std::optional<QKeyCombination> chord)
{
    if (takenByOther(chord)) {
        const QString shown = Shortcut::displayText(*chord);
        // Nothing has been grabbed or stored yet, so showing chord_ again is enough to undo the
        // choice.
        inForce(chord_);
        preferences_->showMessage(command_ == HotKeyCommand::Capture
                                      ? tr("%1 already opens a snap from the clipboard.").arg(shown)
                                      : tr("%1 already starts a capture.").arg(shown));
        return;
    }
    // With a portal, a chord that X11 refuses is still stored and offered. portal_ is a QPointer:
    // once the portal object is gone, choices go through grab() instead.
    if (portal_) {
        if (chord)
            grab_->registerHotKey(hotKeyIdentity(command_), *chord);
        else
            grab_->unregisterHotKey();
    } else if (!grab(chord, false)) {
        return;
    }
    // A chord that grab() refused never gets here, so it cannot overwrite the setting. The offer
    // comes after inForce() because it sends chord_.
    storeShortcut(command_, chord);
    inForce(chord);
    if (command_ == HotKeyCommand::Capture)
        preferences_->followInGnome();
    offerToPortal();
}

bool CaptureHotKey::grab(std::optional<QKeyCombination> chord, bool atStart)
{
    if (!chord) {
        // Having no key is a valid choice that cannot fail, but the former chord must be released
        // or it would go on firing.
        grab_->unregisterHotKey();
        return true;
    }
    const QString text = Shortcut::portableText(*chord);
    const QString shown = Shortcut::displayText(*chord);
    const QString logName = hotKeyLogName(command_);
    const bool capture = command_ == HotKeyCommand::Capture;
    QString problem;
    QString notice;
    // A failed registration keeps the former grab, so after a refused choice the old key still
    // works. The failing cases fill two texts: the short problem for Preferences, and the notice
    // with another way to do the same, used at start only.
    switch (grab_->registerHotKey(hotKeyIdentity(command_), *chord)) {
    case GlobalHotKey::Grab::Done:
        qCInfo(lcApp).noquote() << logName << text << "registered";
        return true;
    case GlobalHotKey::Grab::NoDisplay:
        // No X11 to grab on: the setting still holds the user's choice.
        return true;
    case GlobalHotKey::Grab::Taken:
        if (capture && atStart && HotKeyPreferences::gnomeHas(*chord)) {
            // GNOME grabbed it for Floatcap's own entry, and runs floatcap --capture with it.
            qCInfo(lcApp).noquote() << "hot key" << text << "is held by GNOME for Floatcap";
            return true;
        }
        qCWarning(lcApp).noquote() << logName << text << "is taken by another program";
        problem = tr("%1 is taken by another program.").arg(shown);
        notice = capture
                     ? tr("%1 is taken by another program. Capture from the Floatcap menu instead.")
                           .arg(shown)
                     : tr("%1 is taken by another program. Open a snap from the clipboard "
                          "through the Floatcap menu instead.")
                           .arg(shown);
        break;
    case GlobalHotKey::Grab::NoKey:
        qCWarning(lcApp).noquote() << logName << text << "has no key on this keyboard";
        problem = tr("%1 is on no key of this keyboard.").arg(shown);
        notice = capture ? tr("%1 is on no key of this keyboard. Capture from the Floatcap menu "
                              "instead.")
                               .arg(shown)
                         : tr("%1 is on no key of this keyboard. Open a snap from the clipboard "
                              "through the Floatcap menu instead.")
                               .arg(shown);
        break;
    }
    // At start chord_ is already the stored chord and stays so, even though the grab failed.
    if (atStart)
        notify_(notice);
    else
        inForce(chord_); // the field goes back to the key in force, with the reason beside it
    preferences_->showMessage(problem);
    return false;
}

void CaptureHotKey::inForce(std::optional<QKeyCombination> chord)
{
    // Set before the signal, so that a receiver calling chord() gets the new value. The signal
    // also goes out when the chord is the same as before, as after a refused choice.
    chord_ = chord;
    preferences_->showChord(chord);
    Q_EMIT chordChanged(chord);
}

void CaptureHotKey::offerToPortal()
{
    // An empty trigger makes offer() withdraw the id. Ctrl+Shift+5 goes out as "CTRL+SHIFT+5".
    if (portal_)
        portal_->offer(portalShortcutId(command_),
                       chord_ ? Shortcut::portalTrigger(*chord_) : QString());
}

void CaptureHotKey::followPortal()
{
    const QString id = portalShortcutId(command_);
    // The portal reports presses of every id offered to it, so each command has to pick out its
    // own.
    connect(portal_, &GlobalShortcutsPortal::activated, this, [this, id](const QString &which) {
        if (which == id)
            Q_EMIT activated();
    });
    if (command_ != HotKeyCommand::Capture)
        return;
    // The capture's rows in Preferences speak for the portal as a whole.
    connect(portal_, &GlobalShortcutsPortal::bound, this, [](const QString &trigger) {
        qCInfo(lcApp).noquote() << "hot key bound through the desktop portal:" << trigger;
    });
    // chord_ is read when the signal arrives, so the hint names the key in force at that moment,
    // or the default capture chord when there is none.
    connect(portal_, &GlobalShortcutsPortal::unavailable, this, [this](const QString &why) {
        qCWarning(lcApp).noquote() << why;
        WaylandHotKeyHint::showOnce(
            Shortcut::displayText(chord_.value_or(Shortcut::kDefaultCapture)), notify_);
    });
    connect(portal_, &GlobalShortcutsPortal::triggerChanged, this,
            [this, id](const QString &which, const QString &trigger) {
                if (which != id)
                    return;
                qCInfo(lcApp).noquote() << "the desktop's key for a capture:" << trigger;
                preferences_->showDesktopTrigger(trigger);
            });
    connect(portal_, &GlobalShortcutsPortal::configurableChanged, preferences_,
            &HotKeyPreferences::setConfigurable);
    connect(preferences_, &HotKeyPreferences::configureAsked, portal_,
            &GlobalShortcutsPortal::configure);
}
