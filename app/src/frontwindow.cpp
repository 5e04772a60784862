// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontwindow.h"

#include <platform/windowstate.h>

#include <QEvent>
#include <QWidget>
#include <QWindow>

AboveWhileActive::AboveWhileActive(QWidget *window) : QObject(window), window_(window)
{
    // The window is also the parent, so the filter lives exactly as long as what it watches.
    window->installEventFilter(this);
}

AboveWhileActive *AboveWhileActive::of(QWidget *window)
{
    // Direct children only: a dialog owned by this window may have an object of its own, which
    // must not be taken for this one's.
    if (auto *found = window->findChild<AboveWhileActive *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new AboveWhileActive(window);
}

void AboveWhileActive::raise()
{
    setAbove(true);
}

bool AboveWhileActive::eventFilter(QObject *watched, QEvent *event)
{
    // The flag test skips the request when the window is not above. Returning false below lets the
    // window handle the event too.
    if (watched == window_ && event->type() == QEvent::WindowDeactivate &&
        window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setAbove(false);
    return false;
}

void AboveWhileActive::setAbove(bool above)
{
    if (!window_->isVisible()) {
        // Taken by the native window when it is mapped.
        window_->setWindowFlag(Qt::WindowStaysOnTopHint, above);
        return;
    }
    // Only our copy of the flag: telling Qt would make a new native window.
    window_->overrideWindowFlags(window_->windowFlags().setFlag(Qt::WindowStaysOnTopHint, above));
    windowstate::requestAbove(windowstate::x11Window(window_->windowHandle()), above);
}

void bringToFront(QWidget *window)
{
    // Comes before show(), so that a hidden window is mapped with the flag already set.
    AboveWhileActive::of(window)->raise();
    // Clears this one bit, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
