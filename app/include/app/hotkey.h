// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QKeyCombination>
#include <QObject>

#include <cstdint>
#include <optional>

struct xcb_connection_t;

// The identity a registered hot key reports when it is pressed.
struct HotKeyId
{
    uint32_t signature = 0;
    uint32_t id = 0;
};

constexpr uint32_t fourCharCode(const char (&code)[5])
{
    return uint32_t(uint8_t(code[0])) << 24 | uint32_t(uint8_t(code[1])) << 16 |
           uint32_t(uint8_t(code[2])) << 8 | uint32_t(uint8_t(code[3]));
}

constexpr uint32_t kHotKeySignature = fourCharCode("htky");
constexpr uint32_t kHotKeyId = 0;
constexpr uint32_t kClipboardHotKeyId = 1;

// One hot-key press as the handler sees it; the identity is absent when it cannot be read.
struct HotKeyEvent
{
    std::optional<HotKeyId> identity;
};

// Starts a capture for ('htky', 0), a snap from the clipboard for ('htky', 1), and ignores
// every other identity. Always returns 0.
// `userData` is the application-level MyController.
int hotKeyHandler(void *callRef, const HotKeyEvent &event, void *userData);

// One chord (Ctrl+Shift+5 unless the user chose another) grabbed on the X root window, in
// every NumLock/CapsLock combination.
class GlobalHotKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    using Handler = int (*)(void *, const HotKeyEvent &, void *);

    enum class Grab {
        Done,
        Taken,     // another program holds the chord
        NoKey,     // this keyboard has no key for it
        NoDisplay, // no X11 connection
    };

    GlobalHotKey(Handler handler, void *userData, QObject *parent = nullptr);
    ~GlobalHotKey() override;

    // Grabs the chord for the identity. When it cannot, the chord grabbed before stays.
    Grab registerHotKey(HotKeyId identity, QKeyCombination chord);
    void unregisterHotKey();
    bool isRegistered() const { return registered_; }
    QKeyCombination chord() const { return chord_; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // A chord as the X server sees it: a key code, a modifier mask and the NumLock modifier
    // of the keyboard map it was made for.
    struct XKey
    {
        uint8_t keycode = 0;
        uint16_t modifiers = 0;
        uint16_t numLock = 0;
        bool operator==(const XKey &) const = default;
    };
    XKey xKey(QKeyCombination chord);
    bool grab(XKey key);
    void ungrab(XKey key);

    Handler handler_;
    void *userData_;
    HotKeyId identity_;
    QKeyCombination chord_;
    xcb_connection_t *connection_ = nullptr;
    uint32_t root_ = 0;
    XKey grabbed_;
    bool registered_ = false;
};
