/*
 * Tells the user once that a hot key works only with focus under Wayland, and how to bind the
 * command instead. showOnce() returns whether it showed the hint, and the stored flag keeps it
 * quiet in later runs too.
 */
#include "waylandhotkeyhint.h"

#include <settings/settings.h>

#include <QCoreApplication>

namespace WaylandHotKeyHint {

QString message(const QString &key)
{
    return QCoreApplication::translate(
               "WaylandHotKeyHint",
               "In a Wayland session %1 only works while a Floatcap window "
               "has focus. To capture from anywhere, bind the command "
               "\"floatcap --capture\" to a key in your desktop's keyboard settings.")
        .arg(key);
}

bool showOnce(const QString &key, const std::function<void(const QString &)> &show)
{
    if (Settings::intValue(Settings::Key::WaylandHotkeyHintShown) != 0)
        return false;
    show(message(key));
    Settings::setIntValue(Settings::Key::WaylandHotkeyHintShown, 1);
    return true;
}

} // namespace WaylandHotKeyHint
