// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/session.h"

#include <QStringList>

// Tells the session type from environment values: a declared "wayland" or "x11" wins, otherwise
// the displays decide, Wayland first because both may be set. So "tty" with both displays gives
// Wayland. The functions below read the environment anew on each call.
SessionType sessionTypeFrom(const QString &xdgSessionType, bool hasWaylandDisplay, bool hasDisplay)
{
    const QString type = xdgSessionType.trimmed().toLower();
    if (type == QLatin1String("wayland"))
        return SessionType::Wayland;
    if (type == QLatin1String("x11"))
        return SessionType::X11;
    // Unset, or tty and the like (ssh -X, a plain terminal): go by the displays there are.
    if (hasWaylandDisplay)
        return SessionType::Wayland;
    if (hasDisplay)
        return SessionType::X11;
    return SessionType::Other;
}

SessionType currentSessionType()
{
    return sessionTypeFrom(qEnvironmentVariable("XDG_SESSION_TYPE"),
                           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
                           !qEnvironmentVariableIsEmpty("DISPLAY"));
}

bool isWaylandSession()
{
    return currentSessionType() == SessionType::Wayland;
}

bool isGnomeSession()
{
    // The variable is a colon-separated list: "ubuntu:GNOME" matches, but "GNOME-Classic" alone
    // does not, as whole entries are compared.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP")
        .split(QLatin1Char(':'))
        .contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
}
