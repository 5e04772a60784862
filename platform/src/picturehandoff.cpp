// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picturehandoff.h"

#include <QtConcurrent/QtConcurrentMap>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace picturehandoff {
namespace {

// The received pictures' memfds by their pixels' address; the last copy of a picture takes
// its entry away, on whichever thread lets it go.
std::mutex memfdsMutex;
// A mapping's address is unique as long as it stays mapped, so an entry must be gone before its
// memory is unmapped.
std::unordered_map<const void *, int> memfds;

constexpr quint32 kMagic = 0x46435032; // "FCP2"
// At this limit a row is 32768 * 4 = 131072 bytes, which fits an int, but a whole picture is 4
// GiB, so total sizes are worked out in size_t.
constexpr int kMaxSide = 1 << 15;
// The memory can then be neither resized nor written, and the last seal keeps this set from being
// changed. The receiver compares against the same value.
constexpr unsigned kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

enum Placed : qint32 { HasRegion = 1, HasPointer = 2 };

// Travels as raw bytes, so both ends must agree on the layout; a change to the fields needs a new
// magic number to be told apart. The pixels go separately, in the descriptor.
struct Header
{
    quint32 magic;
    qint32 width, height, bytesPerLine, format;
    qint32 placed; // Placed flags
    qint32 region[4];
    qint32 pointer[2];
};

// Takes the reason from errno and returns false, so a caller can record the error and its own
// failure in one statement.
bool fail(QString *error, const QString &what)
{
    *error = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// These formats take four bytes a pixel, which the row length and the copying by quint32 depend
// on.
bool accepted(int format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Rows into the mapping, on all cores for a big picture: fresh pages cost a fault each.
void copyRows(const QImage &from, uchar *to, qsizetype bytesPerLine)
{
    // RGB32 leaves its top byte unspecified, so it is set to opaque while copying: 0x00123456
    // becomes 0xff123456.
    const bool opaque = from.format() == QImage::Format_RGB32;
    QList<int> bands;
    constexpr int kRows = 64;
    // Each band is known by its first row. 1080 rows make 17 bands, the last one starting at 1024
    // with 56 rows.
    for (int y = 0; y < from.height(); y += kRows)
        bands.append(y);
    auto band = [&](int top) {
        const int bottom = std::min(top + kRows, from.height());
        for (int y = top; y < bottom; ++y) {
            auto *out = reinterpret_cast<quint32 *>(to + y * bytesPerLine);
            // The const accessor does not detach the image, so the bands can read it from several
            // threads at once.
            const auto *in = reinterpret_cast<const quint32 *>(from.constScanLine(y));
            if (!opaque) {
                std::memcpy(out, in, size_t(from.width()) * 4);
                continue;
            }
            for (int x = 0; x < from.width(); ++x)
                out[x] = in[x] | 0xff000000u;
        }
    };
    // Up to 256 rows are copied on the calling thread, where handing out the work would not pay.
    // blockingMap returns when the bands are done, so the locals they refer to stay alive.
    if (bands.size() > 4)
        QtConcurrent::blockingMap(bands, band);
    else
        for (int top : bands)
            band(top);
}

} // namespace

// Copies the picture into a new memfd, seals it and sends the header with the descriptor attached.
// The socket stays open and belongs to the caller.
bool send(int socket, const QImage &picture, const PicturePlacement &placement, QString *error)
{
    if (picture.isNull() || !accepted(picture.format())) {
        *error = QStringLiteral("no picture in a format that can be handed over");
        return false;
    }
    // Rows are packed without padding, whatever the source's own row length is.
    const qsizetype bpl = qsizetype(picture.width()) * 4;
    const size_t size = size_t(bpl) * picture.height();
    const int fd = memfd_create("floatcap-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return fail(error, QStringLiteral("memfd_create"));
    // The file starts with no bytes and needs its full size before it is mapped and before the
    // seals forbid growing.
    bool ok = ftruncate(fd, off_t(size)) == 0;
    if (!ok)
        fail(error, QStringLiteral("ftruncate"));
    if (ok) {
        void *memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ok = memory != MAP_FAILED;
        if (!ok) {
            fail(error, QStringLiteral("mmap"));
        } else {
            copyRows(picture, static_cast<uchar *>(memory), bpl);
            // The write seal is refused while a writable shared mapping exists, so unmapping has
            // to come before sealing.
            munmap(memory, size);
        }
    }
    if (ok && fcntl(fd, F_ADD_SEALS, kSeals) != 0)
        ok = fail(error, QStringLiteral("sealing"));
    if (ok) {
        Header header{
            kMagic, picture.width(), picture.height(), int(bpl), int(picture.format()), 0, {}, {}};
        if (const std::optional<QRect> &r = placement.region) {
            header.placed |= HasRegion;
            header.region[0] = r->x();
            header.region[1] = r->y();
            header.region[2] = r->width();
            header.region[3] = r->height();
        }
        if (placement.pointer) {
            header.placed |= HasPointer;
            header.pointer[0] = placement.pointer->x();
            header.pointer[1] = placement.pointer->y();
        }
        iovec io{&header, sizeof header};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &io;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr *c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &fd, sizeof fd);
        ssize_t sent;
        // A signal can interrupt the call before anything is sent, so it is repeated. MSG_NOSIGNAL
        // makes a closed peer an ordinary error instead of a SIGPIPE that ends the process.
        do
            sent = sendmsg(socket, &message, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        if (sent != ssize_t(sizeof header))
            ok = fail(error, QStringLiteral("sendmsg"));
    }
    // The message carries its own reference to the memory, so closing this descriptor does not
    // take the picture from the receiver.
    close(fd);
    return ok;
}

// Collects the descriptors first, then checks the header, the size and the seals, and maps the
// memory last. The picture returned uses the sender's memory directly, without a copy.
std::optional<Handed> receive(int socket, QString *error)
{
    Header header{};
    iovec io{&header, sizeof header};
    // Has room for four descriptors; if more are sent, the kernel sets MSG_CTRUNC and the message
    // is refused below.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)] = {};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got;
    // MSG_WAITALL waits for the whole header on a stream socket, and the other flag keeps received
    // descriptors from passing to programs started later.
    do
        got = recvmsg(socket, &message, MSG_CMSG_CLOEXEC | MSG_WAITALL);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        fail(error, QStringLiteral("recvmsg"));
        return std::nullopt;
    }
    // Every descriptor that came is ours to close, whatever else is wrong.
    int fd = -1;
    for (cmsghdr *c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        // The length includes the control header: two descriptors add 8 bytes to CMSG_LEN(0), and
        // 8 / 4 gives 2.
        const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count; ++i) {
            int received;
            std::memcpy(&received, CMSG_DATA(c) + i * sizeof(int), sizeof received);
            // The first descriptor is kept as the picture's, and further ones are closed at once.
            if (fd < 0)
                fd = received;
            else
                close(received);
        }
    }
    auto refuse = [&](const QString &why) -> std::optional<Handed> {
        if (fd >= 0)
            close(fd);
        *error = why;
        return std::nullopt;
    };
    // A read of zero bytes means the other end has closed the connection.
    if (got == 0)
        return refuse(QStringLiteral("closed"));
    if (got != ssize_t(sizeof header) || header.magic != kMagic || fd < 0 ||
        (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)))
        return refuse(QStringLiteral("not a picture"));
    // The sides are checked before the multiplication by 4, which therefore cannot overflow.
    if (header.width <= 0 || header.height <= 0 || header.width > kMaxSide ||
        header.height > kMaxSide || header.bytesPerLine != header.width * 4 ||
        !accepted(header.format))
        return refuse(QStringLiteral("a picture of %1x%2 in format %3 cannot be shown")
                          .arg(header.width)
                          .arg(header.height)
                          .arg(header.format));
    const size_t size = size_t(header.bytesPerLine) * size_t(header.height);
    struct stat info;
    // Without the shrink seal the file could be cut short later, and reading past its end through
    // the mapping would raise SIGBUS. The size check makes sure the last row is there too.
    if (fcntl(fd, F_GET_SEALS) != int(kSeals) || fstat(fd, &info) != 0 ||
        size_t(info.st_size) < size)
        return refuse(QStringLiteral("the picture's memory is not sealed at its size"));
    // Not populated up front: the first paint's read faults map the sender's pages sixteen at a
    // time, where MAP_POPULATE takes them one by one (about 14 ms sooner for a 4K screen).
    void *memory = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        fail(error, QStringLiteral("mmap"));
        return std::nullopt;
    }
    struct Mapping
    {
        void *memory;
        size_t size;
        int fd;
    };
    Handed handed;
    // A region without area is left unset rather than passed on.
    if ((header.placed & HasRegion) && header.region[2] > 0 && header.region[3] > 0)
        handed.placement.region =
            QRect(header.region[0], header.region[1], header.region[2], header.region[3]);
    if (header.placed & HasPointer)
        handed.placement.pointer = QPoint(header.pointer[0], header.pointer[1]);
    // From here the picture's clean-up function owns the mapping and the descriptor; it needs all
    // three values to release them.
    auto *mapping = new Mapping{memory, size, fd};
    {
        const std::lock_guard lock(memfdsMutex);
        memfds[memory] = fd;
    }
    // Built on const data, the image copies its pixels before a change, so the sealed memory is
    // not written through it.
    handed.picture = QImage(
        static_cast<const uchar *>(memory), header.width, header.height, header.bytesPerLine,
        QImage::Format(header.format),
        [](void *p) {
            auto *m = static_cast<Mapping *>(p);
            {
                const std::lock_guard lock(memfdsMutex);
                // The entry goes before the memory does: once unmapped, the address can be given
                // to another thread's picture, whose new entry would then be erased instead.
                memfds.erase(m->memory);
            }
            munmap(m->memory, m->size);
            close(m->fd);
            delete m;
        },
        mapping);
    return handed;
}

// The descriptor is lent and must not be closed by the caller; it lasts as long as a copy of the
// picture sharing these pixels. A changed copy has pixels elsewhere and gives -1. constBits()
// matters, as bits() could detach the image first.
int memfdOf(const QImage &picture)
{
    const std::lock_guard lock(memfdsMutex);
    const auto found = memfds.find(picture.constBits());
    return found == memfds.end() ? -1 : found->second;
}

} // namespace picturehandoff
