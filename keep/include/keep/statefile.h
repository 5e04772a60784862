// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <snap/markupshape.h>
#include <snap/snaps.h>

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// The state file: what Floatcap remembers of its open snaps and its recent captures, one JSON
// object a line, so that a damaged line costs only itself.
namespace keep {

// A remembered snap: its picture, a file name in the state folder's pictures, its look, the
// name of the file it was opened from, which Save offers, and the shapes drawn on it. With a
// mosaic among them the picture is the covered one: the state never holds what a mosaic hid.
struct KeptSnap
{
    QString picture;
    SnapLook look;
    QString name;
    QList<markup::Shape> shapes = {};
};

// A remembered history entry, newest first in the file.
struct KeptEntry
{
    QString picture;
    QString captureName;
};

struct State
{
    QList<KeptSnap> snaps;
    QList<KeptEntry> history;
};

// What a start reopens at most, for memory; the snaps beyond stay in the state for later.
inline constexpr int kMaxSnaps = 500;
// What a start takes from a state file at most; the rest is skipped with a log line.
inline constexpr int kMaxEntries = 1000;
inline constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
inline constexpr int kMaxShapes = 10000;

QByteArray encode(const State &state);
// What is sound in a state file. Each broken line or entry adds one sentence to *skipped.
State decode(const QByteArray &bytes, QStringList *skipped);

// A kept picture's name: 40 hex digits and a short suffix, never a path.
bool isPictureName(const QString &name);

// `frame` where it was when enough of it shows on a screen; otherwise moved into the screen
// nearest to it. All in desktop coordinates.
QRectF fittedFrame(const QRectF &frame, const QList<QRectF> &screens);

} // namespace keep
