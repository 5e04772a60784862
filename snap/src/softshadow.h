// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

class QPainter;

// The shadow a snap casts when a compositor can show transparency: soft, a little below
// the picture, in a margin around it.
inline constexpr int kShadowMargin = 16;
QMargins softShadowMargins();
void paintSoftShadow(QPainter &painter, const QRect &picture);
