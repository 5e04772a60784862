// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QLocalSocket;
class QWindow;

// sway's IPC, the i3 protocol on the socket that $SWAYSOCK names. Floatcap only runs commands
// it builds itself. sway centres a floating X11 window at each configure request and ignores
// the position it asks for; a command is the only way to place one.
namespace swayipc {

inline constexpr uint32_t kRunCommand = 0;
// Replies to Floatcap's commands are a few bytes of JSON: a longer one is not sway's.
inline constexpr uint32_t kMaxPayload = 64 * 1024;

// "i3-ipc", the payload's length, the message type (both 32 bits, native byte order), payload.
QByteArray frame(uint32_t type, const QByteArray &payload);

struct Message
{
    uint32_t type = 0;
    QByteArray payload;
};
enum class Take { Message, NeedMore, Garbage };
// Takes the first whole message off the front of `buffer`. Garbage: no "i3-ipc" where a
// message starts, or a payload longer than kMaxPayload; the buffer is then left as it is.
Take takeMessage(QByteArray &buffer, Message *message);

// The errors of a RUN_COMMAND reply, one per failed command, "" for a failure without a
// message; false when the payload is not such a reply.
bool parseCommandReply(const QByteArray &payload, QStringList *errors);

// "[id=<window>] move absolute position <x> <y>": a floating window's top-left, in layout
// coordinates (X11 root coordinates for XWayland).
QByteArray moveCommand(uint32_t x11Window, QPoint topLeft);

// One connection to sway, made at the first command and again at the first one after it
// dropped. Nothing waits: commands queue until the socket is connected and replies are read
// as they come. The first failed command, unreadable reply and unreachable socket are logged,
// each once.
class Connection : public QObject
{
    Q_OBJECT
public:
    explicit Connection(const QString &socketPath, QObject *parent = nullptr);
    ~Connection() override;

    void runCommand(const QByteArray &command);
    bool isConnected() const;

Q_SIGNALS:
    // A RUN_COMMAND reply was read: the errors of its failed commands.
    void replied(const QStringList &errors);

private:
    void onConnected();
    void onReadyRead();
    void onError();
    void drop();

    QString path_;
    QLocalSocket *socket_ = nullptr; // a child
    QByteArray queued_;
    QByteArray received_;
    bool loggedFailure_ = false;
    bool loggedGarbage_ = false;
    bool loggedUnreachable_ = false;
};

// Whether Floatcap runs on XWayland under sway: on Qt's xcb platform, in a Wayland session,
// with $SWAYSOCK set.
bool onXWaylandUnderSway();

// Asks sway to put the top-left of a top-level X11 window (Qt's outer geometry, in Qt's
// coordinates) at `topLeft`, right after a geometry change or a show: once sway has answered
// the window's own configure request, or mapped it, by centring it. Nothing happens elsewhere
// than under sway.
void requestWindowPosition(QWindow *window, QPoint topLeft);
// The position asked for while sway may still be answering (until a mouse press on the
// window, or a while after the last move); nothing otherwise. Meanwhile the window's own
// geometry may be sway's centred one.
std::optional<QPoint> requestedWindowPosition(QWindow *window);

} // namespace swayipc
