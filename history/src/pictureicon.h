// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

// A menu item's picture at `logical` size, `picture` holding as many pixels as the sharpest
// screen shows there. Menus ask icons for squares; this one answers with the picture
// centred in one, so that Qt takes the pixmap's ratio from its size and the picture stays
// sharp at any scale, not only a square one.
QIcon pictureIcon(const QImage &picture, QSize logical);

// The most device pixels per logical pixel of any screen: a menu opens on any of them.
qreal sharpestScreenRatio();
