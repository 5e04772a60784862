// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontwindow.h"

#include <platform/windowstate.h>

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Keeps a window's stay-on-top flag and its X11 "above" state in step. setAbove() makes the
// change, floatAboveWhileActive() asks for it, and a DropAboveWhenInactive filter, once installed
// on a window, takes it back when that window is deactivated.
void setAbove(QWidget *window, bool above)
{
    if (!window->isVisible()) {
        // Taken by the native window when it is mapped.
        window->setWindowFlag(Qt::WindowStaysOnTopHint, above);
        return;
    }
    // Only our copy of the flag: telling Qt would make a new native window.
    window->overrideWindowFlags(window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, above));
    windowstate::requestAbove(windowstate::x11Window(window->windowHandle()), above);
}

class DropAboveWhenInactive : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowDeactivate &&
            window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            setAbove(window, false);
        // False lets the window handle the event itself as well.
        return false;
    }
};

} // namespace

void floatAboveWhileActive(QWidget *window)
{
    if (!window->findChild<DropAboveWhenInactive *>(QString(), Qt::FindDirectChildrenOnly))
        window->installEventFilter(new DropAboveWhenInactive(window));
    setAbove(window, true);
}

void bringToFront(QWidget *window)
{
    // Comes before show(), so that a hidden window is mapped with the flag already set.
    floatAboveWhileActive(window);
    // Clears the minimized bit alone; a maximized window stays maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
