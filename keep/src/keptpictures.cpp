// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptpictures.h"

#include "keep/statefile.h"
#include "log.h"

#include <platform/privatefolder.h>

#include <QCryptographicHash>
#include <QRegularExpression>

#include <cstring>

namespace keptpictures {

QString nameOf(const QByteArray &bytes, const QString &suffix)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    const QString lower = suffix.toLower();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()) +
           QLatin1Char('.') + (plain.match(lower).hasMatch() ? lower : QStringLiteral("img"));
}

std::optional<QString> keep(const PrivateFolder &folder, const QByteArray &bytes,
                            const QString &suffix, int *error)
{
    const QString name = nameOf(bytes, suffix);
    // The same name is the same bytes.
    if (folder.fileSize(name) == bytes.size())
        return name;
    const int failure = folder.write(name, bytes);
    if (error)
        *error = failure;
    if (failure != 0) {
        qCWarning(lcKeep).noquote()
            << QStringLiteral("cannot keep a picture in '%1': %2")
                   .arg(folder.path() + name, QString::fromLocal8Bit(strerror(failure)));
        return std::nullopt;
    }
    return name;
}

void removeAllBut(const PrivateFolder &folder, const QSet<QString> &names)
{
    // What an interrupted write of a kept picture leaves.
    static const QRegularExpression unfinished(
        QStringLiteral("^\\.[0-9a-f]{40}\\.[a-z0-9]{1,5}\\.part-[A-Za-z0-9]{6}$"));
    for (const QString &name : folder.names()) {
        if (names.contains(name) ||
            (!keep::isPictureName(name) && !unfinished.match(name).hasMatch()))
            continue;
        if (const int error = folder.remove(name); error != 0)
            qCWarning(lcKeep).noquote()
                << QStringLiteral("cannot remove the kept picture %1: %2")
                       .arg(folder.path() + name, QString::fromLocal8Bit(strerror(error)));
    }
}

} // namespace keptpictures
