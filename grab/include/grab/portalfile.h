// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace grab {

// Whether `path`, the file a Screenshot portal named in its answer, is the portal's own copy:
// a plain file of this user in one of the folders the portal writes to by itself
// (`portalFolders`, HOME and the Pictures folder), made after `requestStart`. A file anywhere
// else, or older, is the user's.
bool isPortalsOwnFile(const QString &path, const QDateTime &requestStart,
                      const QStringList &portalFolders);

// HOME and the Pictures folder, where GNOME's and KDE's portals put a screenshot.
QStringList portalFolders();

} // namespace grab
