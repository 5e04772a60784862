// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <memory>
#include <xcb/xcb.h>

// A picture in a sealed memfd that the X server reads where it lies (MIT-SHM 1.2, a read-only
// segment): put on a window, its pixels reach the screen without a copy on this side.
class SharedPicture
{
public:
    // Null where the X server cannot take memory by descriptor. The picture is in 32-bit
    // pixels of the screen's order, rows without padding.
    static std::unique_ptr<SharedPicture> attach(xcb_connection_t *c, int memfd, QSize pixels);
    ~SharedPicture();
    SharedPicture(const SharedPicture &) = delete;
    SharedPicture &operator=(const SharedPicture &) = delete;

    // The whole picture at the window's origin, if the window is of its size and of depth 24
    // or 32.
    void putOn(xcb_window_t window);

private:
    SharedPicture() = default;

    xcb_connection_t *c_ = nullptr;
    uint32_t segment_ = 0;
    QSize pixels_;
};
