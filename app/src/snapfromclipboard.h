// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The clipboard's picture kept as a capture file, or the picture files it names.
struct ClipboardSnaps
{
    QString capturePath; // a new PNG in the capture folder, empty when none was written
    QString captureName;
    QStringList files; // picture files a file manager copied
    QString refusal;   // for the user, when there is nothing to open
};

// Reads the clipboard now; a picture is written (atomically) as `captureFolder` + the name
// `freeName` gives for a PNG.
ClipboardSnaps readClipboardSnaps(const QString &captureFolder,
                                  const std::function<QString()> &freeName);
