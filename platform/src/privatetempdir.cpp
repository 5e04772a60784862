// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/privatetempdir.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

std::optional<QString> privateDirectoryAt(const QString &path, QString *error)
{
    const PrivateFolder folder = PrivateFolder::open(path);
    if (!folder.isOpen()) {
        if (error)
            *error = folder.error();
        return std::nullopt;
    }
    return folder.path();
}

PrivateFolder privateTempFolder()
{
    // QDir::tempPath() is empty when TMPDIR names a folder that is not there: the folder would
    // then land at the root of the file system.
    QString temp = QDir::tempPath();
    if (temp.isEmpty() || !QFileInfo(temp).isDir())
        temp = QStringLiteral("/tmp");
    return PrivateFolder::open(temp + QStringLiteral("/floatcap-%1").arg(getuid()));
}

std::optional<QString> privateTempDirectory(QString *error)
{
    const PrivateFolder folder = privateTempFolder();
    if (!folder.isOpen()) {
        if (error)
            *error = folder.error();
        return std::nullopt;
    }
    return folder.path();
}
