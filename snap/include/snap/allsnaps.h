// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>

class SnapWindow;

// Every open snap at once, for the tray's and the main window's commands.
namespace allsnaps {

// The open snaps, shown or hidden, oldest first.
QList<SnapWindow *> open();
// True when some snaps are hidden by hide().
bool hidden();
// Hides every shown snap; show() brings them back where they were, as they were.
void hide();
void show();
// While the desktop shows a dialog of its own, the shown snaps go out of its way;
// stepBack() brings back those, where they were, as they were.
void stepAside();
void stepBack();
// Closes every snap but `keep` (none when null).
void close(const SnapWindow *keep = nullptr);
// Whether some snap lets clicks through; every such snap takes them again.
bool anyClickThrough();
void stopClickThrough();
// The snap under `global` (Qt's screen coordinates, the newest where several are), or null.
SnapWindow *at(QPoint global);

} // namespace allsnaps
