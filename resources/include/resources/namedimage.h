// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Floatcap's own artwork, looked up by name: "cut", "cut2" (tray icon and its highlight),
// "Close", "CloseRollover2", "ClosePressed" (a snap's close button), "Drag", "DragRollover",
// "DragPressed" (its drag handle). An unknown name gives a null icon.
QIcon namedImage(const QString &name);
// The image at a size in device-independent pixels, sharp on the given pixel ratio.
QPixmap namedPixmap(const QString &name, QSize size, qreal devicePixelRatio = 1.0);
