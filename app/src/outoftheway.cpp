// SPDX-License-Identifier: GPL-3.0-or-later
#include "outoftheway.h"

#include "log.h"

#include <snap/allsnaps.h>

// Hides the snaps and those given windows that are visible, and shows the same ones again later. A
// flag makes a repeated call of either method do nothing, and windows deleted in between are
// skipped.
void OutOfTheWay::stepAside(const QList<QWidget *> &windows)
{
    if (aside_)
        return;
    aside_ = true;
    allsnaps::stepAside();
    for (QWidget *w : windows)
        if (w && w->isVisible()) {
            hidden_ << w;
            w->hide();
        }
    qCInfo(lcApp) << "out of the way of the desktop's dialog";
}

void OutOfTheWay::stepBack()
{
    if (!aside_)
        return;
    aside_ = false;
    for (const QPointer<QWidget> &w : std::as_const(hidden_))
        if (w)
            w->show();
    hidden_.clear();
    allsnaps::stepBack();
    qCInfo(lcApp) << "back from the desktop's dialog";
}
