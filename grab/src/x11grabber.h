// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grab/grabber.h"

#include <memory>
#include <xcb/xcb.h>

namespace grab {

// The root window's picture in screen pixels: into the shared-memory segment (XShm) prepared
// ahead when there is one, else through GetImage, else through a new segment. A null image
// with a reason when the server refuses.
// `held`, when asked, tells the segment that the server still holds the picture in, owned by
// the picture, or null.
struct ShmSegment;
QImage grabRootPicture(xcb_connection_t *c, const xcb_screen_t *screen, QString *error,
                       std::unique_ptr<ShmSegment> prepared = {}, ShmSegment **held = nullptr);

// The windows that window mode offers, bottom to top.
QList<WindowInfo> listWindows(xcb_connection_t *c, xcb_window_t root);

// The window's own content from the compositor's off-screen copy of its frame.
std::optional<QImage> compositedPicture(xcb_connection_t *c, xcb_window_t root,
                                        const WindowInfo &window);

class X11Grabber : public Grabber
{
    Q_OBJECT
public:
    // Uses Qt's connection when the application runs on xcb, else opens its own.
    static std::unique_ptr<X11Grabber> connect(QString *reason);
    ~X11Grabber() override;

    QString name() const override { return QStringLiteral("x11"); }
    Capabilities capabilities() const override;
    void requestGrab(const GrabRequest &request) override;
    std::optional<QImage> windowPicture(const WindowInfo &window) override;
    // A shared-memory segment of the screen's size, its pages already faulted in by both
    // this process and the X server: a fresh one costs a fault per page at the grab.
    void prepare() override;
    bool stillPrepared() const override;

private:
    X11Grabber(xcb_connection_t *c, bool owned, int screenNumber);
    Snapshot snapshot(QString *error) const;

    xcb_connection_t *connection_;
    bool owned_;
    int screenNumber_;
    xcb_screen_t *screen_;
    bool compositor_;
    mutable std::unique_ptr<ShmSegment> prepared_;
    uint32_t rootPictFormat_ = 0; // RENDER's format of the root's visual, 0 without RENDER
};

} // namespace grab
