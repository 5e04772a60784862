#include "app/singleinstance.h"

#include "log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>
#include <sys/socket.h>
#include <unistd.h>

namespace InstanceProtocol {

QByteArray encode(const InstanceRequest &request)
{
    QJsonObject object;
    object.insert(QStringLiteral("capture"), request.capture);
    object.insert(QStringLiteral("files"), QJsonArray::fromStringList(request.files));
    const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    return frame + body;
}

std::optional<InstanceRequest> decode(QByteArray &buffer, bool *malformed)
{
    *malformed = false;
    if (buffer.size() < 4)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    if (length == 0 || length > quint32(kMaxMessage)) {
        *malformed = true;
        return std::nullopt;
    }
    if (buffer.size() < qsizetype(4 + length))
        return std::nullopt;
    const QByteArray body = buffer.mid(4, length);
    buffer.remove(0, 4 + length);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    const QJsonObject object = document.object();
    const QStringList known = {QStringLiteral("capture"), QStringLiteral("files")};
    bool valid = error.error == QJsonParseError::NoError && document.isObject() &&
                 object.value(QStringLiteral("capture")).isBool() &&
                 object.value(QStringLiteral("files")).isArray();
    for (const QString &key : object.keys())
        valid = valid && known.contains(key);
    InstanceRequest request;
    if (valid) {
        request.capture = object.value(QStringLiteral("capture")).toBool();
        for (const QJsonValue &file : object.value(QStringLiteral("files")).toArray()) {
            valid = valid && file.isString() && file.toString().startsWith(QLatin1Char('/'));
            request.files << file.toString();
        }
    }
    if (!valid) {
        *malformed = true;
        return std::nullopt;
    }
    return request;
}

} // namespace InstanceProtocol

namespace {
bool sameUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
}
} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketName()
{
    // One floatcap per user and display: each display has its own tray and windows.
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    QString name = QStringLiteral("floatcap-%1").arg(getuid());
    if (!display.isEmpty())
        name += QLatin1Char('-') + display;
    return name;
}

bool SingleInstance::sendToRunning(const InstanceRequest &request, int timeoutMs)
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(socketName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(InstanceProtocol::encode(request));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running instance answers one byte once it has taken the request.
    return socket.waitForReadyRead(timeoutMs) && socket.read(1) == "k";
}

bool SingleInstance::listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!server_->listen(socketName())) {
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        if (!sameUser(socket->socketDescriptor())) {
            qCWarning(lcApp) << "dropped a connection from another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket *socket)
{
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    while (true) {
        bool malformed = false;
        const std::optional<InstanceRequest> request = InstanceProtocol::decode(buffer, &malformed);
        if (malformed) {
            qCWarning(lcApp) << "dropped a malformed message from another floatcap";
            socket->abort();
            return;
        }
        if (!request)
            break;
        socket->write("k");
        Q_EMIT requestReceived(*request);
    }
    socket->setProperty("buffer", buffer);
}
