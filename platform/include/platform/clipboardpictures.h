// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

class QMimeData;

// What the clipboard holds that opens as snaps: a picture's own bytes, or picture files a
// file manager copied.
struct ClipboardPictures
{
    QByteArray png;        // a picture, encoded as PNG; empty when there is none
    QStringList files;     // local files named by text/uri-list
    bool tooLarge = false; // a picture was there, beyond the picture limits
    bool isEmpty() const { return png.isEmpty() && files.isEmpty(); }
};

// Whether the first bytes of a PNG already name a size beyond the picture limits (its IHDR),
// so that the rest need not be read or written anywhere. False when they cannot tell.
bool pngHeaderRefused(const QByteArray &start);

// image/png first, as it is; then any image type Qt reads, within the picture limits,
// encoded as PNG; then the local files of text/uri-list. Nothing when none of them holds a
// picture, with the reason in `why` for the log; a picture beyond the limits is refused from
// its header, before it is decoded or kept.
ClipboardPictures clipboardPictures(const QMimeData *data, QString *why = nullptr);
