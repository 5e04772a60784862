// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWindow;

// Under XWayland the compositor takes an X11 program's clipboard for the whole desktop only
// while one of its windows has focus, and a capture copies its picture before the snap is
// up. So a clipboard Floatcap set without focus is offered again once a Floatcap window
// gains it.
class XWaylandClipboardRelay : public QObject
{
    Q_OBJECT
public:
    explicit XWaylandClipboardRelay(QObject *parent = nullptr);

private:
    void clipboardChanged();
    void focusChanged(QWindow *window);

    bool unseen_ = false; // set without focus, not yet offered again
    bool offering_ = false;
};
