// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/privatetempdir.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QString> privateDirectoryAt(const QString &path, QString *error)
{
    auto refuse = [&](const QString &why) -> std::optional<QString> {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return std::nullopt;
    };
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return refuse(QString::fromLocal8Bit(strerror(errno)));
    struct stat info
    {};
    if (lstat(native.constData(), &info) != 0)
        return refuse(QString::fromLocal8Bit(strerror(errno)));
    if (S_ISLNK(info.st_mode))
        return refuse(QStringLiteral("is a symbolic link"));
    if (!S_ISDIR(info.st_mode))
        return refuse(QStringLiteral("is not a folder"));
    if (info.st_uid != getuid())
        return refuse(QStringLiteral("belongs to another user"));
    if ((info.st_mode & 077) != 0 && chmod(native.constData(), 0700) != 0)
        return refuse(QString::fromLocal8Bit(strerror(errno)));
    // A folder that takes no file (read-only or immutable) is of no use either.
    if (access(native.constData(), W_OK | X_OK) != 0)
        return refuse(QString::fromLocal8Bit(strerror(errno)));
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

std::optional<QString> privateTempDirectory(QString *error)
{
    // QDir::tempPath() is empty when TMPDIR names a folder that is not there: the folder would
    // then land at the root of the file system.
    QString temp = QDir::tempPath();
    if (temp.isEmpty() || !QFileInfo(temp).isDir())
        temp = QStringLiteral("/tmp");
    return privateDirectoryAt(temp + QStringLiteral("/floatcap-%1").arg(getuid()), error);
}
