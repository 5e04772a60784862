// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keep/statefile.h"

#include <platform/picturefile.h>
#include <platform/privatefolder.h>

#include <QImage>
#include <QList>
#include <QString>

#include <utility>

// What the keeper hands its worker for one write: all it read from the snaps and the history
// on the GUI thread, and nothing that needs the disk.
struct StatePlan
{
    struct Snap
    {
        quint64 id = 0;
        // The name it is kept under; empty until kept, then from `file`, or `pixels` when the
        // file is gone.
        QString picture;
        QString file;
        QImage pixels;
        SnapLook look;
        QString name;
        QList<markup::Shape> shapes;
        // With a mosaic: the picture to keep instead of `file`, covered.
        QImage covered;
    };
    struct Entry
    {
        HeldFile file;
        QString captureName;
        QString picture; // empty until kept
    };
    // false: everything is forgotten instead.
    bool remember = true;
    QList<Snap> snaps;
    // Remembered snaps that were not reopened, written back as they are.
    QList<keep::KeptSnap> dormant;
    QList<Entry> history;
};

// What one write did, for the keeper to take in on the GUI thread.
struct StateWritten
{
    // The names the plan's new pictures were kept under, by the snap's id.
    QList<std::pair<quint64, QString>> snapPictures;
    // Every history entry kept, with its picture's name.
    QList<std::pair<HeldFile, QString>> entryPictures;
    // A state folder or pictures folder that was refused, and its path.
    PrivateFolder::Refusal refusal = PrivateFolder::Refusal::None;
    QString refusedPath;
    // The errno of the first picture, or of the state file, that could not be written; 0.
    int unkept = 0;
};

// The keeper's disk work, in the state folder `folder` (ending with "/"): pictures kept, the
// state file replaced whole, pictures no longer named removed.
namespace statewriter {

// The state folder and its pictures folder, made when absent; false, with a log line and the
// refusal in *refused, when either is refused.
bool openFolders(const QString &folder, PrivateFolder *state, PrivateFolder *pictures,
                 StateWritten *refused);
StateWritten write(const QString &folder, const StatePlan &plan);

} // namespace statewriter
