// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// Screenshots are 8-bit RGB or RGBA PNGs without interlacing. Those are read here: one thread
// inflates (ISA-L) while another undoes the row filters right behind it, which opens a 4K
// capture in under a quarter of the time of the general reader. Anything else, and anything this
// cannot read, gives a null image: the caller then asks Qt's reader, which also explains what
// is wrong.
QImage decodeCommonPng(const QByteArray &bytes);
