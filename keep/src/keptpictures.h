// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

class PrivateFolder;

// The pictures of what Floatcap remembers: one file per picture in the state folder's
// pictures/, named by its content, so a capture that is a snap and a history entry is kept once.
namespace keptpictures {

// The name the bytes of a picture whose file name ends in `suffix` are kept under.
QString nameOf(const QByteArray &bytes, const QString &suffix);
// Keeps the bytes under nameOf() and gives that name; nothing, with a log line and the errno
// in *error, when they cannot be written.
std::optional<QString> keep(const PrivateFolder &folder, const QByteArray &bytes,
                            const QString &suffix, int *error = nullptr);
// Removes every picture, and every unfinished one, that is not named; a file of a name
// Floatcap never gives is left alone.
void removeAllBut(const PrivateFolder &folder, const QSet<QString> &names);

} // namespace keptpictures
