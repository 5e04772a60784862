// SPDX-License-Identifier: GPL-3.0-or-later
#include "dimmedframe.h"

#include <platform/xcb.h>

#include <xcb/render.h>

namespace grab {

// Darkens a window through the X server's RENDER extension, so that no pixels travel to the
// client: the format found here for the window's visual is what dimWindow needs to draw on it.
uint32_t pictFormatOf(xcb_connection_t *c, xcb_visualid_t visual)
{
    // This reply belongs to xcb's cache and must not be freed, unlike the formats reply below.
    const xcb_query_extension_reply_t *render = xcb_get_extension_data(c, &xcb_render_id);
    if (!render || !render->present)
        return 0;
    const auto formats =
        xcb::own(xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr));
    if (!formats)
        return 0;
    for (auto screen = xcb_render_query_pict_formats_screens_iterator(formats.get()); screen.rem;
         xcb_render_pictscreen_next(&screen))
        for (auto depth = xcb_render_pictscreen_depths_iterator(screen.data); depth.rem;
             xcb_render_pictdepth_next(&depth))
            for (auto v = xcb_render_pictdepth_visuals_iterator(depth.data); v.rem;
                 xcb_render_pictvisual_next(&v))
                if (v.data->visual == visual)
                    return v.data->format;
    return 0;
}

// A dimAlpha of 0 to 255 times 257 spans the 16-bit channel exactly: 255 gives 65535.
void dimWindow(xcb_connection_t *c, xcb_window_t window, uint32_t pictFormat, QSize size,
               int dimAlpha)
{
    const xcb_render_picture_t picture = xcb_generate_id(c);
    xcb_render_create_picture(c, picture, window, pictFormat, 0, nullptr);
    // Premultiplied: black at this alpha.
    const xcb_render_color_t black{0, 0, 0, uint16_t(dimAlpha * 257)};
    const xcb_rectangle_t all{0, 0, uint16_t(size.width()), uint16_t(size.height())};
    // OVER keeps the uncovered share of what is there, so a second call darkens further.
    xcb_render_fill_rectangles(c, XCB_RENDER_PICT_OP_OVER, picture, black, 1, &all);
    xcb_render_free_picture(c, picture);
    xcb_flush(c);
}

} // namespace grab
