// SPDX-License-Identifier: GPL-3.0-or-later
#include "globalhotkey.h"

#include "hotkey/shortcut.h"
#include "log.h"

#include <platform/xcb.h>

#include <QGuiApplication>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

namespace {

using xcb::own;

// The modifier bits of a key event's state; the rest are pointer buttons.
constexpr uint16_t kModifierBits = 0xff;

// Owns the library's table of key symbols for the length of a lookup. Copying is deleted because
// two owners would free the same table twice.
struct KeySymbols
{
    explicit KeySymbols(xcb_connection_t *c) : symbols(xcb_key_symbols_alloc(c)) {}
    ~KeySymbols() { xcb_key_symbols_free(symbols); }
    KeySymbols(const KeySymbols &) = delete;
    KeySymbols &operator=(const KeySymbols &) = delete;
    uint8_t keycode(xcb_keysym_t sym) const
    {
        // The library allocates a list of key codes, or returns null when no key has the symbol.
        // The first code is taken; 0 can stand for "no key" because X key codes begin at 8.
        const auto codes = own(xcb_key_symbols_get_keycode(symbols, sym));
        return codes ? codes.get()[0] : 0;
    }
    xcb_keysym_t keysym(uint8_t keycode, int column) const
    {
        return xcb_key_symbols_get_keysym(symbols, keycode, column);
    }
    xcb_key_symbols_t *symbols;
};

// Searches the server's modifier map, which has keycodes_per_modifier entries for each of eight
// modifiers, for the Num Lock key. Found in row 4 (Mod2), it gives 1 << 4, that is 0x10. The
// result is 0 without such a key or without a reply; grab() then asks for the same two masks
// twice.
uint16_t numLockMask(xcb_connection_t *c, const KeySymbols &symbols)
{
    const uint8_t numLock = symbols.keycode(XK_Num_Lock);
    auto map = own(xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    if (!map || numLock == 0)
        return 0;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int perModifier = map->keycodes_per_modifier;
    for (int mod = 0; mod < 8; ++mod)
        for (int i = 0; i < perModifier; ++i)
            if (codes[mod * perModifier + i] == numLock)
                return uint16_t(1u << mod);
    return 0;
}

// A keypad key usually has KP_Begin in column 0 and KP_5 in column 1, the very pattern xKey()
// reads as "typed with Shift". Without this test Ctrl+Num+5 would be grabbed with Shift added.
bool isKeypad(xcb_keysym_t sym)
{
    return sym >= XK_KP_Space && sym <= XK_KP_9;
}

} // namespace

// Without an X11 connection connection_ stays null and registerHotKey() answers NoDisplay. The
// grabs go on the root window of the first screen.
GlobalHotKey::GlobalHotKey(QObject *parent) : QObject(parent)
{
    connection_ = xcb::qtConnection();
    if (connection_)
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
}

GlobalHotKey::~GlobalHotKey()
{
    unregisterHotKey();
}

// Needs a connection. A chord without a key here comes back with key code 0, which callers must
// check before grabbing.
GlobalHotKey::XKey GlobalHotKey::xKey(QKeyCombination chord)
{
    const KeySymbols symbols(connection_);
    const xcb_keysym_t sym = Shortcut::keysym(chord);
    XKey key;
    key.numLock = numLockMask(connection_, symbols);
    key.keycode = sym ? symbols.keycode(sym) : 0;
    if (key.keycode == 0)
        return key;
    const Qt::KeyboardModifiers mods = chord.keyboardModifiers();
    if (mods & Qt::ControlModifier)
        key.modifiers |= XCB_MOD_MASK_CONTROL;
    if (mods & Qt::ShiftModifier)
        key.modifiers |= XCB_MOD_MASK_SHIFT;
    if (mods & Qt::AltModifier)
        key.modifiers |= XCB_MOD_MASK_1;
    if (mods & Qt::MetaModifier)
        key.modifiers |= XCB_MOD_MASK_4;
    // A symbol this keyboard types only with Shift ("Ctrl+%") is that key with Shift held.
    // The keypad's digits are typed by NumLock instead, which every grab covers.
    if (!isKeypad(sym) && symbols.keysym(key.keycode, 0) != sym &&
        symbols.keysym(key.keycode, 1) == sym)
        key.modifiers |= XCB_MOD_MASK_SHIFT;
    return key;
}

GlobalHotKey::Grab GlobalHotKey::registerHotKey(QKeyCombination chord)
{
    if (!connection_)
        return Grab::NoDisplay;
    const XKey key = xKey(chord);
    if (key.keycode == 0)
        return Grab::NoKey;
    // Two chords may be one key: on a US keyboard Ctrl+% and Ctrl+Shift+5 both give the 5 key with
    // Control and Shift. Going on would grab it again and then release it as the old key, leaving
    // nothing grabbed.
    if (registered_ && key == grabbed_) {
        chord_ = chord;
        return Grab::Done;
    }
    // The new key is grabbed before the old one is released, so that a refusal leaves the old one
    // in place.
    if (!grab(key))
        return Grab::Taken;
    if (registered_)
        ungrab(grabbed_);
    else
        qApp->installNativeEventFilter(this);
    grabbed_ = key;
    chord_ = chord;
    registered_ = true;
    return Grab::Done;
}

void GlobalHotKey::unregisterHotKey()
{
    if (!registered_)
        return;
    qApp->removeNativeEventFilter(this);
    ungrab(grabbed_);
    registered_ = false;
}

bool GlobalHotKey::grab(XKey key)
{
    const uint16_t locks[] = {0, XCB_MOD_MASK_LOCK, key.numLock,
                              uint16_t(key.numLock | XCB_MOD_MASK_LOCK)};
    xcb_void_cookie_t cookies[4];
    // X matches a grab's modifiers exactly, hence one grab for each state of the locks. All four
    // are sent before the first answer is awaited, which saves round trips.
    for (int i = 0; i < 4; ++i)
        cookies[i] = xcb_grab_key_checked(connection_, 1, root_, key.modifiers | locks[i],
                                          key.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    bool ok = true;
    for (const xcb_void_cookie_t &cookie : cookies)
        if (auto error = own(xcb_request_check(connection_, cookie)))
            ok = false; // BadAccess: another client holds this combination
    if (!ok)
        ungrab(key); // the variants that did succeed
    return ok;
}

void GlobalHotKey::ungrab(XKey key)
{
    // Key code 0 means "any key" to X, so passing it on would release far more than one key.
    if (!connection_ || key.keycode == 0)
        return;
    const uint16_t locks[] = {0, XCB_MOD_MASK_LOCK, key.numLock,
                              uint16_t(key.numLock | XCB_MOD_MASK_LOCK)};
    for (uint16_t lock : locks)
        xcb_ungrab_key(connection_, key.keycode, root_, key.modifiers | lock);
    // These requests are not checked, so nothing else here would push them out of the output
    // buffer.
    xcb_flush(connection_);
}

bool GlobalHotKey::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit only marks events that another client sent; the type is in the other seven.
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY) {
        // The keyboard changed: the key or the NumLock modifier may have moved.
        ungrab(grabbed_);
        // Made after the ungrab above, which needs the old key code and masks.
        grabbed_ = xKey(chord_);
        if (grabbed_.keycode == 0 || !grab(grabbed_))
            qCWarning(lcHotKey).noquote()
                << "hot key" << Shortcut::portableText(chord_) << "is taken by another program";
        return false;
    }
    if (type != XCB_KEY_PRESS)
        return false;
    auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
    // The locks are taken out before comparing. Ctrl+Shift+5 pressed with Caps Lock and a Num Lock
    // on Mod2 arrives as 0x17; without 0x02 and 0x10 it is 0x05, Control and Shift.
    const uint16_t state = press->state & kModifierBits & ~(grabbed_.numLock | XCB_MOD_MASK_LOCK);
    if (press->event != root_ || press->detail != grabbed_.keycode || state != grabbed_.modifiers)
        return false;
    Q_EMIT pressed();
    // The press is used up here and Qt does not handle it further.
    return true;
}
