// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picturefile.h"

#include <imaging/picturelimits.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Owns one open descriptor and closes it with the last HeldFile that shares it. Copying is ruled
// out because two owners would close the same number twice, perhaps hitting a file opened in
// between.
struct HeldFile::Descriptor
{
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { ::close(fd); }
    const int fd;
};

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

// Opens the file and checks what it is; the descriptor, or -1 and the refusal.
int openChecked(const QString &path, PictureFile *refusal)
{
    using Error = PictureFile::Error;
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO without a writer would wait for one for good.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // errno is saved first, as building the refusal can change it.
        const int code = errno;
        *refusal = refused(code == ENOENT || code == ENOTDIR ? Error::Missing : Error::Unreadable,
                           systemError(code));
        return -1;
    }
    const auto refuse = [fd, refusal](Error error, const QString &detail) {
        ::close(fd);
        *refusal = refused(error, detail);
        return -1;
    };
    struct stat info
    {};
    // The checks ask the open descriptor, not the path, so they hold for the very file that is
    // read later, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0)
        return refuse(Error::Unreadable, systemError(errno));
    if (S_ISDIR(info.st_mode))
        return refuse(Error::NotRegular, QStringLiteral("is a directory"));
    if (!S_ISREG(info.st_mode))
        return refuse(Error::NotRegular, QStringLiteral("is not a regular file"));
    if (info.st_size > picturelimits::kMaxFileBytes)
        return refuse(Error::TooLarge,
                      QStringLiteral("%1 bytes, more than any picture Floatcap opens")
                          .arg(qint64(info.st_size)));
    // This also turns away files that report no size though they have contents, as many under
    // /proc do.
    if (info.st_size == 0)
        return refuse(Error::Empty, QStringLiteral("empty file"));
    // A regular file does not block; the flag only mattered for the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Reads from the start, whatever the descriptor's position (copies share it between threads).
PictureFile readAll(int fd)
{
    using Error = PictureFile::Error;
    // The size is asked for again because a held file can have changed since it was opened.
    struct stat info
    {};
    if (::fstat(fd, &info) != 0)
        return refused(Error::Unreadable, systemError(errno));
    PictureFile file;
    // One byte more than the size told, to notice a file still growing past the limit.
    const qint64 wanted = qMin<qint64>(qint64(info.st_size) + 1, picturelimits::kMaxFileBytes + 1);
    // A steady file of 1000 bytes gets a buffer of 1001; the loop reads 1000, then pread returns 0
    // and ends it.
    file.bytes.resize(qsizetype(wanted));
    qint64 got = 0;
    while (got < wanted) {
        // pread may deliver less than asked, so the offset and the remaining length are worked out
        // anew from what has arrived.
        const ssize_t n = ::pread(fd, file.bytes.data() + got, size_t(wanted - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refused(Error::Unreadable, systemError(errno));
        if (n == 0)
            break;
        got += n;
    }
    // The extra byte was filled, so the file is over the limit although its size passed the
    // earlier check.
    if (got > picturelimits::kMaxFileBytes)
        return refused(Error::TooLarge, QStringLiteral("grew past the limit while read"));
    if (got == 0)
        return refused(Error::Empty, QStringLiteral("empty file"));
    // Drops the spare byte, and more if the file shrank since its size was taken.
    file.bytes.truncate(qsizetype(got));
    return file;
}

} // namespace

// Opens, reads and closes in one go; the result carries either the bytes or the error with its
// detail.
PictureFile readPictureFile(const QString &path)
{
    PictureFile refusal;
    const int fd = openChecked(path, &refusal);
    if (fd < 0)
        return refusal;
    PictureFile file = readAll(fd);
    ::close(fd);
    return file;
}

// Keeps the file open for later reads, even after its path is removed or renamed. The refusal may
// be null if the caller does not need the reason; on failure the returned object holds no
// descriptor.
HeldFile HeldFile::open(const QString &path, PictureFile *refusal)
{
    PictureFile why;
    const int fd = openChecked(path, &why);
    if (fd < 0) {
        if (refusal)
            *refusal = why;
        return {};
    }
    HeldFile held;
    held.descriptor_ = std::make_shared<const Descriptor>(fd);
    return held;
}

HeldFile HeldFile::ofBytes(const QByteArray &bytes)
{
    // An anonymous file in memory lets bytes() treat given data just like a file from disk.
    const int fd = ::memfd_create("floatcap-held", MFD_CLOEXEC);
    if (fd < 0)
        return {};
    // Ownership is taken before the writing starts, so the early returns below close the
    // descriptor too.
    auto descriptor = std::make_shared<const Descriptor>(fd);
    // write() may take part of the data, so the loop continues from what was accepted.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        done += n;
    }
    HeldFile held;
    held.descriptor_ = std::move(descriptor);
    return held;
}

// A failed read gives an empty array, the same as holding nothing; the reason is not passed on.
QByteArray HeldFile::bytes() const
{
    return descriptor_ ? readAll(descriptor_->fd).bytes : QByteArray();
}
