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

// What stood at GNOME's own name for its picture in each portal folder as a request began:
// each file's device and inode, 0 where there was none.
using SeenFiles = QList<QPair<quint64, quint64>>;
SeenFiles seenPortalNames(const QStringList &portalFolders);

// GNOME's portal saves its picture as "Screenshot.png" at "Take Screenshot", before the user
// has said whether to share it, and a "cancelled" answer does not name it. Removes that file
// where it is certainly the one of this request: a plain file of this user, with one link, not
// a link, changed after `requestStart`, where nothing stood when the request began (`seen`).
// Returns the paths removed.
QStringList removeUnnamedPortalFiles(const QStringList &portalFolders,
                                     const QDateTime &requestStart, const SeenFiles &seen);

} // namespace grab
