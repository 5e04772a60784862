#pragma once

#include <QAbstractNativeEventFilter>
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

// One hot-key press as the handler sees it; the identity is absent when it cannot be read.
struct HotKeyEvent
{
    std::optional<HotKeyId> identity;
};

// Starts a capture for ('htky', 0) and ignores every other identity. Always returns 0.
// `userData` is the application-level MyController.
int hotKeyHandler(void *callRef, const HotKeyEvent &event, void *userData);

// Ctrl+Shift+5 grabbed on the X root window, in every NumLock/CapsLock combination.
class GlobalHotKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    using Handler = int (*)(void *, const HotKeyEvent &, void *);

    GlobalHotKey(Handler handler, void *userData, QObject *parent = nullptr);
    ~GlobalHotKey() override;

    // False when there is no X11 connection or another program holds the key.
    bool registerHotKey(HotKeyId identity);
    void unregisterHotKey();
    bool isRegistered() const { return registered_; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    bool grab();
    void ungrab();

    Handler handler_;
    void *userData_;
    HotKeyId identity_;
    xcb_connection_t *connection_ = nullptr;
    uint32_t root_ = 0;
    uint8_t keycode_ = 0;
    uint16_t numLockMask_ = 0;
    bool registered_ = false;
};
