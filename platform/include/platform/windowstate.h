// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayList>
#include <QPoint>

#include <cstdint>
#include <optional>

class QRect;
class QWindow;
struct xcb_connection_t;

// Window-manager state of a top-level X11 window (EWMH). A window that is not mapped yet
// takes its state from properties; once mapped, the window manager owns them and changes
// go to it as client messages on the root window.
namespace windowstate {

struct X11Window
{
    xcb_connection_t *connection = nullptr;
    uint32_t root = 0;
    uint32_t window = 0;
    bool isValid() const { return connection && root && window; }
};

// The native window of a Qt window on the X11 platform; invalid elsewhere. Creates the
// native window when it does not exist yet.
X11Window x11Window(QWindow *window);

struct InitialState
{
    bool above = false;
    bool skipTaskbar = false;
    bool skipPager = false;
    bool allDesktops = false;
};
// Before mapping: _NET_WM_STATE (merged with what is there) and _NET_WM_DESKTOP.
void setInitialState(const X11Window &w, const InitialState &state);

// After mapping: ask the window manager to add or remove a state.
void requestAbove(const X11Window &w, bool above);
void requestSkipTaskbarAndPager(const X11Window &w);
// On every virtual desktop (0xFFFFFFFF), or back on the current one.
void requestAllDesktops(const X11Window &w, bool all);
// Focus and raise the window as a pager or task bar asks for it: the user asked for it
// through another program (a hot key of the desktop's), which the window manager's focus
// stealing prevention would otherwise weigh against the window the user last typed into.
void requestActivation(const X11Window &w);

// Clicks reach the window only inside `rect` (native pixels, from the window's top-left);
// elsewhere they go to whatever lies below. The window's look is not clipped.
void setInputShape(const X11Window &w, const QRect &rect);

// The window shows only inside `rect` (native pixels, from its top-left); an empty rectangle
// shows it whole again.
void setBoundingShape(const X11Window &w, const QRect &rect);

// The atoms of the window's _NET_WM_STATE, by name.
QByteArrayList netWmState(const X11Window &w);

// Whether a compositing manager runs on the screen of this root (_NET_WM_CM_Sn has an owner).
bool compositingManagerRunning(xcb_connection_t *connection, uint32_t root);
// The same for the screen Qt runs on; false off X11.
bool compositingManagerRunning();

// Whether the primary pointer button is down now, asked of the X server: while the window
// manager moves a window, the release goes to it, not to the window. False off X11.
bool primaryButtonHeld();
// Where the pointer is on the root window, in the X server's pixels; nothing off X11.
std::optional<QPoint> pointerInPixels();

// Whether the window lies wholly under those of `others` that are shown and stacked above it,
// as the X server stacks the top-level windows that hold them (a window manager's frames).
bool coveredBy(const X11Window &w, const QList<uint32_t> &others);

} // namespace windowstate
