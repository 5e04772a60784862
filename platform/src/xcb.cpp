// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xcb.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>

#include <cstdlib>
#include <xcb/shm.h>
#include <xcb/xcb_keysyms.h>

namespace xcb {
namespace {

// Finds the atom in the cache first and asks the server only on a miss. The key pairs the
// connection with the name, so two connections never share an entry. Both atom() and
// existingAtom() fill and read this one cache, so a name found by either answers both.
xcb_atom_t internAtom(xcb_connection_t *c, const char *name, bool onlyIfExists)
{
    // An atom keeps its number as long as the X server runs: asked once, not once for each
    // window (a start that reopens hundreds of snaps asked thousands of times).
    static QMutex guard;
    static QHash<std::pair<xcb_connection_t *, QByteArray>, xcb_atom_t> known;
    const std::pair<xcb_connection_t *, QByteArray> key{c, QByteArray(name)};
    {
        const QMutexLocker lock(&guard);
        if (const auto found = known.constFind(key); found != known.constEnd())
            return *found;
    }
    // The lock is not held while waiting for the server. Two threads may then ask for the same
    // name at once, which is harmless: both get the same number and the second insert replaces it
    // with itself.
    const auto reply = own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists, uint16_t(qstrlen(name)), name), nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // A name nobody has interned yet may be interned later.
    if (atom != XCB_ATOM_NONE) {
        const QMutexLocker lock(&guard);
        known.insert(key, atom);
    }
    return atom;
}

} // namespace

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    return internAtom(c, name, false);
}

// Gives XCB_ATOM_NONE when no client has interned the name, and does not create it by asking.
xcb_atom_t existingAtom(xcb_connection_t *c, const char *name)
{
    return internAtom(c, name, true);
}

// An absent property, another type or items that are not 32 bits wide give nullopt; a property
// that is present but has no items gives an empty list. Callers must check for both before taking
// the first item.
std::optional<QList<quint32>> cardinals(xcb_connection_t *c, xcb_window_t window,
                                        xcb_atom_t property, xcb_atom_t type)
{
    if (property == XCB_ATOM_NONE)
        return std::nullopt;
    // The length limit counts 4-byte units, so at most 4 MiB is read.
    const auto reply = own(xcb_get_property_reply(
        c, xcb_get_property(c, false, window, property, type, 0, 1 << 20), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return std::nullopt;
    const auto *items = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes are 3 items.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return QList<quint32>(items, items + count);
}

// A null name makes xcb read DISPLAY: ":0.1" gives 1, ":0" gives 0, and so does a name that cannot
// be parsed.
int displayScreenNumber()
{
    int screenNumber = 0;
    int display = 0;
    char *host = nullptr;
    if (xcb_parse_display(nullptr, &host, &display, &screenNumber) == 0)
        return 0;
    std::free(host);
    return screenNumber;
}

// Null when the number is out of range. The screen lies in the connection's setup data: it must
// not be freed and is valid only as long as the connection.
xcb_screen_t *screenOfNumber(xcb_connection_t *c, int number)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; it.rem; ++i, xcb_screen_next(&it))
        if (i == number)
            return it.data;
    return nullptr;
}

bool hasWindowManager(xcb_connection_t *c, xcb_window_t root)
{
    const xcb_atom_t check = existingAtom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto fromRoot = cardinals(c, root, check, XCB_ATOM_WINDOW);
    if (!fromRoot || fromRoot->isEmpty())
        return false;
    // A stale property outlives its manager: the check window must name itself.
    const auto fromChild = cardinals(c, fromRoot->first(), check, XCB_ATOM_WINDOW);
    return fromChild && !fromChild->isEmpty() && fromChild->first() == fromRoot->first();
}

bool hasCompositor(xcb_connection_t *c, int screenNumber)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    // An atom outlives the client that interned it, so its existence only rules out the case where
    // nobody ever asked for it; the owner decides.
    const xcb_atom_t selection = existingAtom(c, name.constData());
    if (selection == XCB_ATOM_NONE)
        return false;
    const auto owner =
        own(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

// The server handles a connection's requests in order, so once this reply is here, all requests
// sent before it have been handled. The answer itself is of no interest.
void roundTrip(xcb_connection_t *c)
{
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Null without an application or when Qt does not run on X11. The connection stays Qt's own:
// callers must not close it.
xcb_connection_t *qtConnection()
{
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Draws `part` of the shared image at the window's top-left corner. False means nothing was drawn,
// because the window is gone, differs in size from `part` or has another depth. True means the
// requests were sent, not that the server has read the segment yet.
bool putSharedPart(xcb_connection_t *c, xcb_window_t window, uint32_t segment, QSize whole,
                   const QRect &part)
{
    const auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry || geometry->width != part.width() || geometry->height != part.height() ||
        (geometry->depth != 24 && geometry->depth != 32))
        return false;
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, 0, nullptr);
    xcb_shm_put_image(c, window, gc, uint16_t(whole.width()), uint16_t(whole.height()),
                      uint16_t(part.x()), uint16_t(part.y()), uint16_t(part.width()),
                      uint16_t(part.height()), 0, 0, geometry->depth, XCB_IMAGE_FORMAT_Z_PIXMAP,
                      false, segment, 0);
    xcb_free_gc(c, gc);
    xcb_flush(c);
    return true;
}

// Num Lock has no fixed modifier bit, so its keycode is looked up in the server's modifier map.
// With 4 keycodes per modifier, a match at index 16 is modifier 4, giving the mask 1 << 4 = 16. 0
// means not found.
uint16_t numLockMask(xcb_connection_t *c)
{
    constexpr xcb_keysym_t kNumLock = 0xff7f;
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(c);
    if (!symbols)
        return 0;
    const Reply<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(symbols, kNumLock));
    xcb_key_symbols_free(symbols);
    const auto map = own(xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    // Unused slots of the map hold 0, so a keycode of 0 would match an empty slot.
    if (!map || !codes || codes.get()[0] == 0)
        return 0;
    const xcb_keycode_t *mapped = xcb_get_modifier_mapping_keycodes(map.get());
    const int perModifier = map->keycodes_per_modifier;
    for (int mod = 0; mod < 8; ++mod)
        for (int i = 0; i < perModifier; ++i)
            if (mapped[mod * perModifier + i] == codes.get()[0])
                return uint16_t(1u << mod);
    return 0;
}

// Key grabs match the modifiers exactly, so a hot key needs one set for each state of the locks.
// Control (4) with Num Lock at 16 gives 4, 6, 20 and 22.
QList<uint16_t> withLocks(xcb_connection_t *c, uint16_t modifiers)
{
    const uint16_t numLock = numLockMask(c);
    QList<uint16_t> sets{modifiers, uint16_t(modifiers | XCB_MOD_MASK_LOCK)};
    if (numLock)
        sets << uint16_t(modifiers | numLock) << uint16_t(modifiers | numLock | XCB_MOD_MASK_LOCK);
    return sets;
}

} // namespace xcb
