#include "capturehotkey.h"

#include "app/hotkey.h"
#include "app/shortcut.h"
#include "globalshortcutsportal.h"
#include "hotkeypreferences.h"
#include "hotkeysetting.h"
#include "log.h"
#include "waylandhotkeyhint.h"

CaptureHotKey::CaptureHotKey(GlobalHotKey *grab, HotKeyPreferences *preferences, Notify notify,
                             QObject *parent)
    : QObject(parent), grab_(grab), preferences_(preferences), notify_(std::move(notify)),
      chord_(Shortcut::kDefaultCapture)
{
    connect(preferences_, &HotKeyPreferences::chosen, this, &CaptureHotKey::choose);
}

void CaptureHotKey::start(bool wayland)
{
    wayland_ = wayland;
    const QKeyCombination chord = captureShortcut();
    inForce(chord);
    if (wayland_) {
        // The X11 grab still serves while a snap has focus; the hot key everywhere else is the
        // portal's global shortcut, or the desktop's own binding of floatcap --capture.
        grab_->registerHotKey({kHotKeySignature, kHotKeyId}, chord);
        startPortal();
        return;
    }
    grab(chord, true);
}

void CaptureHotKey::choose(QKeyCombination chord)
{
    if (wayland_) {
        grab_->registerHotKey({kHotKeySignature, kHotKeyId}, chord);
        setCaptureShortcut(chord);
        inForce(chord);
        preferences_->followInGnome();
        if (portal_)
            portal_->rebind(Shortcut::portalTrigger(chord));
        return;
    }
    if (!grab(chord, false))
        return;
    setCaptureShortcut(chord);
    inForce(chord);
    preferences_->followInGnome();
}

bool CaptureHotKey::grab(QKeyCombination chord, bool atStart)
{
    const QString text = Shortcut::portableText(chord);
    const QString shown = Shortcut::displayText(chord);
    QString problem;
    QString notice;
    switch (grab_->registerHotKey({kHotKeySignature, kHotKeyId}, chord)) {
    case GlobalHotKey::Grab::Done:
        qCInfo(lcApp).noquote() << "hot key" << text << "registered";
        return true;
    case GlobalHotKey::Grab::NoDisplay:
        // No X11 to grab on: the setting still holds the user's choice.
        return true;
    case GlobalHotKey::Grab::Taken:
        if (atStart && HotKeyPreferences::gnomeHas(chord)) {
            // GNOME grabbed it for Floatcap's own entry, and runs floatcap --capture with it.
            qCInfo(lcApp).noquote() << "hot key" << text << "is held by GNOME for Floatcap";
            return true;
        }
        qCWarning(lcApp).noquote() << "hot key" << text << "is taken by another program";
        problem = tr("%1 is taken by another program.").arg(shown);
        notice = tr("%1 is taken by another program. Capture from the Floatcap menu instead.")
                     .arg(shown);
        break;
    case GlobalHotKey::Grab::NoKey:
        qCWarning(lcApp).noquote() << "hot key" << text << "has no key on this keyboard";
        problem = tr("%1 is on no key of this keyboard.").arg(shown);
        notice = tr("%1 is on no key of this keyboard. Capture from the Floatcap menu instead.")
                     .arg(shown);
        break;
    }
    if (atStart)
        notify_(notice);
    else
        inForce(chord_); // the field goes back to the key in force, with the reason beside it
    preferences_->showMessage(problem);
    return false;
}

void CaptureHotKey::inForce(QKeyCombination chord)
{
    chord_ = chord;
    preferences_->showChord(chord);
    Q_EMIT chordChanged(chord);
}

void CaptureHotKey::startPortal()
{
    portal_ = new GlobalShortcutsPortal(this);
    connect(portal_, &GlobalShortcutsPortal::activated, this, &CaptureHotKey::activated);
    connect(portal_, &GlobalShortcutsPortal::bound, this, [](const QString &trigger) {
        qCInfo(lcApp).noquote() << "hot key bound through the desktop portal:" << trigger;
    });
    connect(portal_, &GlobalShortcutsPortal::unavailable, this, [this](const QString &why) {
        qCWarning(lcApp).noquote() << why;
        WaylandHotKeyHint::showOnce(Shortcut::displayText(chord_), notify_);
    });
    connect(portal_, &GlobalShortcutsPortal::triggerChanged, this, [this](const QString &trigger) {
        qCInfo(lcApp).noquote() << "the desktop's key for a capture:" << trigger;
        preferences_->showDesktopTrigger(trigger);
    });
    connect(portal_, &GlobalShortcutsPortal::configurableChanged, preferences_,
            &HotKeyPreferences::setConfigurable);
    connect(preferences_, &HotKeyPreferences::configureAsked, portal_,
            &GlobalShortcutsPortal::configure);
    portal_->bind(Shortcut::portalTrigger(chord_));
}
