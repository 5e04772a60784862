// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// A new file in a folder of the user's choosing, written whole or not at all: the bytes go to a
// hidden file beside it, opened with O_EXCL and O_NOFOLLOW relative to the folder's descriptor,
// flushed, then renamed to a name no entry has yet, never over another file or through a link.
struct NewFile
{
    enum class Error { None, NoFolder, NotWritable, DiskFull, Failed };
    Error error = Error::None;
    // The file written, or why not (for the log).
    QString path;
    QString detail;
};

// Writes `bytes` into `folder` (made when absent) under nameFor(1), or nameFor(2), ... for the
// first that is free. A name from nameFor must be a plain file name.
NewFile writeNewFile(const QString &folder, const std::function<QString(int attempt)> &nameFor,
                     const QByteArray &bytes);
