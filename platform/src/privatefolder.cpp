// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/privatefolder.h"

#include "writeall.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Keeps files in a folder of mode 0700 that is reached through a held descriptor, not by path.
// open() and folder() both end in openAt(), which makes the folder if needed, checks it, and gives
// back an open object or one filled in by refused(). The file methods first check the name, then
// work relative to the descriptor, so moving the folder cannot redirect them. write() and remove()
// return an errno value, read() and connect() leave it in errno, and fileSize() and names() give
// no reason.
QString errorText(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

// A name of an entry right in the folder: no path, so nothing reaches outside it.
bool isEntryName(const QString &name)
{
    // A NUL would end the C string early: "a\0b" would reach the system calls as "a".
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Stops at one character, so "/" stays the root instead of becoming an empty name.
QString withoutTrailingSlashes(QString path)
{
    // "floatcap/" would name the folder a link points to even with O_NOFOLLOW.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The name the new content is written under before it takes `name`'s place.
QString partName(const QString &name)
{
    // 26 + 26 + 10 characters: bounded(62) gives 0 to 61 and so never picks the terminating NUL.
    static const char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // "state" becomes something like ".state.part-aB3xY9". That is 13 bytes more, so names must
    // stay that much below the file system's limit.
    QString part = QLatin1Char('.') + name + QStringLiteral(".part-");
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(62)]);
    return part;
}

} // namespace

PrivateFolder::PrivateFolder(PrivateFolder &&other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)),
      refusal_(other.refusal_), error_(std::move(other.error_))
{}

PrivateFolder &PrivateFolder::operator=(PrivateFolder &&other) noexcept
{
    // Moving onto itself would close the descriptor and then keep its dead number.
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        // The source is left at -1, so its destructor does not close the descriptor now held here.
        descriptor_ = std::exchange(other.descriptor_, -1);
        path_ = std::move(other.path_);
        refusal_ = other.refusal_;
        error_ = std::move(other.error_);
    }
    return *this;
}

PrivateFolder::~PrivateFolder()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

PrivateFolder PrivateFolder::refused(Refusal refusal, const QString &path, const QString &why)
{
    PrivateFolder folder;
    folder.path_ = path;
    folder.refusal_ = refusal;
    // Reads as one sentence, "/tmp/x: is a symbolic link", which is why callers pass `why` without
    // a subject.
    folder.error_ = QStringLiteral("%1: %2").arg(path, why);
    return folder;
}

PrivateFolder PrivateFolder::open(const QString &path)
{
    // AT_FDCWD resolves a relative path against the working directory. Missing parents are not
    // made: mkdirat() then fails and the folder is Unusable.
    return openAt(AT_FDCWD, withoutTrailingSlashes(path), withoutTrailingSlashes(path));
}

PrivateFolder PrivateFolder::folder(const QString &name) const
{
    // An open folder's path_ ends in a slash, so the name is simply appended. This text serves
    // messages and path(); the opening itself goes through descriptor_.
    const QString path = path_ + name;
    if (!isOpen())
        return refused(Refusal::Unusable, path, QStringLiteral("its folder is not open"));
    if (!isEntryName(name))
        return refused(Refusal::Unusable, path, QStringLiteral("is no plain name"));
    return openAt(descriptor_, name, path);
}

