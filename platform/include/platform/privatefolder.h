// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A folder only the user can enter, held by its descriptor from the moment it was checked:
// every file in it is opened, replaced and removed relative to that descriptor and never
// through a symbolic link, so nothing planted under its name or in it before the check can
// turn a write or a removal onto another file.
//
// A symbolic link, something that is not a folder and another user's folder are refused and
// left as they are; a folder of the user's own that others may enter is made private (0700).
class PrivateFolder
{
public:
    enum class Refusal { None, Link, NotFolder, Foreign, Unusable };

    PrivateFolder() = default;
    PrivateFolder(PrivateFolder &&other) noexcept;
    PrivateFolder &operator=(PrivateFolder &&other) noexcept;
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;
    ~PrivateFolder();

    // The folder at `path`, made when absent (its parent must be there).
    static PrivateFolder open(const QString &path);
    // The folder `name` inside this one, by the same rules.
    PrivateFolder folder(const QString &name) const;

    bool isOpen() const { return descriptor_ >= 0; }
    Refusal refusal() const { return refusal_; }
    // Why it was refused, with the path, for the log.
    QString error() const { return error_; }
    // Ends with "/"; for programs and code that take a path.
    QString path() const { return path_; }

    // Whether `name` is a regular file here (not a link to one); its size.
    std::optional<qint64> fileSize(const QString &name) const;
    // The content of the regular file `name`, at most `maxBytes`; nothing, with errno set,
    // when there is none or it is larger.
    std::optional<QByteArray> read(const QString &name, qint64 maxBytes) const;
    // `bytes` as the file `name`, whole or not at all: written to a new file beside it,
    // flushed, then renamed over it (a link of that name is replaced, never followed).
    // 0, or the errno of what failed; the new file is gone then.
    int write(const QString &name, const QByteArray &bytes) const;
    // Removes the entry `name` (a link itself, never what it names). 0, or the errno.
    int remove(const QString &name) const;
    // A connection to the local stream socket `name` here (not a link to one), or -1 with
    // errno set: ENOENT or ECONNREFUSED when nobody listens, EAGAIN when the listener takes
    // no connection within a second.
    int connect(const QString &name) const;
    // The names of the entries in the folder, "." and ".." left out.
    QStringList names() const;

private:
    PrivateFolder(int descriptor, QString path) : descriptor_(descriptor), path_(std::move(path)) {}
    static PrivateFolder openAt(int parent, const QString &name, const QString &path);
    static PrivateFolder refused(Refusal refusal, const QString &path, const QString &why);

    int descriptor_ = -1;
    QString path_;
    Refusal refusal_ = Refusal::None;
    QString error_;
};
