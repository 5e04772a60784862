// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The kind of desktop session Floatcap runs in. XWayland gives a Wayland session an X
// display too, so a DISPLAY alone does not make an X11 session.
enum class SessionType { X11, Wayland, Other };

// XDG_SESSION_TYPE decides when it says wayland or x11; otherwise a Wayland display wins
// over an X display.
SessionType sessionTypeFrom(const QString &xdgSessionType, bool hasWaylandDisplay, bool hasDisplay);
SessionType currentSessionType();
bool isWaylandSession();
// Whether the desktop is GNOME (or one built on it): XDG_CURRENT_DESKTOP names it.
bool isGnomeSession();
