// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grab/grabber.h"

#include <QMargins>
#include <QPoint>

#include <optional>

namespace grab {

// A window as the X server describes it, before the rules below pick the ones to offer.
struct WindowCandidate
{
    quint32 id = 0;
    QRect rect; // client area (or the whole window) in root coordinates
    bool viewable = false;
    bool overrideRedirect = false;
    std::optional<quint32> desktop; // _NET_WM_DESKTOP
    QMargins frameExtents;          // _NET_FRAME_EXTENTS
};

constexpr quint32 kAllDesktops = 0xFFFFFFFF;

// With a window manager: the candidates of _NET_CLIENT_LIST_STACKING (bottom to top) that
// are viewable and on the current desktop, each grown by its frame. Without one: the
// viewable children of the root that are not override-redirect.
QList<WindowInfo> capturableWindows(const QList<WindowCandidate> &bottomToTop, bool managed,
                                    std::optional<quint32> currentDesktop);

// The topmost window under the point.
std::optional<WindowInfo> windowAt(const QList<WindowInfo> &bottomToTop, QPoint point);

// Whether a window higher in the stack overlaps it.
bool isCovered(const QList<WindowInfo> &bottomToTop, const WindowInfo &window);

} // namespace grab
