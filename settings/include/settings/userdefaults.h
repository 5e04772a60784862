// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdint>

// Set-if-absent operations: a key present with any value, even text, is left untouched.
namespace Preferences {
void setBoolIfNeeded(QSettings &store, bool value, const QString &key);
void setFloatIfNeeded(QSettings &store, float value, const QString &key);
void setIntegerIfNeeded(QSettings &store, int32_t value, const QString &key);
void setObjectIfNeeded(QSettings &store, const QVariant &value, const QString &key);
} // namespace Preferences

// Registers the fifteen defaults of the key table, in their order: they apply to absent keys
// from then on, and are written to the store. False when the store cannot be written.
bool initUserDefaults();
