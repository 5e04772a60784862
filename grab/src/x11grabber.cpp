// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11grabber.h"

#include "grab/windowlist.h"
#include "log.h"

#include <platform/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cstdint>
#include <cstring>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <vector>
#include <xcb/composite.h>
#include <xcb/render.h>
#include <xcb/shm.h>

namespace grab {
namespace {

// Takes the picture of an X screen or of one window and lists the windows on it. The root picture
// goes through a shared memory segment when prepare made one, otherwise through GetImage in bands,
// with a new segment as the last resort. Each route gives a QImage that owns the memory behind it,
// so pixels are not copied again and are freed with the last copy of the image. prepare may run
// ahead of the grab; snapshot then uses up its segment and adds screens and windows. The
// connection must outlive every segment attached through it.
struct PixelLayout
{
    QImage::Format format = QImage::Format_Invalid;
    int bitsPerPixel = 0;
    int scanlinePad = 32;
};

// The result points into the connection's own setup data: it must not be freed and is gone once
// the connection is closed.
const xcb_visualtype_t *visualOf(const xcb_screen_t *screen, xcb_visualid_t id)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == id)
                return v.data;
    }
    return nullptr;
}

PixelLayout layoutFor(xcb_connection_t *c, const xcb_screen_t *screen, uint8_t depth)
{
    PixelLayout layout;
    const xcb_setup_t *setup = xcb_get_setup(c);
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        // The server names the storage of each depth separately from the depth itself: pixels of
        // depth 24 commonly take 32 bits.
        if (f.data->depth == depth) {
            layout.bitsPerPixel = f.data->bits_per_pixel;
            layout.scanlinePad = f.data->scanline_pad;
        }
    }
    // Other byte orders leave the format invalid, although the two sizes above are already filled
    // in.
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return layout;
    // The masks come from the root visual, whatever depth was asked for.
    const xcb_visualtype_t *visual = visualOf(screen, screen->root_visual);
    const uint32_t red = visual ? visual->red_mask : 0;
    // Depth 32 is tested first because it carries alpha, which the red mask does not tell. Then
    // the mask gives the channel order: 0xff0000 has red in the third byte from the bottom, 0xff
    // has it in the lowest, and 0xf800 is red in the top five bits of 16.
    if (layout.bitsPerPixel == 32 && depth == 32)
        layout.format = QImage::Format_ARGB32_Premultiplied;
    else if (layout.bitsPerPixel == 32 && red == 0xff0000)
        layout.format = QImage::Format_RGB32;
    else if (layout.bitsPerPixel == 32 && red == 0xff)
        layout.format = QImage::Format_RGBX8888;
    else if (layout.bitsPerPixel == 16 && red == 0xf800)
        layout.format = QImage::Format_RGB16;
    return layout;
}

int bytesPerLine(const PixelLayout &layout, int width)
{
    // Lines are padded up to a multiple of scanlinePad bits. Five pixels of 16 bits are 80 bits;
    // with a pad of 32 they take 96 bits, so 12 bytes.
    const int bits = width * layout.bitsPerPixel;
    return (bits + layout.scanlinePad - 1) / layout.scanlinePad * layout.scanlinePad / 8;
}

} // namespace

// A System V segment attached by this client and the X server. IPC_RMID frees it with the
// last mapping once both have let go.
struct ShmSegment
{
    xcb_connection_t *connection = nullptr;
    void *memory = nullptr;
    size_t size = 0;
    // Zero means that the server no longer has the segment attached, even though the memory may
    // still be mapped here.
    xcb_shm_seg_t segment = 0;

    ~ShmSegment()
    {
        // The detach is sent over the connection, so the connection has to be open whenever a
        // segment is destroyed.
        detach();
        if (memory)
            shmdt(memory);
    }
    void detach()
    {
        if (segment)
            xcb_shm_detach(connection, segment);
        // Zeroing the id makes a second detach harmless and tells other holders of the segment
        // that the server has let go.
        segment = 0;
    }
};

