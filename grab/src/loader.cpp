// SPDX-License-Identifier: GPL-3.0-or-later
#include "grab/grabber.h"
#include "nullgrabber.h"
#include "portalgrabber.h"
#include "x11grabber.h"

#include <platform/session.h>

namespace grab {

// Decides how the screen is grabbed and builds the grabber for it. An override of x11, portal or
// none wins, whatever its case or outer spaces; other text is passed over and the session type
// decides. makeGrabber() does not return null: where there is nothing to grab, a NullGrabber
// carries the reason.
BackendKind chooseBackend(const QString &override, const QString &sessionType, bool hasDisplay,
                          bool hasWaylandDisplay)
{
    const QString wanted = override.trimmed().toLower();
    if (wanted == QLatin1String("x11"))
        return BackendKind::X11;
    if (wanted == QLatin1String("portal"))
        return BackendKind::Portal;
    if (wanted == QLatin1String("none"))
        return BackendKind::None;

    switch (sessionTypeFrom(sessionType, hasWaylandDisplay, hasDisplay)) {
    case SessionType::Wayland:
        // A Wayland session takes the portal even when an X11 display is there too, as with
        // XWayland.
        return BackendKind::Portal;
    case SessionType::X11:
        return hasDisplay ? BackendKind::X11 : BackendKind::None;
    case SessionType::Other:
        break;
    }
    return BackendKind::None;
}

Picker choosePicker(const QString &override, std::optional<uint> screenshotVersion)
{
    const QString wanted = override.trimmed().toLower();
    if (wanted == QLatin1String("portal"))
        return Picker::Portal;
    if (wanted == QLatin1String("floatcap"))
        return Picker::Floatcap;
    // Only a version known to be below 2 brings up the tool's own picker: 1 gives Floatcap, while
    // 2 or an unknown version gives Portal.
    return screenshotVersion && *screenshotVersion < 2 ? Picker::Floatcap : Picker::Portal;
}

BackendKind chooseBackendFromEnvironment()
{
    return chooseBackend(
        qEnvironmentVariable("FLOATCAP_GRAB_BACKEND"), qEnvironmentVariable("XDG_SESSION_TYPE"),
        !qEnvironmentVariableIsEmpty("DISPLAY"), !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

std::unique_ptr<Grabber> makeGrabber(BackendKind kind)
{
    switch (kind) {
    case BackendKind::X11: {
        QString reason;
        if (auto x11 = X11Grabber::connect(&reason))
            return x11;
        return std::make_unique<NullGrabber>(reason);
    }
    case BackendKind::Portal:
        return std::make_unique<PortalGrabber>();
    case BackendKind::None:
        break;
    }
    return std::make_unique<NullGrabber>(
        QStringLiteral("no screen to grab: neither an X11 display nor a Wayland session"));
}

} // namespace grab
