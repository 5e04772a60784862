// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QKeyCombination>
#include <QObject>

#include <cstdint>

struct xcb_connection_t;

// One chord (Ctrl+Shift+5 unless the user chose another) grabbed on the X root window, in
// every NumLock/CapsLock combination.
class GlobalHotKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    enum class Grab {
        Done,
        Taken,     // another program holds the chord
        NoKey,     // this keyboard has no key for it
        NoDisplay, // no X11 connection
    };

    explicit GlobalHotKey(QObject *parent = nullptr);
    ~GlobalHotKey() override;

    // Grabs the chord. When it cannot, the chord grabbed before stays.
    Grab registerHotKey(QKeyCombination chord);
    void unregisterHotKey();
    bool isRegistered() const { return registered_; }
    QKeyCombination chord() const { return chord_; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

Q_SIGNALS:
    void pressed();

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

    QKeyCombination chord_;
    xcb_connection_t *connection_ = nullptr;
    uint32_t root_ = 0;
    XKey grabbed_;
    bool registered_ = false;
};