namespace {

std::unique_ptr<ShmSegment> attachedSegment(xcb_connection_t *c, size_t size)
{
    const auto version =
        xcb::own(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
    if (!version)
        return nullptr;
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0)
        return nullptr;
    void *memory = shmat(id, nullptr, 0);
    // shmat reports failure as -1, not as null. The segment has to be removed by hand then, or it
    // would outlive this process.
    if (memory == reinterpret_cast<void *>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return nullptr;
    }
    auto s = std::make_unique<ShmSegment>();
    s->connection = c;
    s->memory = memory;
    s->size = size;
    s->segment = xcb_generate_id(c);
    // The last argument, read-only, is false because the server writes the picture into the
    // segment. The request is unchecked: if the server refuses it, that shows when getImageInto
    // fails.
    xcb_shm_attach(c, s->segment, uint32_t(id), false);
    // The server has attached it once any reply comes back; then nobody else can.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // Marked for removal while both sides hold it, the segment also goes away if this process
    // crashes.
    shmctl(id, IPC_RMID, nullptr);
    return s;
}

// Waits for the server's reply, so the pixels are complete in the segment when this returns true.
// The segment must be large enough for the whole root window.
bool getImageInto(xcb_connection_t *c, const xcb_screen_t *screen, const ShmSegment &s)
{
    xcb_generic_error_t *error = nullptr;
    const auto reply = xcb::own(xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, screen->root, 0, 0, screen->width_in_pixels, screen->height_in_pixels,
                          ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, s.segment, 0),
        &error));
    std::free(error);
    return reply != nullptr;
}

// The picture lives in the segment for as long as the picture lives, and the server keeps
// the segment attached as long, for the overlay's first frame.
QImage grabThroughShm(xcb_connection_t *c, const xcb_screen_t *screen, const PixelLayout &layout,
                      std::unique_ptr<ShmSegment> segment, ShmSegment **held)
{
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    const int bpl = bytesPerLine(layout, w);
    const size_t size = size_t(bpl) * h;
    // A prepared segment is used only if it is large enough and still attached; otherwise it is
    // replaced. A screen of 1920 by 1080 with 4 bytes a pixel needs 8,294,400 bytes.
    if (!segment || segment->size < size || !segment->segment)
        segment = attachedSegment(c, size);
    if (!segment)
        return {};
    // On failure the unique_ptr still owns the segment, so returning detaches and unmaps it.
    if (!getImageInto(c, screen, *segment))
        return {};
    // From here the image owns the segment. What held receives is a borrowed pointer, valid only
    // as long as some copy of the image lives.
    ShmSegment *owner = segment.release();
    if (held)
        *held = owner;
    return QImage(
        static_cast<uchar *>(owner->memory), w, h, bpl, layout.format,
        [](void *p) { delete static_cast<ShmSegment *>(p); }, owner);
}

// Reads one rectangle of a window or pixmap in a single reply. A null image means that the server
// refused or sent too little.
QImage grabThroughGetImage(xcb_connection_t *c, xcb_drawable_t drawable, QRect rect,
                           const PixelLayout &layout)
{
    xcb_generic_error_t *error = nullptr;
    auto reply = xcb::own(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(rect.x()), int16_t(rect.y()),
                      uint16_t(rect.width()), uint16_t(rect.height()), ~0u),
        &error));
    std::free(error);
    if (!reply)
        return {};
    const int bpl = bytesPerLine(layout, rect.width());
    // The image trusts the line length it is given, so a reply shorter than that would let it read
    // past the end of the buffer.
    if (xcb_get_image_data_length(reply.get()) < bpl * rect.height())
        return {};
    uchar *data = xcb_get_image_data(reply.get());
    // The pixels lie inside the reply, so the whole reply is kept and freed with the image, by
    // free as xcb allocated it.
    xcb_get_image_reply_t *owner = reply.release();
    return QImage(
        data, rect.width(), rect.height(), bpl, layout.format, [](void *p) { std::free(p); },
        owner);
}

// Anonymous memory for a picture, in huge pages where the system gives them on request: a
// 4K screen then takes 16 page faults instead of 8,100, and as few pages to free.
struct PictureMemory
{
    uchar *data = nullptr;
    // The rounded-up size, not the one asked for, because munmap has to cover the whole mapping.
    size_t size = 0;

