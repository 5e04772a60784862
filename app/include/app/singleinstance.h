// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// What a second `floatcap` hands over to the running one.
struct InstanceRequest
{
    bool capture = false;
    QStringList files;         // absolute paths
    bool clipboard = false;    // open the clipboard's picture
    bool captureAgain = false; // the last capture's area again
};

// Framing of requests on the socket: a 4-byte big-endian length, then a JSON object
// {"capture": bool, "files": [string...]}, with "clipboard": true and "capture_again": true
// when asked. Anything else
// is refused. A long request goes
// as several frames, each answered by one byte.
namespace InstanceProtocol {
constexpr int kMaxMessage = 64 * 1024;
QByteArray encode(const InstanceRequest &request);
// The request as frames of at most kMaxMessage each: the capture in the first, the files
// spread over as many as they need.
QList<QByteArray> encodeFrames(const InstanceRequest &request);
// Reads one frame from the front of `buffer`. Nothing while the frame is incomplete;
// `malformed` is set (and the buffer should be dropped) when it can never become valid.
std::optional<InstanceRequest> decode(QByteArray &buffer, bool *malformed);
} // namespace InstanceProtocol

// The display an instance serves, the same however DISPLAY spells it: ":0", ":0.0" and
// "unix:0" are one display. Empty without one.
QString instanceDisplay();

// The first floatcap of a user on a display listens on a socket in a folder only that user
// can enter ($XDG_RUNTIME_DIR/floatcap, else the private capture folder), so no other user
// can take its name. Who listens is decided by a lock beside it, which a crash gives back.
// Both ends check the other's uid (SO_PEERCRED).
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket's path; nothing (with the reason) when no private folder can be had.
    static std::optional<QString> socketPath(QString *error = nullptr);
    // $XDG_RUNTIME_DIR/floatcap when something else than a folder of the user's stands there
    // (a link, a file, another user's folder), which is left alone.
    static std::optional<QString> refusedRuntimeFolder();

    enum class HandOver {
        Taken,    // the running instance has the whole request
        Refused,  // it has it, and told its user that a picture did not open
        Absent,   // nobody listens
        NoAnswer, // one listens but did not take the request in time
        Stranger, // the socket is held by another user
    };
    // A connection to the socket of a running instance, made with plain system calls (no Qt
    // application needed); -1 when nobody listens.
    static int connectToRunning();
    // Hands the request to a running instance. One that is there but busy gets `patienceMs`
    // for each frame's answer; `slow` is called once when it has not answered within two
    // seconds.
    static HandOver sendToRunning(const InstanceRequest &request,
                                  const std::function<void()> &slow = {}, int patienceMs = 60000);
    // The same on a connection from connectToRunning(), which it takes over.
    static HandOver sendOn(int connection, const InstanceRequest &request,
                           const std::function<void()> &slow = {}, int patienceMs = 60000);
    // Takes the lock and listens; false (with the reason) when another instance holds it.
    bool listen(QString *error = nullptr);

    // Sends the answer to one frame: false when a picture of it did not open.
    using Answer = std::function<void(bool opened)>;

Q_SIGNALS:
    // One frame of a request from `connection`, which lives as long as the other floatcap
    // stays connected; `answer` is to be called once, maybe later, when its pictures are open
    // or refused.
    void requestReceived(const InstanceRequest &request, QObject *connection, const Answer &answer);

private:
    void accept();
    void readFrom(QLocalSocket *socket);

    QLocalServer *server_ = nullptr;
    int lock_ = -1;
};
