// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picturefile.h"

#include "platform/picturelimits.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PictureFile refused(PictureFile::Error error, const QString &detail)
{
    PictureFile file;
    file.error = error;
    file.detail = detail;
    return file;
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(strerror(code));
}

} // namespace

PictureFile readPictureFile(const QString &path)
{
    using Error = PictureFile::Error;
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO without a writer would wait for one for good.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        return refused(code == ENOENT || code == ENOTDIR ? Error::Missing : Error::Unreadable,
                       systemError(code));
    }
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info
    {};
    if (::fstat(fd, &info) != 0)
        return refused(Error::Unreadable, systemError(errno));
    if (S_ISDIR(info.st_mode))
        return refused(Error::NotRegular, QStringLiteral("is a directory"));
    if (!S_ISREG(info.st_mode))
        return refused(Error::NotRegular, QStringLiteral("is not a regular file"));
    if (info.st_size > picturelimits::kMaxFileBytes)
        return refused(Error::TooLarge,
                       QStringLiteral("%1 bytes, more than any picture Floatcap opens")
                           .arg(qint64(info.st_size)));
    if (info.st_size == 0)
        return refused(Error::Empty, QStringLiteral("empty file"));
    // A regular file does not block; the flag only mattered for the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    PictureFile file;
    // One byte more than the size told, to notice a file still growing past the limit.
    const qint64 wanted = qMin<qint64>(qint64(info.st_size) + 1, picturelimits::kMaxFileBytes + 1);
    file.bytes.resize(qsizetype(wanted));
    qint64 got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd, file.bytes.data() + got, size_t(wanted - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refused(Error::Unreadable, systemError(errno));
        if (n == 0)
            break;
        got += n;
    }
    if (got > picturelimits::kMaxFileBytes)
        return refused(Error::TooLarge, QStringLiteral("grew past the limit while read"));
    if (got == 0)
        return refused(Error::Empty, QStringLiteral("empty file"));
    file.bytes.truncate(qsizetype(got));
    return file;
}
