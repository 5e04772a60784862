#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>

// The settings store: $XDG_CONFIG_HOME/floatcap/floatcap.conf. Settings are read afresh at
// each moment of use; nothing is cached.
namespace Settings {

// The store itself. Each call gives a fresh view of the file.
QSettings store();

// Whole-number read: absent key, or text that is not a number, gives 0; a number gives its
// value narrowed to 32 bits.
int32_t intValue(const QString &key);

// capture_path: the image file that the next snap shows. Each write is flushed at once.
QString capturePath();
void setCapturePath(const QString &path);

} // namespace Settings

// Set-if-absent operations: a key present with any value, even text, is left untouched.
namespace Preferences {
void setBoolIfNeeded(QSettings &store, bool value, const QString &key);
void setFloatIfNeeded(QSettings &store, float value, const QString &key);
void setIntegerIfNeeded(QSettings &store, int32_t value, const QString &key);
void setObjectIfNeeded(QSettings &store, const QVariant &value, const QString &key);
} // namespace Preferences

// Registers the fifteen defaults, in their fixed order.
void initUserDefaults();

// The registered keys and their defaults, in registration order.
struct SettingDefault
{
    const char *key;
    int32_t value;
};
extern const std::array<SettingDefault, 15> kSettingDefaults;

// Process-wide values shared by the application and every snap.
extern const std::array<const char *, 4> image_format_exts;
extern int32_t history_max;
extern float snap_alpha;
extern bool snap_has_shadow;
extern double zoom_ratio;
extern double opaq_value;
extern double hover_alpha_rate;
extern double press_alpha_rate;
