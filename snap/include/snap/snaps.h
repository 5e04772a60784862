#pragma once

class QMenu;
class SnapWindow;

// One snap as the opener receives it: the window, built from the picture that
// capture_path names, and its context menu (owned by the window). Both are null when the
// picture did not decode; nothing was shown then and the reason is in the log.
struct Snaps
{
    SnapWindow *window = nullptr;
    QMenu *cmenu = nullptr;
};

// Builds a new snap from Settings::capturePath(). The caller configures and shows it.
Snaps loadSnaps();
