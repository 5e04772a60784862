// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/userdefaults.h"

#include "settings/settings.h"

namespace Preferences {

// Tests presence, not value, so a stored 0 or empty text survives; the typed variants all end
// here.
void setObjectIfNeeded(QSettings &store, const QVariant &value, const QString &key)
{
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

bool initUserDefaults()
{
    // Comes before any write, so that even if saving fails, intValue() gives an absent trans_value
    // as 100 rather than 0.
    Settings::registerDefaults();
    QSettings store = Settings::store();
    for (const Settings::KeyInfo &row : Settings::kKeys)
        if (row.registered)
            Preferences::setIntegerIfNeeded(store, row.defaultValue, QString::fromLatin1(row.name));
    // setValue() only queues changes; status() can report a failed write only after sync() has
    // tried it.
    store.sync();
    return store.status() == QSettings::NoError;
}
