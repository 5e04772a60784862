// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "snap/orientation.h"
#include "snap/snaporigin.h"

#include <platform/capture.h>

#include <QRectF>
#include <QString>
#include <QStringList>

class QMenu;
class SnapWindow;

// One snap as the opener receives it: the window, built from the picture it was handed, and
// its context menu (owned by the window). Both are null when the
// picture did not open; nothing was shown then, the log has the detail and `refusal` a
// sentence for the user.
struct Snaps
{
    SnapWindow *window = nullptr;
    QMenu *cmenu = nullptr;
    QString refusal;
};

// Builds a new snap of the picture at `path`. The caller configures and shows it.
Snaps loadSnaps(const QString &path, SnapOrigin origin = SnapOrigin::Capture);

// Builds a new snap of the picture at `path` and opens it as every snap opens: in front with
// the keyboard, afloat, on every desktop, movable by dragging the picture, with its context
// menu, and casting a shadow when `hasShadow`; in a Wayland session where `placement` says
// (wholly on screen). The `cascade`th of several opened at once lies that many steps of
// kCascadeStep pixels right of and below the first.
Snaps openSnap(const QString &path, bool hasShadow, SnapOrigin origin = SnapOrigin::Capture,
               int cascade = 0, const PicturePlacement &placement = {});
inline constexpr int kCascadeStep = 24;
// The same from the capture's picture in memory, its path naming its file.
Snaps openSnap(const Capture &capture);

// What a reopened snap looks like: its frame in desktop coordinates (points, y up; a tile's as
// it unfolds), its window opacity, whether it floats above the others and casts a shadow, how
// its picture is turned, whether it is folded into a tile and lets clicks through.
struct SnapLook
{
    QRectF frame;
    double opacity = 1.0;
    bool afloat = true;
    bool shadow = false;
    Orientation orientation = {};
    bool shrunk = false;
    bool clickThrough = false;
};

// Opens a snap of the picture at `path` as openSnap() does, but as `look` says, without
// copying it and without a message.
Snaps reopenSnap(const QString &path, const SnapLook &look);

// Starts reading and decoding these pictures on every core, for snaps about to open of them:
// the next snap of each takes its picture from here.
void preloadPictures(const QStringList &paths);
