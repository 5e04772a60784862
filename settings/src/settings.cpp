// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"

#include <QStandardPaths>
#include <QVariant>

#include <cmath>

namespace Settings {

namespace {
// Read by intValue() without a lock, so it must be set before other threads read settings.
bool defaultsRegistered = false;
} // namespace

QString name(Key key)
{
    return QString::fromLatin1(info(key).name);
}

// The match is exact, case included; an unknown name gives nullopt.
std::optional<Key> keyNamed(const QString &name)
{
    for (const KeyInfo &row : kKeys)
        if (name == QLatin1String(row.name))
            return row.key;
    return std::nullopt;
}

QSettings store()
{
    // The native format of QSettings on Linux, under the name users look for.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // QSettings cannot be copied; returning it works because it is built directly in the caller's
    // place.
    return QSettings(folder + QStringLiteral("/floatcap/floatcap.conf"), QSettings::IniFormat);
}

int32_t intValue(Key key)
{
    Q_ASSERT(info(key).type == Type::Integer);
    const QVariant value = store().value(name(key));
    if (!value.isValid())
        return defaultsRegistered ? info(key).defaultValue : 0;
    const QString text = value.toString().trimmed();
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return static_cast<int32_t>(static_cast<uint32_t>(whole));
    // Text such as "2.9" or "1e3" lands here and loses its fraction: 2 and 1000.
    const double real = text.toDouble(&ok);
    // The bound lies just under 2^63, since converting a larger double to qlonglong is undefined.
    if (ok && std::isfinite(real) && std::fabs(real) < 9.2e18)
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<qlonglong>(real)));
    return 0;
}

QString text(Key key)
{
    Q_ASSERT(info(key).type == Type::Text);
    const QVariant value = store().value(name(key));
    // The INI format reads an unquoted comma as a list separator, so "eng, deu" arrives as two
    // items.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void setIntValue(Key key, int32_t value)
{
    Q_ASSERT(info(key).type == Type::Integer);
    QSettings settings = store();
    settings.setValue(name(key), value);
    settings.sync();
}

void setText(Key key, const QString &text)
{
    Q_ASSERT(info(key).type == Type::Text);
    QSettings settings = store();
    settings.setValue(name(key), text);
    settings.sync();
}

// Writes nothing to the file; it only changes what intValue() gives for absent keys.
void registerDefaults()
{
    defaultsRegistered = true;
}

QString capturePath()
{
    return text(Key::CapturePath);
}

} // namespace Settings