PrivateFolder PrivateFolder::openAt(int parent, const QString &name, const QString &path)
{
    const QByteArray native = QFile::encodeName(name);
    // EEXIST is no failure yet: whatever holds the name is judged below.
    if (::mkdirat(parent, native.constData(), 0700) != 0 && errno != EEXIST)
        return refused(Refusal::Unusable, path, errorText(errno));
    // The checks that follow look at this descriptor, not at the name again, so they judge the
    // very folder that will be used.
    const int fd =
        ::openat(parent, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info
    {};
    if (fd < 0) {
        // Saved because fstatat() may overwrite errno. The lookup only picks a more telling
        // refusal.
        const int error = errno;
        if (::fstatat(parent, native.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(info.st_mode))
                return refused(Refusal::Link, path, QStringLiteral("is a symbolic link"));
            if (!S_ISDIR(info.st_mode))
                return refused(Refusal::NotFolder, path, QStringLiteral("is not a folder"));
        }
        return refused(Refusal::Unusable, path, errorText(error));
    }
    // `folder` owns fd from here on, so every early return below closes it.
    PrivateFolder folder(fd, path + QLatin1Char('/'));
    if (::fstat(fd, &info) != 0)
        return refused(Refusal::Unusable, path, errorText(errno));
    if (!S_ISDIR(info.st_mode))
        return refused(Refusal::NotFolder, path, QStringLiteral("is not a folder"));
    // Checked even if the permissions would let us in: an owner can change them again at any time.
    if (info.st_uid != ::getuid())
        return refused(Refusal::Foreign, path, QStringLiteral("belongs to another user"));
    // Only now, a real folder of the user's, is its mode repaired.
    if ((info.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)
        return refused(Refusal::Unusable, path, errorText(errno));
    // A folder that takes no file (read-only or immutable) is of no use either.
    if (::faccessat(fd, ".", W_OK | X_OK, 0) != 0)
        return refused(Refusal::Unusable, path, errorText(errno));
    return folder;
}

// An empty file gives 0, anything but a regular file gives nullopt: test the optional, not the
// number.
std::optional<qint64> PrivateFolder::fileSize(const QString &name) const
{
    struct stat info
    {};
    if (!isOpen() || !isEntryName(name) ||
        ::fstatat(descriptor_, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) !=
            0 ||
        !S_ISREG(info.st_mode))
        return std::nullopt;
    return qint64(info.st_size);
}

// Gives the whole file or nullopt; errno means something only with nullopt.
std::optional<QByteArray> PrivateFolder::read(const QString &name, qint64 maxBytes) const
{
    if (!isOpen() || !isEntryName(name)) {
        errno = EINVAL;
        return std::nullopt;
    }
    // Non-blocking, so that a FIFO planted under the name cannot hang the reader.
    const int fd = ::openat(descriptor_, QFile::encodeName(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A symbolic link ends here too, with ELOOP from O_NOFOLLOW.
    if (fd < 0)
        return std::nullopt;
    struct stat info
    {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &info) != 0) {
        // errno says why
    } else if (!S_ISREG(info.st_mode)) {
        errno = EINVAL;
    } else if (info.st_size > maxBytes) {
        errno = EFBIG;
    } else {
        // The size seen by fstat() fixes how much is read; bytes appended later are left out. The
        // buffer is handed out only once it is full.
        QByteArray content(qsizetype(info.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        bool failed = false;
        while (got < content.size()) {
            const ssize_t n = ::read(fd, content.data() + got, size_t(content.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0) {
                // Truncated while being read: half a file is no file.
                errno = EIO;
                failed = true;
                break;
            }
            // A read may return less than asked: 10 bytes arriving as 4 and 6 take `got` from 0 to
            // 4 to 10.
            got += n;
        }
        if (!failed)
            bytes = content;
    }
    // close() may change errno, and the caller needs the first reason.
    const int error = errno;
    ::close(fd);
    errno = error;
    return bytes;
}

// Writes a new file beside the old one and renames it over `name`, so a reader finds the old
// content or the new, not a mixture. Returns 0 or an errno value.
int PrivateFolder::write(const QString &name, const QByteArray &bytes) const
{
    if (!isOpen() || !isEntryName(name))
        return EINVAL;
    QByteArray part;
    int fd = -1;
    // Only a name already taken is worth another try; O_EXCL reports it as EEXIST instead of
    // opening that file.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        part = QFile::encodeName(partName(name));
        fd = ::openat(descriptor_, part.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    int error = 0;
    // Synced before the rename, so `name` is not given to content still unwritten. An errno of 0
    // becomes EIO, since 0 would count as success below.
    if (!fdio::writeAll(fd, bytes) || ::fdatasync(fd) != 0)
        error = errno != 0 ? errno : EIO;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // Replaces a link of that name itself, not what it points to. After an earlier error it is
    // skipped and the old file stays.
    if (error == 0 && ::renameat(descriptor_, part.constData(), descriptor_,
                                 QFile::encodeName(name).constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlinkat(descriptor_, part.constData(), 0);
    return error;
}

int PrivateFolder::remove(const QString &name) const
{
    if (!isOpen() || !isEntryName(name))
        return EINVAL;
    // Without AT_REMOVEDIR a folder is not removed. A missing name returns ENOENT.
    return ::unlinkat(descriptor_, QFile::encodeName(name).constData(), 0) == 0 ? 0 : errno;
}

// Returns a connected descriptor that the caller must close, or -1 with errno set.
int PrivateFolder::connect(const QString &name) const
{
    constexpr time_t kConnectPatienceSeconds = 1;
    if (!isOpen() || !isEntryName(name)) {
        errno = EINVAL;
        return -1;
    }
    // connect() takes a path and follows links: it is given the socket's own inode instead,
    // held without following one.
    const int entry =
        ::openat(descriptor_, QFile::encodeName(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (entry < 0)
        return -1;
    struct stat info
    {};
    // With O_PATH and O_NOFOLLOW a link is opened as itself rather than refused, so it is this
    // check that turns it away.
    if (::fstat(entry, &info) != 0 || !S_ISSOCK(info.st_mode)) {
        ::close(entry);
        errno = ECONNREFUSED;
        return -1;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Descriptor 7 gives "/proc/self/fd/7", which fits sun_path however long the folder's real
    // path is. `entry` must stay open until connect() has returned.
    std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d", entry);
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A listener that takes no connections would hold a blocking connect() for ever once its
    // queue is full: a second is plenty for one that answers at all.
    const timeval patience{kConnectPatienceSeconds, 0};
    // Zero means no timeout: the limit is lifted again so that it does not touch the caller's
    // later sends.
    const timeval none{};
    const bool connected =
        connection >= 0 &&
        ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience) == 0 &&
        ::connect(connection, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
        ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none) == 0;
    // Taken before the close() calls, which may overwrite it.
    const int why = errno;
    ::close(entry);
    if (!connected) {
        if (connection >= 0)
            ::close(connection);
        errno = why;
        return -1;
    }
    return connection;
}

QStringList PrivateFolder::names() const
{
    QStringList names;
    // closedir() closes the descriptor it was given, so it gets a duplicate. Both share one read
    // position, hence the rewind below.
    const int fd = isOpen() ? ::dup(descriptor_) : -1;
    // An empty list can therefore mean a failure as well as an empty folder.
    if (fd < 0)
        return names;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
    ::closedir(dir);
    return names;
}