    ~PictureMemory()
    {
        if (data)
            munmap(data, size);
    }
    bool allocate(size_t bytes)
    {
        constexpr size_t kHuge = size_t(2) << 20;
        // Rounded up to whole huge pages of 2 MiB: 8,294,400 bytes become 4 pages, 8,388,608
        // bytes.
        const size_t wanted = (bytes + kHuge - 1) / kHuge * kHuge;
        // Mapped with room to start on a huge-page boundary, the rest given back.
        void *p = mmap(nullptr, wanted + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                       -1, 0);
        if (p == MAP_FAILED)
            return false;
        auto *base = static_cast<uchar *>(p);
        // The distance to the next boundary. A base 1 MiB past one skips 1 MiB; a base already on
        // one gives 2 MiB, which the outer remainder turns into 0.
        const size_t skip = (kHuge - reinterpret_cast<uintptr_t>(base) % kHuge) % kHuge;
        if (skip)
            munmap(base, skip);
        // The front took skip bytes of the one spare huge page; what is left of it lies behind the
        // wanted part.
        if (kHuge - skip)
            munmap(base + skip + wanted, kHuge - skip);
        data = base + skip;
        size = wanted;
        // Only advice: if the system declines, the memory works the same in ordinary pages, so the
        // result is not looked at.
        madvise(data, size, MADV_HUGEPAGE);
        return true;
    }
};

// The root window through GetImage in bands of about 1 MiB, copied into memory of its own as
// they arrive: the replies' buffers are used again from band to band, so that the picture's
// pages are the only new ones. A few bands are asked for ahead, so that the server works on the
// next meanwhile, but no more: what this client has not read yet, the server holds in buffers of
// its own, and a whole screen of them costs it fresh pages that grow with the screen.
QImage grabRootInBands(xcb_connection_t *c, const xcb_screen_t *screen, const PixelLayout &layout)
{
    constexpr int kBandBytes = 1 << 20;
    constexpr size_t kAhead = 4;
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    const int bpl = bytesPerLine(layout, w);
    auto memory = std::make_unique<PictureMemory>();
    if (w == 0 || h == 0 || !memory->allocate(size_t(bpl) * size_t(h)))
        return {};
    const int rows = std::max(1, kBandBytes / bpl);
    const size_t bands = size_t((h + rows - 1) / rows);
    std::vector<xcb_get_image_cookie_t> cookies(bands);
    size_t asked = 0;
    auto ask = [&](size_t until) {
        for (; asked < std::min(until, bands); ++asked) {
            const int y = int(asked) * rows;
            cookies[asked] =
                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, int16_t(y),
                              uint16_t(w), uint16_t(std::min(rows, h - y)), ~0u);
        }
    };
    ask(kAhead);
    for (size_t i = 0; i < bands; ++i) {
        xcb_generic_error_t *error = nullptr;
        const auto reply = xcb::own(xcb_get_image_reply(c, cookies[i], &error));
        std::free(error);
        const int y = int(i) * rows;
        const size_t bytes = size_t(bpl) * size_t(std::min(rows, h - y));
        if (!reply || size_t(xcb_get_image_data_length(reply.get())) < bytes) {
            for (size_t later = i + 1; later < asked; ++later)
                xcb_discard_reply(c, cookies[later].sequence);
            return {};
        }
        ask(i + 1 + kAhead);
        xcb_flush(c);
        std::memcpy(memory->data + size_t(y) * size_t(bpl), xcb_get_image_data(reply.get()), bytes);
    }
    PictureMemory *owner = memory.release();
    return QImage(
        owner->data, w, h, bpl, layout.format,
        [](void *p) { delete static_cast<PictureMemory *>(p); }, owner);
}

QMargins frameExtents(const QList<quint32> &values)
{
    if (values.size() < 4)
        return {};
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // Values 1, 2, 30, 4 become left 1, top 30, right 2, bottom 4.
    return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
}

