// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowstate.h"

#include "platform/xcb.h"

#include <QList>
#include <QRect>
#include <QRegion>
#include <QWindow>

#include <cstring>
#include <xcb/shape.h>

namespace windowstate {

namespace {

// Sets, requests and reads the state of X11 windows over XCB, and tells what covers a window,
// where the pointer is and whether a compositing manager runs. x11Window() gathers the connection,
// window and root that most other functions take. State changes go two ways: setInitialState()
// writes the properties itself, while the request functions send a client message to the root, for
// the window manager to act on. The functions that change something flush before they return, so
// that nothing waits in the output buffer.
constexpr uint32_t kStateRemove = 0;
constexpr uint32_t kStateAdd = 1;
constexpr uint32_t kSourceApplication = 1;
// Window managers may hold back an activation that an application asks for, but tend to follow one
// from a pager; requestActivation() therefore uses this source.
constexpr uint32_t kSourcePager = 2;
constexpr uint32_t kAllDesktops = 0xFFFFFFFF;

using xcb::atom;
using xcb::own;

// The name in the reply has no terminating zero, so its length is passed along. Empty when the
// server does not know the atom.
QByteArray atomName(xcb_connection_t *c, xcb_atom_t a)
{
    const auto r = own(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr));
    if (!r)
        return {};
    return QByteArray(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
}

QList<xcb_atom_t> stateAtoms(const X11Window &w)
{
    const xcb_atom_t property = atom(w.connection, "_NET_WM_STATE");
    const auto r = own(xcb_get_property_reply(
        w.connection, xcb_get_property(w.connection, 0, w.window, property, XCB_ATOM_ATOM, 0, 1024),
        nullptr));
    QList<xcb_atom_t> atoms;
    // A window without the property gives a reply of format 0, which ends here as an empty list.
    if (!r || r->format != 32 || r->type != XCB_ATOM_ATOM)
        return atoms;
    const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(r.get()));
    // The length is in bytes: 12 bytes are 3 atoms.
    const int count = xcb_get_property_value_length(r.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i)
        atoms << values[i];
    return atoms;
}

// Client messages are padded to the full 32 bytes of an X event.
void sendToRoot(const X11Window &w, xcb_atom_t type, std::initializer_list<uint32_t> data)
{
    union {
        xcb_client_message_event_t message;
        char bytes[32];
    } event;
    std::memset(&event, 0, sizeof(event));
    event.message.response_type = XCB_CLIENT_MESSAGE;
    event.message.format = 32;
    event.message.window = w.window;
    event.message.type = type;
    // The message has room for five values, so `data` must not hold more; those not given stay 0
    // from the memset.
    int i = 0;
    for (uint32_t value : data)
        event.message.data.data32[i++] = value;
    // The window manager listens on the root with these two masks, which is how the message
    // reaches it.
    xcb_send_event(w.connection, 0, w.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   event.bytes);
    xcb_flush(w.connection);
}

// One message can change two states; `second` is XCB_ATOM_NONE when there is only one.
void requestStates(const X11Window &w, bool add, xcb_atom_t first, xcb_atom_t second)
{
    sendToRoot(w, atom(w.connection, "_NET_WM_STATE"),
               {add ? kStateAdd : kStateRemove, first, second, kSourceApplication});
}

// Counts the screens in the order of the connection setup, so the root of the second screen gives
// 1. A root that is not found gives 0.
int screenNumberOfRoot(xcb_connection_t *c, uint32_t root)
{
    int number = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem;
         xcb_screen_next(&it), ++number)
        if (it.data->root == root)
            return number;
    return 0;
}

} // namespace

