// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>

#include <xcb/xcb.h>

namespace grab {

// Escape anywhere on the X11 desktop while it lives: a passive grab of that one key on the
// root window, so that the rest of the keyboard still reaches the user's programs (a delay
// is there to set the screen up).
class EscapeKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit EscapeKey(QObject *parent = nullptr);
    ~EscapeKey() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

Q_SIGNALS:
    void pressed();

private:
    void ungrab(xcb_connection_t *c);

    xcb_window_t root_ = XCB_NONE;
    xcb_keycode_t keycode_ = 0;
    QList<uint16_t> grabbed_; // the modifier sets held
};

} // namespace grab