// RENDER's picture format of a visual; 0 when the server has no RENDER or no such format.
uint32_t pictFormatOf(xcb_connection_t *c, xcb_visualid_t visual)
{
    // This reply belongs to xcb's cache and must not be freed, unlike the one queried below.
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

// The server copies part of the picture it holds onto the window and darkens it there: the
// window shows the dimmed frozen screen before this process has painted a pixel of it.
void putDimmed(xcb_connection_t *c, xcb_shm_seg_t segment, QSize whole, uint32_t pictFormat,
               xcb_window_t window, const QRect &part, int dimAlpha)
{
    // The picture has to be on the window before the black goes over it. If the server cannot copy
    // it, the window is left as it is, without darkening.
    if (!xcb::putSharedPart(c, window, segment, whole, part))
        return;
    const xcb_render_picture_t picture = xcb_generate_id(c);
    xcb_render_create_picture(c, picture, window, pictFormat, 0, nullptr);
    // Premultiplied: black at this alpha.
    const xcb_render_color_t black{0, 0, 0, uint16_t(dimAlpha * 257)};
    const xcb_rectangle_t all{0, 0, uint16_t(part.width()), uint16_t(part.height())};
    // OVER lays the black on what is there. A dimAlpha of 128 becomes 32896 of 65535, which leaves
    // about half the brightness; 255 becomes 65535, full black.
    xcb_render_fill_rectangles(c, XCB_RENDER_PICT_OP_OVER, picture, black, 1, &all);
    xcb_render_free_picture(c, picture);
    // No reply is awaited, so without the flush the requests could stay in the buffer and the
    // window would show nothing yet.
    xcb_flush(c);
}

} // namespace

QImage grabRootPicture(xcb_connection_t *c, const xcb_screen_t *screen, QString *error,
                       std::unique_ptr<ShmSegment> prepared, ShmSegment **held)
{
    // Cleared first, so held is non-null afterwards only if the picture lies in a segment.
    if (held)
        *held = nullptr;
    const PixelLayout layout = layoutFor(c, screen, screen->root_depth);
    if (layout.format == QImage::Format_Invalid) {
        *error = QStringLiteral("the X server's pixel format (depth %1) is not supported")
                     .arg(screen->root_depth);
        return {};
    }
    // A segment made now costs a page fault per page in this process and in the X server,
    // and its freeing at the end: GetImage, which streams the picture through the socket while
    // the server copies it, is faster then. Only a segment prepared ahead is faster still.
    const bool ahead = prepared != nullptr;
    QImage picture;
    if (ahead)
        picture = grabThroughShm(c, screen, layout, std::move(prepared), held);
    // Also reached when the prepared segment failed, so a failed preparation costs time but not
    // the picture.
    if (picture.isNull())
        picture = grabRootInBands(c, screen, layout);
    // Not tried after a prepared segment, because shared memory has already failed in that case.
    if (picture.isNull() && !ahead)
        picture = grabThroughShm(c, screen, layout, nullptr, held);
    // The error is written only once every route has failed; a failed first attempt leaves no
    // message.
    if (picture.isNull())
        *error = QStringLiteral("the X server refused to give the screen's picture");
    return picture;
}

