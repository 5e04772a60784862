// SPDX-License-Identifier: GPL-3.0-or-later
#include "grab/portalfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace grab {
namespace {

// File times may run a little behind the clock (coarse kernel ticks, FAT's two seconds); the
// portal chose a name nobody used yet, so a file this fresh that it names is its own.
constexpr qint64 kClockSlackMs = 2000;

} // namespace

bool isPortalsOwnFile(const QString &path, const QDateTime &requestStart,
                      const QStringList &portalFolders)
{
    const QFileInfo file(path);
    if (path.isEmpty() || file.isSymLink() || !file.isFile() || file.ownerId() != ::getuid())
        return false;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    bool inPortalFolder = false;
    for (const QString &candidate : portalFolders)
        inPortalFolder |=
            !candidate.isEmpty() && QFileInfo(candidate).canonicalFilePath() == folder;
    if (!inPortalFolder)
        return false;
    const QDateTime born = file.birthTime().isValid() ? file.birthTime() : file.lastModified();
    return born.isValid() && born.msecsTo(requestStart) <= kClockSlackMs;
}

QStringList portalFolders()
{
    return {QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
}

} // namespace grab
