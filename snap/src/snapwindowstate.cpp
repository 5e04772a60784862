// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapwindowstate.h"

#include <platform/swayipc.h>

#include <QWidget>
#include <QWindow>

SnapWindowState::SnapWindowState(QWidget *window)
    : window_(window), compositing_(windowstate::compositingManagerRunning())
{}

bool SnapWindowState::isMapped() const
{
    return window_->windowHandle() && window_->windowHandle()->isVisible();
}

windowstate::X11Window SnapWindowState::native() const
{
    return windowstate::x11Window(window_->windowHandle());
}

void SnapWindowState::setAbove(bool above)
{
    above_ = above;
    if (isMapped())
        windowstate::requestAbove(native(), above);
    else if (window_->windowHandle())
        applyUnmappedState();
}

void SnapWindowState::setAllDesktops(bool all)
{
    allDesktops_ = all;
    if (isMapped())
        windowstate::requestAllDesktops(native(), all);
}

void SnapWindowState::applyUnmappedState()
{
    windowstate::InitialState state;
    state.above = above_;
    state.skipTaskbar = true;
    state.skipPager = true;
    state.allDesktops = allDesktops_;
    windowstate::setInitialState(native(), state);
}

void SnapWindowState::beforeMapping()
{
    applyUnmappedState();
}

void SnapWindowState::shown(bool mapped)
{
    // KWin takes the desktop from the property only as the window manager it is on X11
    // itself; under Xwayland it heeds the request sent once the window is mapped.
    if (mapped && allDesktops_)
        windowstate::requestAllDesktops(native(), true);
    // sway maps a floating X11 window centred; elsewhere this does nothing.
    swayipc::requestWindowPosition(window_->windowHandle(), window_->geometry().topLeft());
}

void SnapWindowState::moved()
{
    // sway centres a shown floating X11 window at each geometry change it asks for.
    if (isMapped())
        swayipc::requestWindowPosition(window_->windowHandle(), window_->geometry().topLeft());
}

QRect SnapWindowState::geometry() const
{
    QRect outer = window_->geometry();
    if (const auto asked = swayipc::requestedWindowPosition(window_->windowHandle()))
        outer.moveTopLeft(*asked);
    return outer;
}

void SnapWindowState::setInputShape(const QRect &rect)
{
    windowstate::setInputShape(native(), rect);
}

void SnapWindowState::setBoundingShape(const QRect &rect)
{
    windowstate::setBoundingShape(native(), rect);
}
