// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <platform/privatefolder.h>

#include <QString>

#include <optional>

// The user's private folder for capture files: floatcap-<uid>/ under the system temp
// folder (/tmp when TMPDIR names none), mode 0700, ending with "/". Created when absent; refused
// (nothing, with a message) when it is a symlink, not a folder, not the user's own, or takes
// no file.
std::optional<QString> privateTempDirectory(QString *error = nullptr);
// The same folder, held open.
PrivateFolder privateTempFolder();
// The same rule for a given folder.
std::optional<QString> privateDirectoryAt(const QString &path, QString *error = nullptr);