QList<WindowInfo> listWindows(xcb_connection_t *c, xcb_window_t root)
{
    const bool managed = xcb::hasWindowManager(c, root);
    QList<quint32> ids;
    if (managed) {
        // The window manager keeps this list bottom to top, as capturableWindows expects. If it
        // cannot be read, no windows are listed.
        ids = xcb::cardinals(c, root, xcb::existingAtom(c, "_NET_CLIENT_LIST_STACKING"),
                             XCB_ATOM_WINDOW)
                  .value_or(QList<quint32>{});
    } else {
        // Without a window manager the root's children are the windows, and X also returns them
        // from bottom to top.
        const auto tree = xcb::own(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            // Copied because the ids lie inside the reply, which is freed at the end of this
            // block.
            ids = QList<quint32>(children, children + xcb_query_tree_children_length(tree.get()));
        }
    }

    // Ask for everything at once, then collect: one round trip instead of one per window.
    const xcb_atom_t desktopAtom = xcb::existingAtom(c, "_NET_WM_DESKTOP");
    const xcb_atom_t extentsAtom = xcb::existingAtom(c, "_NET_FRAME_EXTENTS");
    // The requests under way for one window. The two properties are asked for only when there is a
    // window manager.
    struct Cookies
    {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t origin;
        xcb_get_property_cookie_t desktop, extents;
    };
    QList<Cookies> cookies;
    cookies.reserve(ids.size());
    for (quint32 id : ids) {
        Cookies k{};
        k.attributes = xcb_get_window_attributes(c, id);
        k.geometry = xcb_get_geometry(c, id);
        // The geometry's position is relative to the parent, which may be the window manager's
        // frame, so the window's own corner is translated into root coordinates.
        k.origin = xcb_translate_coordinates(c, id, root, 0, 0);
        if (managed) {
            // The length counts units of 32 bits: one value for the desktop, four for the extents.
            k.desktop = xcb_get_property(c, false, id, desktopAtom, XCB_ATOM_CARDINAL, 0, 1);
            k.extents = xcb_get_property(c, false, id, extentsAtom, XCB_ATOM_CARDINAL, 0, 4);
        }
        cookies.append(k);
    }

    QList<WindowCandidate> candidates;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const Cookies &k = cookies[i];
        // The replies are fetched in the order of the requests, and all of a window's are taken
        // before any is judged, so that none stays queued when the window is skipped.
        const auto attributes = xcb::own(xcb_get_window_attributes_reply(c, k.attributes, nullptr));
        const auto geometry = xcb::own(xcb_get_geometry_reply(c, k.geometry, nullptr));
        const auto origin = xcb::own(xcb_translate_coordinates_reply(c, k.origin, nullptr));
        xcb::Reply<xcb_get_property_reply_t> desktop, extents;
        if (managed) {
            desktop = xcb::own(xcb_get_property_reply(c, k.desktop, nullptr));
            extents = xcb::own(xcb_get_property_reply(c, k.extents, nullptr));
        }
        // A window may close between the listing and these requests; it is then left out and the
        // others are kept.
        if (!attributes || !geometry || !origin)
            continue;
        WindowCandidate w;
        w.id = ids[i];
        // Viewable means that the window and all its ancestors are mapped; a window that is mapped
        // inside an unmapped one is not.
        w.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        w.overrideRedirect = attributes->override_redirect;
        // The border belongs to what the user sees of an unmanaged window.
        const int border = managed ? 0 : geometry->border_width;
        // The translated corner lies inside the border. With a border of 2, a window of 100 by 50
        // at 10,10 becomes 104 by 54 at 8,8.
        w.rect = QRect(origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                       geometry->height + 2 * border);
        // A missing property, or one of another type or width, gives an empty list. The value's
        // length is in bytes, hence the division by 4.
        auto values = [](const xcb::Reply<xcb_get_property_reply_t> &r) {
            if (!r || r->format != 32 || r->type != XCB_ATOM_CARDINAL)
                return QList<quint32>{};
            const auto *p = static_cast<const quint32 *>(xcb_get_property_value(r.get()));
            return QList<quint32>(p, p + xcb_get_property_value_length(r.get()) / 4);
        };
        // An absent value leaves the desktop unset, which capturableWindows takes as being on the
        // current one.
        if (const QList<quint32> d = values(desktop); !d.isEmpty())
            w.desktop = d.first();
        w.frameExtents = frameExtents(values(extents));
        candidates.append(w);
    }

    std::optional<quint32> current;
    if (managed) {
        const auto desk = xcb::cardinals(c, root, xcb::existingAtom(c, "_NET_CURRENT_DESKTOP"),
                                         XCB_ATOM_CARDINAL);
        if (desk && !desk->isEmpty())
            current = desk->first();
    }
    return capturableWindows(candidates, managed, current);
}

