#include "waylandhotkeyhint.h"

#include "app/settings.h"

namespace WaylandHotKeyHint {

namespace {
const QString kShownKey = QStringLiteral("wayland_hotkey_hint_shown");
}

QString message()
{
    return QStringLiteral("In a Wayland session Ctrl+Shift+5 only works while a Floatcap window "
                          "has focus. To capture from anywhere, bind the command "
                          "\"floatcap --capture\" to a key in your desktop's keyboard settings.");
}

bool showOnce(const std::function<void(const QString &)> &show)
{
    if (Settings::intValue(kShownKey) != 0)
        return false;
    show(message());
    QSettings store = Settings::store();
    store.setValue(kShownKey, 1);
    store.sync();
    return true;
}

} // namespace WaylandHotKeyHint
