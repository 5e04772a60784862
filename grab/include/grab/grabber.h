// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace grab {

// A top-level window as the user sees it: its frame in screen pixels, bottom to top.
struct WindowInfo
{
    quint32 id = 0; // the client window (the frame window when there is no manager)
    QRect frame;
    bool operator==(const WindowInfo &) const = default;
};

struct ScreenInfo
{
    QString name;
    QRect rect; // screen pixels
    qreal scale = 1;
    std::optional<double> dotsPerInch;
};

// Everything a capture works from, frozen at one moment. All rectangles are screen
// pixels on the picture of the whole desktop.
struct Snapshot
{
    QImage desktop;
    QList<ScreenInfo> screens;
    QList<WindowInfo> windows; // bottom to top
    // Where the X server still holds the desktop's picture: puts `part` of it on an exposed
    // window of that size, dimmed by `dimAlpha` of black, without a copy on this side.
    std::function<void(quint32 window, const QRect &part, int dimAlpha)> showDimmedOn;
};

struct GrabRequest
{
    // Asks a backend with its own selection user interface to use it.
    bool interactive = false;
};

// One capture source. A request is answered by exactly one of the three signals.
class Grabber : public QObject
{
    Q_OBJECT
public:
    enum Capability {
        DesktopPicture = 0x1, // taken() gives the whole desktop
        WindowList = 0x2,     // ... with its windows
        OwnSelection = 0x4,   // an interactive request lets the user pick on its own
        WindowContent = 0x8,  // windowPicture() can see under covering windows
    };
    Q_DECLARE_FLAGS(Capabilities, Capability)

    using QObject::QObject;
    virtual QString name() const = 0;
    virtual Capabilities capabilities() const = 0;
    virtual void requestGrab(const GrabRequest &request) = 0;
    // A window's own content, when the backend can get it; nothing otherwise.
    virtual std::optional<QImage> windowPicture(const WindowInfo &window);
    // Gets ready for a grab that is to come soon, so that it takes less time then.
    virtual void prepare() {}
    // Whether what prepare() readied still fits the screen (whose size may have changed).
    virtual bool stillPrepared() const { return true; }
    // The capture is over; `pictureUsed` says its picture was written to the capture file or
    // dropped by the user, so that any copy the source made of it may go.
    virtual void finish(bool pictureUsed);
    // The tool is asked to stop: a request the desktop still shows is taken back.
    virtual void abandon();

Q_SIGNALS:
    void taken(const grab::Snapshot &snapshot);
    void failed(const QString &reason);
    void cancelled();
    // The desktop shows a dialog of its own for the request (true), or has answered (false).
    void desktopDialog(bool shown);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Grabber::Capabilities)

// A part of a snapshot's picture as a picture of its own. X leaves the padding byte of
// 24-bit pixels at 0 where Qt takes RGB32 to be 0xffRRGGBB; conversions mind it, painting
// does not, so the copy is made opaque.
QImage cropPicture(const QImage &picture, const QRect &rect);

enum class BackendKind { X11, Portal, None };

// What the environment asks for: FLOATCAP_GRAB_BACKEND (x11, portal, none) first, then
// the session type; XWayland makes a DISPLAY in a Wayland session, which is not X11.
BackendKind chooseBackend(const QString &override, const QString &sessionType, bool hasDisplay,
                          bool hasWaylandDisplay);
BackendKind chooseBackendFromEnvironment();

// Who lets the user pick a region in a Wayland session. The portal's own dialog where
// its Screenshot interface knows the interactive option (version 2 on) or the version
// cannot be read; Floatcap's overlay on the portal's plain picture where it does not.
// FLOATCAP_PORTAL_PICKER (portal, floatcap) overrides: some portals take the option and
// still pick nothing.
enum class Picker { Portal, Floatcap };
Picker choosePicker(const QString &override, std::optional<uint> screenshotVersion);

// The screens, in logical coordinates as Qt gives them, laid on a picture of them all
// (the portal's): their rectangles in the picture's pixels and the picture's scale. One
// screen over the whole picture when the picture is not of that layout.
QList<ScreenInfo> screensOnPicture(QSize picture, const QList<ScreenInfo> &logicalScreens);

// The backend of that kind; the X11 one needs a display connection, and falls back to
// the null backend, which fails every request with the reason, when it has none.
std::unique_ptr<Grabber> makeGrabber(BackendKind kind);

} // namespace grab

Q_DECLARE_METATYPE(grab::Snapshot)
