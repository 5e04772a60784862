// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/allsnaps.h"

#include "log.h"
#include "snap/snapwindow.h"

#include <QApplication>

#include <algorithm>

namespace {

// Set on the snaps hide() took away, so that show() brings back those and no other.
constexpr char kHiddenByAll[] = "floatcapHiddenByAll";
// Apart from it: the user's Hide All Snaps outlasts the desktop's dialog.
constexpr char kAsideForDialog[] = "floatcapAsideForDialog";

} // namespace

namespace allsnaps {

// Leaves out a window whose picture did not decode, since such a window must not be shown. Hidden
// snaps are in the list. It is a copy made now, so callers may hide or close snaps while they go
// through it.
QList<SnapWindow *> open()
{
    QList<SnapWindow *> snaps;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *snap = qobject_cast<SnapWindow *>(w); snap && snap->isLoaded())
            snaps << snap;
    return snaps;
}

bool hidden()
{
    for (const SnapWindow *snap : open())
        if (snap->property(kHiddenByAll).toBool())
            return true;
    return false;
}

void hide()
{
    int count = 0;
    for (SnapWindow *snap : open()) {
        // A snap that stepAside() put away is not visible but is marked all the same, so that
        // stepBack() leaves it hidden. One hidden for another reason gets no mark, and show() will
        // not bring it up.
        if (!snap->isVisible() && !snap->property(kAsideForDialog).toBool())
            continue;
        snap->setProperty(kHiddenByAll, true);
        snap->hide();
        ++count;
    }
    qCInfo(lcSnap) << "snaps hidden:" << count;
}

void show()
{
    int count = 0;
    for (SnapWindow *snap : open()) {
        if (!snap->property(kHiddenByAll).toBool())
            continue;
        snap->setProperty(kHiddenByAll, false);
        snap->makeKeyAndOrderFront(nullptr);
        ++count;
    }
    qCInfo(lcSnap) << "snaps shown:" << count;
}

void stepAside()
{
    int count = 0;
    for (SnapWindow *snap : open()) {
        if (!snap->isVisible())
            continue;
        // Snaps already hidden get no mark, so stepBack() passes over them.
        snap->setProperty(kAsideForDialog, true);
        snap->hide();
        ++count;
    }
    qCInfo(lcSnap) << "snaps out of the desktop's way:" << count;
}

void stepBack()
{
    int count = 0;
    for (SnapWindow *snap : open()) {
        if (!snap->property(kAsideForDialog).toBool())
            continue;
        // Cleared before the next test, so that a snap which stays hidden does not keep the mark
        // for a later stepBack().
        snap->setProperty(kAsideForDialog, false);
        // Hidden meanwhile by Hide All Snaps, it stays so until Show All Snaps.
        if (snap->property(kHiddenByAll).toBool())
            continue;
        snap->makeKeyAndOrderFront(nullptr);
        ++count;
    }
    qCInfo(lcSnap) << "snaps back:" << count;
}

// With a null `keep` no snap matches, and all of them close.
void close(const SnapWindow *keep)
{
    int count = 0;
    for (SnapWindow *snap : open())
        if (snap != keep) {
            snap->doClose();
            ++count;
        }
    qCInfo(lcSnap) << "snaps closed:" << count;
}

bool anyClickThrough()
{
    const QList<SnapWindow *> snaps = open();
    return std::any_of(snaps.begin(), snaps.end(),
                       [](const SnapWindow *snap) { return snap->isClickThrough(); });
}

// Goes to hidden snaps too, and to those that take clicks already; the second argument asks for
// the message.
void stopClickThrough()
{
    for (SnapWindow *snap : open())
        snap->setClickThrough(false, true);
}

SnapWindow *at(QPoint global)
{
    const QList<SnapWindow *> snaps = open();
    // Searched from the end: where visible snaps overlap, the last in the list is the answer.
    // geometry() is in Qt's coordinates, as `global` is, unlike frame() with its y up.
    for (auto it = snaps.rbegin(); it != snaps.rend(); ++it)
        if ((*it)->isVisible() && (*it)->geometry().contains(global))
            return *it;
    return nullptr;
}

} // namespace allsnaps