std::optional<QImage> compositedPicture(xcb_connection_t *c, xcb_window_t root,
                                        const WindowInfo &window)
{
    // The compositor keeps the top-level frame off screen, not the client inside it.
    xcb_window_t toplevel = window.id;
    // Climbs from the client to the ancestor right below the root, one round trip a step. A window
    // that vanishes on the way ends the attempt.
    for (;;) {
        const auto tree = xcb::own(xcb_query_tree_reply(c, xcb_query_tree(c, toplevel), nullptr));
        if (!tree)
            return std::nullopt;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            break;
        toplevel = tree->parent;
    }
    const auto geometry =
        xcb::own(xcb_get_geometry_reply(c, xcb_get_geometry(c, toplevel), nullptr));
    const auto attributes = xcb::own(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, toplevel), nullptr));
    const auto version = xcb::own(
        xcb_composite_query_version_reply(c, xcb_composite_query_version(c, 0, 4), nullptr));
    // Naming a window's pixmap needs version 0.2 of the Composite extension or later.
    if (!geometry || !attributes || !version ||
        (version->major_version == 0 && version->minor_version < 2))
        return std::nullopt;

    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    // Checked, so that a refusal is known here, for instance when the window is not redirected off
    // screen, and not only when the pixmap is read.
    xcb_generic_error_t *error =
        xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, toplevel, pixmap));
    if (error) {
        std::free(error);
        return std::nullopt;
    }
    // The pixmap includes the border; its origin is the border's outer corner.
    const int border = geometry->border_width;
    const QRect outer(geometry->x, geometry->y, geometry->width + 2 * border,
                      geometry->height + 2 * border);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Finds the screen this root belongs to, as a display can have several; the first one stands
    // in if none matches.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
        if (it.data->root == root)
            screen = it.data;
    PixelLayout layout = layoutFor(c, screen, geometry->depth);
    if (geometry->depth == 24 && layout.bitsPerPixel == 32)
        layout.format = QImage::Format_RGB32;
    QImage picture;
    if (layout.format != QImage::Format_Invalid)
        picture = grabThroughGetImage(c, pixmap, QRect(QPoint(0, 0), outer.size()), layout);
    // Freed before the result is tested, so a failed read does not leave the pixmap in the server.
    xcb_free_pixmap(c, pixmap);
    if (picture.isNull())
        return std::nullopt;
    // Brings the frame from root coordinates into the pixmap's: with the outer corner at 100,50, a
    // frame at 110,60 starts at 10,10.
    const QRect wanted = window.frame.translated(-outer.topLeft()).intersected(picture.rect());
    // If part of the frame lies outside the pixmap, because the window has moved or shrunk since
    // it was listed, there is no picture rather than a cut one.
    if (wanted.size() != window.frame.size())
        return std::nullopt;
    return cropPicture(picture, wanted);
}

std::unique_ptr<X11Grabber> X11Grabber::connect(QString *reason)
{
    auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // In a Qt program on X11 Qt's connection is borrowed, and owned is false so that it is not
    // closed here. Otherwise the grabber opens one of its own.
    if (auto *x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        return std::unique_ptr<X11Grabber>(
            new X11Grabber(x11->connection(), false, xcb::displayScreenNumber()));
    }
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns an object even on failure, and that has to be released as well.
        xcb_disconnect(c);
        *reason =
            QStringLiteral("cannot open the X display \"%1\"").arg(qEnvironmentVariable("DISPLAY"));
        return nullptr;
    }
    return std::unique_ptr<X11Grabber>(new X11Grabber(c, true, screenNumber));
}

X11Grabber::X11Grabber(xcb_connection_t *c, bool owned, int screenNumber)
    : connection_(c), owned_(owned), screenNumber_(screenNumber),
      screen_(xcb::screenOfNumber(c, screenNumber)),
      compositor_(xcb::hasCompositor(c, screenNumber))
{}

X11Grabber::~X11Grabber()
{
    // The segment goes first, since its destructor sends a detach over the connection closed
    // below.
    prepared_.reset();
    if (owned_)
        xcb_disconnect(connection_);
}

// Optional work ahead of the grab. Where it stops early, prepared_ stays as it was, and without a
// segment snapshot goes through GetImage.
void X11Grabber::prepare()
{
    if (!screen_)
        return;
    QElapsedTimer timer;
    timer.start();
    const PixelLayout layout = layoutFor(connection_, screen_, screen_->root_depth);
    if (layout.format == QImage::Format_Invalid)
        return;
    const size_t size =
        size_t(bytesPerLine(layout, screen_->width_in_pixels)) * screen_->height_in_pixels;
    prepared_ = attachedSegment(connection_, size);
    if (!prepared_)
        return;
    // If this is 0, the grab still uses the segment, but snapshot does not offer showDimmedOn.
    rootPictFormat_ = pictFormatOf(connection_, screen_->root_visual);
    // Both sides touch every page now rather than at the grab.
    std::memset(prepared_->memory, 0, size);
    // A trial run whose picture and result are ignored: it makes the server touch the pages, and
    // the real grab overwrites them.
    getImageInto(connection_, screen_, *prepared_);
    qCInfo(lcGrab, "grab prepared in %.1f ms", timer.nsecsElapsed() / 1e6);
}

