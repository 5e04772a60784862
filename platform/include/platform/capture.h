// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// Where a captured picture lay on the screen and where the pointer let go, in logical points,
// as far as the capture tool knows: with the picture it hands over, or on its standard output
// ("region X Y W H", "pointer X Y"). In a Wayland session XWayland's pointer may be stale, so
// a snap opens at the pointer the tool saw, else over the region, else centred on the screen.
struct PicturePlacement
{
    std::optional<QRect> region;
    std::optional<QPoint> pointer;
};

// One capture, with everything its snap and its history entry need.
struct Capture
{
    QImage picture; // null when only the file is there
    QString path;   // the capture file, complete or still being written
    QString name;   // its capture name
    PicturePlacement placement;
    bool hasShadow = true; // whether its snap casts a shadow
};
