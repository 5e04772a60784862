// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <platform/windowstate.h>

#include <QRect>

class QWidget;

// What the desktop keeps of one snap's window: above the others or not, on every desktop or on
// one, where it lies and where it takes clicks. X11's window-manager state and sway's way of
// placing X11 windows stay in here; the snap says what it wants, at any time, mapped or not.
class SnapWindowState
{
public:
    explicit SnapWindowState(QWidget *window);

    // Whether a compositing manager ran as the snap was made: its look follows that.
    bool compositing() const { return compositing_; }
    bool isMapped() const;

    void setAbove(bool above);
    void setAllDesktops(bool all);
    bool allDesktops() const { return allDesktops_; }

    // Before the window is first shown: the state it maps with.
    void beforeMapping();
    // Once shown; `mapped` when this show mapped it.
    void shown(bool mapped);
    // After a geometry change of the window.
    void moved();
    // The window's geometry as placed, not sway's centring of it about to be undone.
    QRect geometry() const;
    // Clicks reach the window only inside `rect` (native pixels, from its top-left).
    void setInputShape(const QRect &rect);
    // The window shows only inside `rect`.
    void setBoundingShape(const QRect &rect);
    // The X11 window; invalid off X11.
    windowstate::X11Window native() const;

private:
    void applyUnmappedState();

    QWidget *window_;
    bool compositing_ = false;
    bool above_ = false;
    bool allDesktops_ = false;
};
