// SPDX-License-Identifier: GPL-3.0-or-later
#include "keptplace.h"

#include <QEvent>
#include <QWidget>

KeptPlace::KeptPlace(QWidget *window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

void KeptPlace::keep(QWidget *window)
{
    new KeptPlace(window);
}

bool KeptPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_ || !window_->isWindow())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Hide:
        place_ = window_->pos();
        returning_ = false;
        break;
    case QEvent::Show:
        // Asked for before the map; a window manager that places normal windows itself
        // (openbox) does so all the same, and the window then goes back once it is placed.
        if (place_) {
            window_->move(*place_);
            returning_ = true;
        }
        break;
    case QEvent::Move:
        if (returning_ && place_ && window_->pos() != *place_) {
            returning_ = false;
            window_->move(*place_);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
