// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/newfile.h"

#include "writeall.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Enough tries for a folder full of "name", "name-2", ...; then it is a failure.
constexpr int kMostAttempts = 10000;

// Takes the error code as an argument because clean-up calls made before the report can change
// errno.
NewFile failed(NewFile::Error error, const QString &path, const QString &what, int code)
{
    return {error, path,
            QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(strerror(code)))};
}

NewFile::Error errorOf(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return NewFile::Error::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return NewFile::Error::NotWritable;
    default:
        return NewFile::Error::Failed;
    }
}

} // namespace

NewFile writeNewFile(const QString &folder, const std::function<QString(int attempt)> &nameFor,
                     const QByteArray &bytes)
{
    // The result is not looked at: if the folder could not be made, the open below fails and
    // reports why.
    QDir().mkpath(folder);
    const QByteArray folderPath = QFile::encodeName(folder);
    // Later calls work relative to this descriptor, so the file is made, named and removed in the
    // same directory even if its path is renamed meanwhile.
    const int dir = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        const int code = errno;
        return failed(code == EACCES ? NewFile::Error::NotWritable : NewFile::Error::NoFolder,
                      folder, QStringLiteral("cannot open the folder"), code);
    }
    const auto closeDir = qScopeGuard([dir] { ::close(dir); });

    // The temporary file lies in the target folder because a rename or hard link cannot cross file
    // systems. Its random part is padded to 16 hex digits.
    const QByteArray part =
        QStringLiteral(".floatcap-%1.part")
            .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
            .toLocal8Bit();
    // O_EXCL fails if the name exists, so no other file is opened and overwritten.
    const int fd =
        ::openat(dir, part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int code = errno;
        return failed(errorOf(code), folder, QStringLiteral("cannot make a file"), code);
    }
    const auto removePart = [&] { ::unlinkat(dir, part.constData(), 0); };
    // The data is flushed to disk before the file gets its final name, so that a crash does not
    // leave that name on a file whose contents were never stored.
    const bool written = fdio::writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept before close() can replace it. It means something only if the write or the flush
    // failed; otherwise the error to report is close()'s own.
    const int writeError = errno;
    // close() stands first in the condition so that it runs after a failed write too.
    if (::close(fd) != 0 || !written) {
        const int code = written ? errno : writeError;
        removePart();
        return failed(errorOf(code), folder, QStringLiteral("cannot write"), code);
    }
    // Attempts count from 1, and a taken name moves on to the next one. nameFor has to vary its
    // answer with the number, or each try meets the same file.
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
        const QString name = nameFor(attempt);
        const QByteArray target = QFile::encodeName(name);
        // Never over what is there, a link included.
        if (::renameat2(dir, part.constData(), dir, target.constData(), RENAME_NOREPLACE) == 0)
            return {NewFile::Error::None, QDir(folder).filePath(name), {}};
        int code = errno;
        if (code == EEXIST)
            continue;
        if (code == EINVAL || code == ENOSYS) {
            // A file system without the flag: a hard link fails as well on any entry there.
            if (::linkat(dir, part.constData(), dir, target.constData(), 0) == 0) {
                // The link gave the file a second name, so the temporary one has to go; a rename
                // has no such leftover.
                removePart();
                return {NewFile::Error::None, QDir(folder).filePath(name), {}};
            }
            // Why the link failed, not renameat2's EINVAL, is the reason to report.
            code = errno;
            if (code == EEXIST)
                continue;
        }
        // Errors other than a taken name end the search, since another name would not cure a full
        // disk or a missing permission.
        removePart();
        return failed(errorOf(code), folder, QStringLiteral("cannot name the file"), code);
    }
    removePart();
    return {NewFile::Error::Failed, folder, QStringLiteral("every name is taken")};
}
