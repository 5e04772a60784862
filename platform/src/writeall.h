// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Writes all of `bytes` to `fd`, again after EINTR; false with errno set on failure (EIO when
// the file takes no more, since write() then leaves errno as it was).
namespace fdio {

bool writeAll(int fd, const QByteArray &bytes);

} // namespace fdio
