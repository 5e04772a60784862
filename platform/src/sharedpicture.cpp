// SPDX-License-Identifier: GPL-3.0-or-later
#include <platform/sharedpicture.h>
#include <platform/xcb.h>

#include <fcntl.h>
#include <unistd.h>
#include <xcb/shm.h>

// Shares the pixels behind a memory descriptor with the X server through MIT-SHM, so drawing them
// sends no picture data over the connection. attach() returns the object holding the segment id,
// or null if a check fails; putOn() then draws the whole picture, and the destructor detaches the
// segment. The connection has to outlive the object.
std::unique_ptr<SharedPicture> SharedPicture::attach(xcb_connection_t *c, int memfd, QSize pixels)
{
    if (!c || memfd < 0 || pixels.isEmpty())
        return nullptr;
    const auto version =
        xcb::own(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
    // Attaching by descriptor came with MIT-SHM 1.2, so a server with 1.1 is turned down.
    if (!version || (version->major_version == 1 && version->minor_version < 2))
        return nullptr;
    // The server takes a descriptor of its own over.
    const int forServer = fcntl(memfd, F_DUPFD_CLOEXEC, 0);
    if (forServer < 0)
        return nullptr;
    std::unique_ptr<SharedPicture> picture(new SharedPicture);
    picture->c_ = c;
    picture->pixels_ = pixels;
    picture->segment_ = xcb_generate_id(c);
    // The last argument attaches the segment read-only for the server.
    xcb_shm_attach_fd(c, picture->segment_, forServer, true);
    xcb_flush(c);
    return picture;
}

void SharedPicture::putOn(xcb_window_t window)
{
    xcb::putSharedPart(c_, window, segment_, pixels_, QRect(QPoint(), pixels_));
}

SharedPicture::~SharedPicture()
{
    xcb_shm_detach(c_, segment_);
    xcb_flush(c_);
}
