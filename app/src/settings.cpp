/*
 * Keeps the program's settings in one INI file and holds the table of default values for it. Reads
 * and writes go through store(), which opens a new QSettings object for each call, so no value is
 * cached here. initUserDefaults() fills in the keys the file lacks and leaves the others alone. It
 * has to run before the first read of a setting whose default is not 0, because intValue() answers
 * 0 for a missing key.
 */
#include "app/settings.h"

#include <QStandardPaths>
#include <cmath>

const std::array<SettingDefault, 15> kSettingDefaults = {{
    {"image_format", 0},
    {"is_silent", 1},
    {"is_dpi", 1},
    {"is_image_shadow", 0},
    {"is_screen_mode", 0},
    {"is_delay", 0},
    {"delay_value", 0},
    {"trans_value", 100},
    {"is_sendclipboard", 1},
    {"is_escape", 1},
    {"is_menubar", 1},
    {"is_autohide", 0},
    {"has_window_shadow", 1},
    {"is_floating", 1},
    {"launchAtLogin", 0},
}};

const std::array<const char *, 4> image_format_exts = {"png", "jpeg", "tiff", "gif"};
int32_t history_max = 5;
float snap_alpha = 1.0f;
bool snap_has_shadow = true;
double zoom_ratio = 0.1;
double opaq_value = 1.0;
double hover_alpha_rate = 0.9;
double press_alpha_rate = 0.4;

namespace Settings {

QSettings store()
{
    // The native format of QSettings on Linux, under the name users look for.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // QSettings can be neither copied nor moved, so the object is built straight in the caller's
    // variable; a named local could not be returned.
    return QSettings(folder + QStringLiteral("/floatcap/floatcap.conf"), QSettings::IniFormat);
}

int32_t intValue(const QString &key)
{
    const QVariant value = store().value(key);
    if (!value.isValid())
        return 0;
    const QString text = value.toString().trimmed();
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    // Keeps the low 32 bits rather than clamping: 4294967297 reads as 1.
    if (ok)
        return static_cast<int32_t>(static_cast<uint32_t>(whole));
    const double real = text.toDouble(&ok);
    // A fraction is cut towards zero, so "1.9" reads as 1. The bound keeps the conversion to
    // qlonglong defined.
    if (ok && std::isfinite(real) && std::fabs(real) < 9.2e18)
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<qlonglong>(real)));
    return 0;
}

QString capturePath()
{
    const QVariant value = store().value(QStringLiteral("capture_path"));
    return value.isValid() ? value.toString() : QString();
}

void setCapturePath(const QString &path)
{
    QSettings settings = store();
    settings.setValue(QStringLiteral("capture_path"), path);
    settings.sync();
}

} // namespace Settings

namespace Preferences {

void setObjectIfNeeded(QSettings &store, const QVariant &value, const QString &key)
{
    // A key that is present keeps its value, even 0.
    if (!store.contains(key))
        store.setValue(key, value);
}

void setBoolIfNeeded(QSettings &store, bool value, const QString &key)
{
    setObjectIfNeeded(store, value, key);
}

void setFloatIfNeeded(QSettings &store, float value, const QString &key)
{
    setObjectIfNeeded(store, value, key);
}

void setIntegerIfNeeded(QSettings &store, int32_t value, const QString &key)
{
    setObjectIfNeeded(store, static_cast<qlonglong>(value), key);
}

} // namespace Preferences

void initUserDefaults()
{
    QSettings store = Settings::store();
    for (const SettingDefault &setting : kSettingDefaults)
        Preferences::setIntegerIfNeeded(store, setting.value, QString::fromLatin1(setting.key));
}
