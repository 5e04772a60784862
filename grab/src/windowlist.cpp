// SPDX-License-Identifier: GPL-3.0-or-later
#include "grab/windowlist.h"

#include <algorithm>

namespace grab {

// Narrows a stack of windows to those that can be captured, and answers which one lies under a
// point and whether another overlaps it from above. The order, bottom to top, is kept throughout,
// and the lookups depend on it.
QList<WindowInfo> capturableWindows(const QList<WindowCandidate> &bottomToTop, bool managed,
                                    std::optional<quint32> currentDesktop)
{
    QList<WindowInfo> windows;
    for (const WindowCandidate &c : bottomToTop) {
        if (!c.viewable)
            continue;
        QRect frame = c.rect;
        if (managed) {
            // A window without a desktop, or an unknown current desktop, counts as being here.
            const bool onThisDesktop = !c.desktop || !currentDesktop ||
                                       *c.desktop == kAllDesktops || *c.desktop == *currentDesktop;
            if (!onThisDesktop)
                continue;
            frame = frame.marginsAdded(c.frameExtents);
        } else if (c.overrideRedirect) {
            continue;
        }
        if (!frame.isEmpty())
            windows.append(WindowInfo{c.id, frame});
    }
    return windows;
}

std::optional<WindowInfo> windowAt(const QList<WindowInfo> &bottomToTop, QPoint point)
{
    // The search runs backwards, so the topmost window at the point is found first.
    const auto hit = std::find_if(bottomToTop.rbegin(), bottomToTop.rend(),
                                  [&](const WindowInfo &w) { return w.frame.contains(point); });
    if (hit == bottomToTop.rend())
        return std::nullopt;
    return *hit;
}

bool isCovered(const QList<WindowInfo> &bottomToTop, const WindowInfo &window)
{
    const auto self = std::find(bottomToTop.begin(), bottomToTop.end(), window);
    // A window that is not in the list counts as uncovered.
    if (self == bottomToTop.end())
        return false;
    // Starting one past the window leaves out itself and those below it.
    return std::any_of(self + 1, bottomToTop.end(),
                       [&](const WindowInfo &w) { return w.frame.intersects(window.frame); });
}

} // namespace grab
