// SPDX-License-Identifier: GPL-3.0-or-later
#include "grab/portalfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grab {
namespace {

// File times may run a little behind the clock (coarse kernel ticks, FAT's two seconds); the
// portal chose a name nobody used yet, so a file this fresh that it names is its own.
constexpr qint64 kClockSlackMs = 2000;

const char kGnomesName[] = "Screenshot.png";

// A folder held open, so that the checks and the removal are of the same place.
struct Folder
{
    // fd is -1 for an empty path or a folder that cannot be opened, so users must test it.
    // O_DIRECTORY refuses anything but a folder.
    explicit Folder(const QString &path)
        : fd(path.isEmpty()
                 ? -1
                 : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {}
    ~Folder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same descriptor a second time.
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    int fd;
};

qint64 msecs(const timespec &t)
{
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

} // namespace

bool isPortalsOwnFile(const QString &path, const QDateTime &requestStart,
                      const QStringList &portalFolders)
{
    const QFileInfo file(path);
    // isFile() follows links, so a link to a regular file needs its own test.
    if (path.isEmpty() || file.isSymLink() || !file.isFile() || file.ownerId() != ::getuid())
        return false;
    // Links in the path are resolved on both sides, so a linked Pictures folder still matches. The
    // file must lie directly in the folder; one in a subfolder does not count.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    bool inPortalFolder = false;
    for (const QString &candidate : portalFolders)
        inPortalFolder |=
            !candidate.isEmpty() && QFileInfo(candidate).canonicalFilePath() == folder;
    if (!inPortalFolder)
        return false;
    const QDateTime born = file.birthTime().isValid() ? file.birthTime() : file.lastModified();
    // Positive when the file is older than the request: 1500 ms before it is accepted, 3000 ms is
    // not, and later files give a negative value and pass.
    return born.isValid() && born.msecsTo(requestStart) <= kClockSlackMs;
}

SeenFiles seenPortalNames(const QStringList &portalFolders)
{
    SeenFiles seen;
    for (const QString &path : portalFolders) {
        const Folder folder(path);
        struct stat st = {};
        if (folder.fd >= 0 && ::fstatat(folder.fd, kGnomesName, &st, AT_SYMLINK_NOFOLLOW) == 0)
            seen.append({quint64(st.st_dev), quint64(st.st_ino)});
        else
            seen.append({0, 0});
    }
    return seen;
}

QStringList removeUnnamedPortalFiles(const QStringList &portalFolders,
                                     const QDateTime &requestStart, const SeenFiles &seen)
{
    QStringList removed;
    const qint64 start = requestStart.toMSecsSinceEpoch() - kClockSlackMs;
    for (qsizetype i = 0; i < portalFolders.size(); ++i) {
        const Folder folder(portalFolders[i]);
        struct stat st = {};
        if (folder.fd < 0 || ::fstatat(folder.fd, kGnomesName, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // Removal needs a regular file of the user's with no second hard link, fresh in both
        // content and inode times, in a folder where the name was free before the request.
        if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid() || st.st_nlink != 1 ||
            msecs(st.st_mtim) < start || msecs(st.st_ctim) < start ||
            seen.value(i) != QPair<quint64, quint64>(0, 0))
            continue;
        // Only successful removals are reported. If both folders are the same, the second round
        // finds nothing and the path is listed once.
        if (::unlinkat(folder.fd, kGnomesName, 0) == 0)
            removed << QDir(portalFolders[i]).filePath(QString::fromLatin1(kGnomesName));
    }
    return removed;
}

QStringList portalFolders()
{
    return {QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
}

} // namespace grab
