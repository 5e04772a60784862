// SPDX-License-Identifier: GPL-3.0-or-later
#include "writeall.h"

#include <cerrno>
#include <unistd.h>

namespace fdio {

// Writes a byte array to a descriptor in as many write() calls as it takes, resuming after short
// ones; an empty array succeeds without any.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace fdio
