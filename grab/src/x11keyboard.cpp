// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11keyboard.h"

#include "log.h"

#include <platform/xcb.h>

#include <QGuiApplication>
#include <QWindow>

namespace grab {
namespace {

// Takes the keyboard, and with it the pointer, for one window over Qt's own X11 connection.
// start() sets the clock and makes the first attempt at once, so grabbed() or refused() can be
// emitted before it returns and must be connected beforehand. After a failure the timer repeats
// attempt() until the server grants the keyboard, the patience runs out or the connection is
// missing. The destructor releases both devices if the keyboard was taken.
xcb_connection_t *qtConnection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

const char *statusText(uint8_t status)
{
    switch (status) {
    case XCB_GRAB_STATUS_ALREADY_GRABBED:
        return "held by another program";
    case XCB_GRAB_STATUS_INVALID_TIME:
        return "invalid time";
    case XCB_GRAB_STATUS_NOT_VIEWABLE:
        return "window not viewable yet";
    case XCB_GRAB_STATUS_FROZEN:
        return "frozen by another grab";
    default:
        return "refused";
    }
}

} // namespace

// The window is also the parent, so it deletes this object with itself. It must not be null:
// attempt() uses it unchecked.
KeyboardGrab::KeyboardGrab(QWindow *window, int patienceMs)
    : QObject(window), window_(window), patienceMs_(patienceMs)
{
    retry_.setInterval(20);
    connect(&retry_, &QTimer::timeout, this, &KeyboardGrab::attempt);
}

KeyboardGrab::~KeyboardGrab()
{
    if (xcb_connection_t *c = held_ ? qtConnection() : nullptr) {
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        // Ungrab requests have no reply to wait for; unflushed, they could linger in the output
        // buffer.
        xcb_flush(c);
    }
}

void KeyboardGrab::start()
{
    waited_.start();
    attempt();
}

void KeyboardGrab::attempt()
{
    xcb_connection_t *c = qtConnection();
    if (!c) {
        retry_.stop();
        Q_EMIT refused(QStringLiteral("no X11 connection"));
        return;
    }
    const auto window = xcb_window_t(window_->winId());
    const auto reply = xcb::own(
        xcb_grab_keyboard_reply(c,
                                xcb_grab_keyboard(c, true, window, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr));
    // A missing reply counts as a status that is retried, not as a final refusal.
    const uint8_t status = reply ? reply->status : uint8_t(XCB_GRAB_STATUS_NOT_VIEWABLE);
    if (status == XCB_GRAB_STATUS_SUCCESS) {
        retry_.stop();
        held_ = true;
        // The pointer too, so that no click reaches another window; the overlays cover the
        // screens anyway, so a refusal here does not matter.
        const uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                XCB_EVENT_MASK_POINTER_MOTION;
        const auto pointer = xcb::own(xcb_grab_pointer_reply(
            c,
            xcb_grab_pointer(c, true, window, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                             XCB_WINDOW_NONE, XCB_CURSOR_NONE, XCB_CURRENT_TIME),
            nullptr));
        // 0xff matches no case in statusText(), so a missing reply reads "refused".
        if (!pointer || pointer->status != XCB_GRAB_STATUS_SUCCESS)
            qCWarning(lcGrab, "pointer grab: %s",
                      statusText(pointer ? pointer->status : uint8_t(0xff)));
        qCInfo(lcGrab, "keyboard grabbed after %lld ms", waited_.elapsed());
        Q_EMIT grabbed();
        return;
    }
    // Checked after the try, so even a patience of 0 gets one attempt; 5000 ms at 20 ms intervals
    // allows roughly 250.
    if (waited_.elapsed() >= patienceMs_) {
        retry_.stop();
        Q_EMIT refused(QStringLiteral("the keyboard cannot be grabbed: %1")
                           .arg(QString::fromLatin1(statusText(status))));
        return;
    }
    if (!retry_.isActive())
        retry_.start();
}

} // namespace grab
