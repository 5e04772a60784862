/*
 * Grabs Ctrl+Shift+5 on the X root window and calls the handler when it is pressed, whichever
 * window has the focus. Registering looks up the keycode and the NumLock modifier, grabs the key
 * and then installs the object as a native event filter. The filter picks the press out of Qt's X
 * events and grabs anew when the keyboard mapping changes. The keycode and NumLock mask of the
 * last grab are shared state: releasing and matching both rely on them.
 */
#include "app/hotkey.h"

#include "log.h"

#include <QGuiApplication>
#include <X11/keysym.h>
#include <platform/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

using xcb::own;

constexpr uint16_t kModifiers = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;

// Not copyable, since the destructor frees the table and a copy would free it twice.
struct KeySymbols
{
    explicit KeySymbols(xcb_connection_t *c) : symbols(xcb_key_symbols_alloc(c)) {}
    ~KeySymbols() { xcb_key_symbols_free(symbols); }
    KeySymbols(const KeySymbols &) = delete;
    KeySymbols &operator=(const KeySymbols &) = delete;
    uint8_t keycode(xcb_keysym_t sym) const
    {
        // The list ends with 0, so a symbol on no key gives 0 here too; of several keycodes the
        // first is taken.
        const auto codes = own(xcb_key_symbols_get_keycode(symbols, sym));
        return codes ? codes.get()[0] : 0;
    }
    xcb_key_symbols_t *symbols;
};

uint16_t numLockMask(xcb_connection_t *c, const KeySymbols &symbols)
{
    const uint8_t numLock = symbols.keycode(XK_Num_Lock);
    auto map = own(xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    if (!map || numLock == 0)
        return 0;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int perModifier = map->keycodes_per_modifier;
    // The map holds eight rows of perModifier keycodes. With 4 per row, a match at index 17 is row
    // 4, giving 1 << 4 = 0x10, Mod2.
    for (int mod = 0; mod < 8; ++mod)
        for (int i = 0; i < perModifier; ++i)
            if (codes[mod * perModifier + i] == numLock)
                return uint16_t(1u << mod);
    return 0;
}

} // namespace

GlobalHotKey::GlobalHotKey(Handler handler, void *userData, QObject *parent)
    : QObject(parent), handler_(handler), userData_(userData)
{
    connection_ = xcb::qtConnection();
    if (connection_)
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

GlobalHotKey::~GlobalHotKey()
{
    // The connection stays open after this object, and grabs left on it would keep taking the key.
    unregisterHotKey();
}

bool GlobalHotKey::registerHotKey(HotKeyId identity)
{
    if (!connection_)
        return false;
    identity_ = identity;
    registered_ = grab();
    if (registered_)
        qApp->installNativeEventFilter(this);
    return registered_;
}

void GlobalHotKey::unregisterHotKey()
{
    if (!registered_)
        return;
    qApp->removeNativeEventFilter(this);
    ungrab();
    registered_ = false;
}

bool GlobalHotKey::grab()
{
    const KeySymbols symbols(connection_);
    keycode_ = symbols.keycode(XK_5);
    numLockMask_ = numLockMask(connection_, symbols);
    if (keycode_ == 0)
        return false;
    // X matches a grab's modifiers exactly, so each state of CapsLock and NumLock needs its own
    // grab.
    const uint16_t locks[] = {0, XCB_MOD_MASK_LOCK, numLockMask_,
                              uint16_t(numLockMask_ | XCB_MOD_MASK_LOCK)};
    bool ok = true;
    for (uint16_t lock : locks) {
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(connection_, 1, root_, kModifiers | lock, keycode_,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (auto error = own(xcb_request_check(connection_, cookie))) {
            ok = false; // BadAccess: another client holds this combination
        }
    }
    // All or nothing: the combinations that did succeed are released.
    if (!ok)
        ungrab();
    return ok;
}

void GlobalHotKey::ungrab()
{
    if (!connection_ || keycode_ == 0)
        return;
    const uint16_t locks[] = {0, XCB_MOD_MASK_LOCK, numLockMask_,
                              uint16_t(numLockMask_ | XCB_MOD_MASK_LOCK)};
    for (uint16_t lock : locks)
        xcb_ungrab_key(connection_, keycode_, root_, kModifiers | lock);
    // Nothing here waits for a reply, so the requests could otherwise linger in the output buffer.
    xcb_flush(connection_);
}

bool GlobalHotKey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client.
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY) {
        // The keyboard changed: the "5" key or the NumLock modifier may have moved.
        ungrab();
        if (!grab())
            qCWarning(lcApp) << "hot key Ctrl+Shift+5 is taken by another program";
        return false;
    }
    if (type != XCB_KEY_PRESS)
        return false;
    auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
    // With both locks on and NumLock on Mod2, 0x17 becomes 0x05, Ctrl+Shift.
    const uint16_t state = press->state & ~(numLockMask_ | XCB_MOD_MASK_LOCK);
    if (press->event != root_ || press->detail != keycode_ || state != kModifiers)
        return false;
    handler_(nullptr, HotKeyEvent{identity_}, userData_);
    return true;
}