X11Window x11Window(QWindow *window)
{
    xcb_connection_t *c = xcb::qtConnection();
    if (!c || !window)
        return {};
    X11Window w;
    w.connection = c;
    // winId() makes the native window if there is none yet.
    w.window = uint32_t(window->winId());
    // With one X screen, as nearly always, every window's root is its root: no round trip.
    const xcb_setup_t *setup = xcb_get_setup(c);
    if (xcb_setup_roots_length(setup) == 1) {
        w.root = xcb_setup_roots_iterator(setup).data->root;
        return w;
    }
    // With several screens only the server knows which root the window is under. If it does not
    // answer, the root keeps its default.
    const auto geometry = own(
        xcb_get_geometry_reply(w.connection, xcb_get_geometry(w.connection, w.window), nullptr));
    if (geometry)
        w.root = geometry->root;
    return w;
}

void setInitialState(const X11Window &w, const InitialState &state)
{
    if (!w.isValid())
        return;
    // The property is replaced as a whole below, so the atoms already there are read first and
    // kept.
    QList<xcb_atom_t> atoms = stateAtoms(w);
    // Adds an atom once or removes it, and leaves the others alone. From MODAL and ABOVE, with
    // only skipTaskbar wanted, the list becomes MODAL and SKIP_TASKBAR.
    auto include = [&](bool wanted, const char *name) {
        const xcb_atom_t a = atom(w.connection, name);
        if (wanted && !atoms.contains(a))
            atoms << a;
        if (!wanted)
            atoms.removeAll(a);
    };
    include(state.above, "_NET_WM_STATE_ABOVE");
    include(state.skipTaskbar, "_NET_WM_STATE_SKIP_TASKBAR");
    include(state.skipPager, "_NET_WM_STATE_SKIP_PAGER");
    xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.window,
                        atom(w.connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.constData());
    const xcb_atom_t desktop = atom(w.connection, "_NET_WM_DESKTOP");
    // Without the property the window manager chooses the desktop itself.
    if (state.allDesktops)
        xcb_change_property(w.connection, XCB_PROP_MODE_REPLACE, w.window, desktop,
                            XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
    else
        xcb_delete_property(w.connection, w.window, desktop);
    xcb_flush(w.connection);
}

void requestAbove(const X11Window &w, bool above)
{
    if (w.isValid())
        requestStates(w, above, atom(w.connection, "_NET_WM_STATE_ABOVE"), XCB_ATOM_NONE);
}

void requestSkipTaskbarAndPager(const X11Window &w)
{
    if (w.isValid())
        requestStates(w, true, atom(w.connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                      atom(w.connection, "_NET_WM_STATE_SKIP_PAGER"));
}

void requestAllDesktops(const X11Window &w, bool all)
{
    if (!w.isValid())
        return;
    // A window leaves "all desktops" by being sent to one of them: the current one, or desktop 0
    // when that cannot be read.
    uint32_t desktop = kAllDesktops;
    if (!all) {
        const xcb_atom_t current = atom(w.connection, "_NET_CURRENT_DESKTOP");
        const auto r = own(xcb_get_property_reply(
            w.connection,
            xcb_get_property(w.connection, 0, w.root, current, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        // The value is read only if the reply holds its full 4 bytes; a missing property has
        // length 0.
        desktop = r && xcb_get_property_value_length(r.get()) == 4
                      ? *static_cast<const uint32_t *>(xcb_get_property_value(r.get()))
                      : 0;
    }
    sendToRoot(w, atom(w.connection, "_NET_WM_DESKTOP"), {desktop, kSourceApplication});
}

void requestActivation(const X11Window &w)
{
    if (w.isValid())
        sendToRoot(w, atom(w.connection, "_NET_ACTIVE_WINDOW"),
                   {kSourcePager, XCB_CURRENT_TIME, XCB_WINDOW_NONE});
}

// Pointer input outside `rect`, given in the window's own pixels, goes to what lies below. An
// empty rectangle leaves the window no input at all. The protocol has 16-bit fields, so the values
// must fit those.
void setInputShape(const X11Window &w, const QRect &rect)
{
    if (!w.isValid())
        return;
    const xcb_rectangle_t shape{int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                                uint16_t(rect.height())};
    xcb_shape_rectangles(w.connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                         XCB_CLIP_ORDERING_UNSORTED, w.window, 0, 0, 1, &shape);
    xcb_flush(w.connection);
}

void setBoundingShape(const X11Window &w, const QRect &rect)
{
    if (!w.isValid())
        return;
    // Unlike in setInputShape(), an empty rectangle takes the shape away, and the window is whole
    // again.
    if (rect.isEmpty()) {
        xcb_shape_mask(w.connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, w.window, 0, 0,
                       XCB_NONE);
    } else {
        const xcb_rectangle_t shape{int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                                    uint16_t(rect.height())};
        xcb_shape_rectangles(w.connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                             XCB_CLIP_ORDERING_UNSORTED, w.window, 0, 0, 1, &shape);
    }
    xcb_flush(w.connection);
}

QByteArrayList netWmState(const X11Window &w)
{
    QByteArrayList names;
    if (!w.isValid())
        return names;
    for (xcb_atom_t a : stateAtoms(w))
        names << atomName(w.connection, a);
    return names;
}

// A compositing manager is looked up by screen number, so the root is turned into one first.
bool compositingManagerRunning(xcb_connection_t *connection, uint32_t root)
{
    return xcb::hasCompositor(connection, screenNumberOfRoot(connection, root));
}

bool primaryButtonHeld()
{
    xcb_connection_t *c = xcb::qtConnection();
    if (!c)
        return false;
    // Any root will do, since the button mask is the same whichever is asked.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto pointer =
        own(xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr));
    return pointer && (pointer->mask & XCB_BUTTON_MASK_1);
}

std::optional<QPoint> pointerInPixels()
{
    xcb_connection_t *c = xcb::qtConnection();
    if (!c)
        return std::nullopt;
    const xcb_screen_t *screen = xcb::screenOfNumber(c, xcb::displayScreenNumber());
    if (!screen)
        return std::nullopt;
    const auto pointer =
        own(xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr));
    // With the pointer on another screen, the coordinates would belong to that screen's root.
    if (!pointer || !pointer->same_screen)
        return std::nullopt;
    return QPoint(pointer->root_x, pointer->root_y);
}

bool compositingManagerRunning()
{
    // Qt runs on the screen that DISPLAY names.
    xcb_connection_t *c = xcb::qtConnection();
    const int screen = xcb::displayScreenNumber();
    // The screen is checked first, so hasCompositor() is asked only about one that exists.
    return c && xcb::screenOfNumber(c, screen) && xcb::hasCompositor(c, screen);
}

namespace {

// The children of the root that hold each window: the window itself, or a window manager's
// frame round it. XCB_WINDOW_NONE where a window is gone.
QList<xcb_window_t> topLevelsOf(xcb_connection_t *c, xcb_window_t root, QList<xcb_window_t> windows)
{
    // `windows` is a copy that climbs towards the root, while `tops` keeps each result at its
    // window's index. A window still below the top after 8 levels stays XCB_WINDOW_NONE.
    QList<xcb_window_t> tops(windows.size(), XCB_WINDOW_NONE);
    // One level up for every window at a time, the requests sent together.
    for (int depth = 0; depth < 8; ++depth) {
        QList<xcb_query_tree_cookie_t> cookies;
        // Windows already settled are asked about again, so that cookies[i] belongs to windows[i].
        for (const xcb_window_t window : std::as_const(windows))
            cookies.append(xcb_query_tree(c, window));
        bool climbing = false;
        for (qsizetype i = 0; i < windows.size(); ++i) {
            // Taken before the test below, so that no reply is left waiting in the connection.
            const auto tree = xcb::own(xcb_query_tree_reply(c, cookies[i], nullptr));
            if (tops[i] != XCB_WINDOW_NONE || windows[i] == XCB_WINDOW_NONE)
                continue;
            if (!tree) {
                windows[i] = XCB_WINDOW_NONE;
            } else if (tree->parent == root) {
                tops[i] = windows[i];
            } else {
                // For a client inside a frame, the first pass moves from the client to the frame;
                // the second finds the root as the frame's parent and records the frame.
                windows[i] = tree->parent;
                climbing = true;
            }
        }
        if (!climbing)
            break;
    }
    return tops;
}

// The window's rectangle in the root's pixels; empty when it is gone.
QRect rootRect(xcb_connection_t *c, xcb_get_geometry_cookie_t geometry,
               xcb_translate_coordinates_cookie_t place)
{
    // Both replies are taken before either is tested, so none is left behind.
    const auto size = xcb::own(xcb_get_geometry_reply(c, geometry, nullptr));
    const auto at = xcb::own(xcb_translate_coordinates_reply(c, place, nullptr));
    if (!size || !at)
        return {};
    // The geometry's own position is relative to the parent, which may be a frame, so the corner
    // comes from the translation.
    return QRect(at->dst_x, at->dst_y, size->width, size->height);
}

} // namespace

// True when the visible windows among `others` that are stacked above this one hide its whole
// rectangle together. False whenever the stacking or the window itself cannot be read.
bool coveredBy(const X11Window &w, const QList<uint32_t> &others)
{
    if (!w.isValid() || others.isEmpty())
        return false;
    xcb_connection_t *c = w.connection;
    // This window is at index 0, so others[k] is at k + 1 here and in `tops`.
    QList<xcb_window_t> windows{w.window};
    windows.append(others);
    const QList<xcb_window_t> tops = topLevelsOf(c, w.root, windows);
    const auto tree = xcb::own(xcb_query_tree_reply(c, xcb_query_tree(c, w.root), nullptr));
    if (!tree || tops.constFirst() == XCB_WINDOW_NONE)
        return false;
    // Bottom first.
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const QList<xcb_window_t> stacking(children,
                                       children + xcb_query_tree_children_length(tree.get()));
    // Stacking is compared between children of the root, since a framed client is not itself in
    // that list.
    const qsizetype own = stacking.indexOf(tops.constFirst());
    QList<qsizetype> above;
    // Starts at 1 to pass over the window itself. One in the same frame has the same position and
    // does not count as above.
    for (qsizetype i = 1; i < windows.size(); ++i)
        if (tops[i] != XCB_WINDOW_NONE && stacking.indexOf(tops[i]) > own)
            above.append(i);
    if (own < 0 || above.isEmpty())
        return false;
    QList<xcb_get_geometry_cookie_t> geometries;
    QList<xcb_translate_coordinates_cookie_t> places;
    QList<xcb_get_window_attributes_cookie_t> states;
    // All requests go out before the first reply is awaited, which saves a round trip per window.
    // They name the windows themselves, not their frames, so decorations do not count as cover.
    for (const qsizetype i : std::as_const(above)) {
        geometries.append(xcb_get_geometry(c, windows[i]));
        places.append(xcb_translate_coordinates(c, windows[i], w.root, 0, 0));
        states.append(xcb_get_window_attributes(c, windows[i]));
    }
    const QRect mine = rootRect(c, xcb_get_geometry(c, w.window),
                                xcb_translate_coordinates(c, w.window, w.root, 0, 0));
    QRegion cover;
    for (qsizetype k = 0; k < above.size(); ++k) {
        const QRect rect = rootRect(c, geometries[k], places[k]);
        const auto state = xcb::own(xcb_get_window_attributes_reply(c, states[k], nullptr));
        // An unmapped window hides nothing, and an input-only one has nothing to show.
        if (state && state->map_state == XCB_MAP_STATE_VIEWABLE &&
            state->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT)
            cover += rect;
    }
    // Two windows may cover it together: a 100 by 100 rectangle under a left and a right half of
    // 50 by 100 leaves nothing. An empty rectangle would leave nothing too, so it is ruled out
    // first.
    return !mine.isEmpty() && (QRegion(mine) - cover).isEmpty();
}

} // namespace windowstate
