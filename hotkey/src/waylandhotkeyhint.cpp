// SPDX-License-Identifier: GPL-3.0-or-later
#include "waylandhotkeyhint.h"

#include <settings/settings.h>

#include <QCoreApplication>

namespace WaylandHotKeyHint {

namespace {

// What GNOME will ask, and the answer that keeps a capture to one step.
QString desktopAdvice()
{
    if (!qEnvironmentVariable("XDG_CURRENT_DESKTOP")
             .split(QLatin1Char(':'))
             .contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        return {};
    return QLatin1Char(' ') +
           QCoreApplication::translate(
               "WaylandHotKeyHint",
               "GNOME's own picker shows its Screenshot dialog and then asks to share the "
               "picture, on every capture. With floatcap_picker=1 in floatcap.conf Floatcap "
               "picks instead: GNOME asks once \"Allow Applications to Take Screenshots?\", "
               "with Deny preselected; choose Allow and each capture is one step.");
}

} // namespace

QString message(const QString &key)
{
    return QCoreApplication::translate(
               "WaylandHotKeyHint",
               "In a Wayland session %1 only works while a Floatcap window "
               "has focus. To capture from anywhere, bind the command "
               "\"floatcap --capture\" to a key in your desktop's keyboard settings.")
               .arg(key) +
           desktopAdvice();
}

bool showOnce(const QString &key, const std::function<void(const QString &)> &show)
{
    if (Settings::intValue(Settings::Key::WaylandHotkeyHintShown) != 0)
        return false;
    // Noted first: a Floatcap stopped right after showing it must not show it again.
    Settings::setIntValue(Settings::Key::WaylandHotkeyHintShown, 1);
    show(message(key));
    return true;
}

} // namespace WaylandHotKeyHint