bool X11Grabber::stillPrepared() const
{
    // The connection's screen sizes are those of its start.
    const auto root = xcb::own(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, screen_->root), nullptr));
    // screen_ still holds the old size after a resize, so the live root is compared with it. No
    // reply counts as not prepared.
    return root && root->width == screen_->width_in_pixels &&
           root->height == screen_->height_in_pixels;
}

Grabber::Capabilities X11Grabber::capabilities() const
{
    Capabilities caps = DesktopPicture | WindowList;
    if (compositor_)
        caps |= WindowContent;
    return caps;
}

Snapshot X11Grabber::snapshot(QString *error) const
{
    Snapshot shot;
    if (!screen_) {
        *error = QStringLiteral("the X display has no screen %1").arg(screenNumber_);
        return shot;
    }
    QElapsedTimer timer;
    timer.start();
    ShmSegment *held = nullptr;
    // The segment is moved out, so a later snapshot does without it unless prepare runs again.
    shot.desktop = grabRootPicture(connection_, screen_, error, std::move(prepared_), &held);
    if (shot.desktop.isNull())
        return shot;
    if (held && rootPictFormat_ && screen_->root_depth == 24) {
        // Once: the server lets the segment go after that first frame, rather than when this
        // tool ends, just as the snap it made opens. The picture, kept with the function,
        // keeps the segment.
        shot.showDimmedOn = [c = connection_, held, picture = shot.desktop,
                             format = rootPictFormat_](quint32 window, const QRect &part,
                                                       int dimAlpha) {
            // The detach below zeroes the id, so a second call returns here without drawing.
            if (!held->segment)
                return;
            putDimmed(c, held->segment, picture.size(), format, window, part, dimAlpha);
            // The server works through requests in order, so the copy is done before it lets go of
            // the segment.
            held->detach();
            xcb_flush(c);
        };
    } else if (held) {
        // Nobody will draw from the segment, so only the server's hold ends; the picture keeps its
        // own mapping.
        held->detach();
    }
    qCInfo(lcGrab, "grabbed %dx%d in %.1f ms", shot.desktop.width(), shot.desktop.height(),
           timer.nsecsElapsed() / 1e6);

    const QRect root(0, 0, screen_->width_in_pixels, screen_->height_in_pixels);
    // Qt's screens are used only when the connection is Qt's own.
    if (!owned_) {
        for (const QScreen *s : QGuiApplication::screens()) {
            // Qt keeps a screen's origin in device pixels and divides only its size.
            const QRect geometry = s->geometry();
            const QRect pixels(geometry.topLeft(),
                               (QSizeF(geometry.size()) * s->devicePixelRatio()).toSize());
            // Each screen is cut to the root, so no listed screen reaches outside the picture.
            if (pixels.intersects(root))
                shot.screens.append(ScreenInfo{s->name(), pixels.intersected(root),
                                               s->devicePixelRatio(), s->physicalDotsPerInch()});
        }
    }
    if (shot.screens.isEmpty()) {
        ScreenInfo whole{QString(), root, 1, std::nullopt};
        // Some servers report a width of 0 mm, which would divide by zero. 1920 pixels over 508 mm
        // give 96 dots per inch.
        if (screen_->width_in_millimeters > 0)
            whole.dotsPerInch = screen_->width_in_pixels * 25.4 / screen_->width_in_millimeters;
        shot.screens.append(whole);
    }
    // Listed after the picture is taken, so these round trips do not delay it; a window may have
    // changed in between.
    shot.windows = listWindows(connection_, screen_->root);
    return shot;
}

void X11Grabber::requestGrab(const GrabRequest &)
{
    // The picture is taken now; the answer comes from the event loop, as from any backend.
    QString error;
    Snapshot shot = snapshot(&error);
    // The timer belongs to this object, so nothing is emitted if the grabber is destroyed first.
    // The error is copied along because it is a local variable here.
    QTimer::singleShot(0, this, [this, shot = std::move(shot), error] {
        if (shot.desktop.isNull())
            Q_EMIT failed(error);
        else
            Q_EMIT taken(shot);
    });
}

std::optional<QImage> X11Grabber::windowPicture(const WindowInfo &window)
{
    // Without a compositor no window is kept off screen, so there is no content to fetch beyond
    // what the screen shows.
    if (!compositor_ || !screen_)
        return std::nullopt;
    return compositedPicture(connection_, screen_->root, window);
}

} // namespace grab
