// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Floatcap's windows out of the way of the desktop's own screenshot dialog while it is up:
// its snaps and the given windows hide, and come back as they were once it has gone.
class OutOfTheWay
{
public:
    void stepAside(const QList<QWidget *> &windows);
    void stepBack();

private:
    bool aside_ = false;
    QList<QPointer<QWidget>> hidden_;
};
