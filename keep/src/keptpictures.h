// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

// The pictures of what Floatcap remembers: one file per picture in the state folder's
// pictures/, named by its content, so a capture that is a snap and a history entry is kept once.
class KeptPictures
{
public:
    // `folder` ends with "/" and exists.
    explicit KeptPictures(QString folder) : folder_(std::move(folder)) {}

    QString folder() const { return folder_; }
    QString pathOf(const QString &name) const { return folder_ + name; }

    // Keeps the bytes (a picture whose file name ends in `suffix`) and gives its name; nothing,
    // with a log line, when it cannot be written.
    std::optional<QString> keep(const QByteArray &bytes, const QString &suffix);
    // Removes every file but the named ones.
    void removeAllBut(const QSet<QString> &names) const;

private:
    QString folder_;
};
