#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

class QLocalServer;
class QLocalSocket;

// What a second `floatcap` hands over to the running one.
struct InstanceRequest
{
    bool capture = false;
    QStringList files; // absolute paths
};

// Framing of requests on the socket: a 4-byte big-endian length, then a JSON object
// {"capture": bool, "files": [string...]}. Anything else is refused.
namespace InstanceProtocol {
constexpr int kMaxMessage = 64 * 1024;
QByteArray encode(const InstanceRequest &request);
// Reads one frame from the front of `buffer`. Nothing while the frame is incomplete;
// `malformed` is set (and the buffer should be dropped) when it can never become valid.
std::optional<InstanceRequest> decode(QByteArray &buffer, bool *malformed);
} // namespace InstanceProtocol

// The first floatcap of a user on a display listens on an abstract-namespace socket whose
// name holds the uid and the display; a socket left by a crash cannot block it and a live one
// cannot be taken over. Connections from other users are dropped (SO_PEERCRED).
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    static QString socketName();

    // Hands the request to a running instance; true when it took it.
    static bool sendToRunning(const InstanceRequest &request, int timeoutMs = 2000);
    // Starts listening; false when another live instance has the name.
    bool listen();

Q_SIGNALS:
    void requestReceived(const InstanceRequest &request);

private:
    void accept();
    void readFrom(QLocalSocket *socket);

    QLocalServer *server_ = nullptr;
};
