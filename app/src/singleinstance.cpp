// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/singleinstance.h"

#include "log.h"

#include <platform/privatefolder.h>
#include <platform/privatetempdir.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRegularExpression>
#include <QtEndian>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace InstanceProtocol {

// Hands a request from a newly started floatcap to the running one over a local socket. A request
// travels as frames, each a four-byte big-endian length and a JSON body, which decode() takes
// apart at the other end. sendOn() writes the frames and counts one answer byte for each; listen()
// takes the lock and then the socket, and accept() and readFrom() turn what arrives into
// requestReceived signals. Both ends find the socket through socketPlace(), so they must agree on
// display and folder, and both check the peer's user.
QByteArray encode(const InstanceRequest &request)
{
    QJsonObject object;
    object.insert(QStringLiteral("capture"), request.capture);
    object.insert(QStringLiteral("files"), QJsonArray::fromStringList(request.files));
    if (request.clipboard)
        object.insert(QStringLiteral("clipboard"), true);
    if (request.captureAgain)
        object.insert(QStringLiteral("capture_again"), true);
    const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    return frame + body;
}

// Adds files to a frame until one more would push its body past kMaxMessage, then starts the next.
// Each trial encodes the whole frame again, since JSON escaping makes the size hard to foretell;
// the 4 taken off is the length prefix, which the limit does not count.
QList<QByteArray> encodeFrames(const InstanceRequest &request)
{
    QList<QByteArray> frames;
    InstanceRequest current{request.capture, {}, request.clipboard, request.captureAgain};
    for (const QString &file : request.files) {
        InstanceRequest bigger = current;
        bigger.files << file;
        if (!current.files.isEmpty() && encode(bigger).size() - 4 > kMaxMessage) {
            frames << encode(current);
            // Later frames carry capture as false, so that a split request does not ask for the
            // capture twice.
            current = InstanceRequest{false, {file}};
        } else {
            current = bigger;
        }
    }
    // A request without files still gives one frame, which carries its flags.
    frames << encode(current);
    return frames;
}

// Takes one frame off the front of the buffer. Nothing returned with malformed false means that
// more bytes are needed, and the buffer is left as it is. With a length of 20 and 30 bytes at
// hand, 24 are removed and 6 stay for the next call.
std::optional<InstanceRequest> decode(QByteArray &buffer, bool *malformed)
{
    *malformed = false;
    if (buffer.size() < 4)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    // Checked before the body is awaited, so a huge length can neither make the buffer grow
    // towards it nor overflow the sum below.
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
    const QStringList known = {QStringLiteral("capture"), QStringLiteral("files"),
                               QStringLiteral("clipboard"), QStringLiteral("capture_again")};
    bool valid = error.error == QJsonParseError::NoError && document.isObject() &&
                 object.value(QStringLiteral("capture")).isBool() &&
                 object.value(QStringLiteral("files")).isArray() &&
                 (!object.contains(QStringLiteral("clipboard")) ||
                  object.value(QStringLiteral("clipboard")).isBool()) &&
                 (!object.contains(QStringLiteral("capture_again")) ||
                  object.value(QStringLiteral("capture_again")).isBool());
    // An unknown key spoils the whole message, so a new field must be added to this list as well
    // as to encode().
    for (const QString &key : object.keys())
        valid = valid && known.contains(key);
    InstanceRequest request;
    if (valid) {
        request.capture = object.value(QStringLiteral("capture")).toBool();
        request.clipboard = object.value(QStringLiteral("clipboard")).toBool();
        request.captureAgain = object.value(QStringLiteral("capture_again")).toBool();
        for (const QJsonValue &file : object.value(QStringLiteral("files")).toArray()) {
            // Paths must be absolute: the two processes may have different working directories.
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

// Asks the kernel who is at the other end of the socket; when it cannot tell, the answer is no.
bool sameUser(qintptr descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace

// Names the display in a form fit for a file name: "unix:0.1" and ":0" both give ":0", and
// "host:10.0" gives "host:10". Without DISPLAY the last part of WAYLAND_DISPLAY serves, so
// "/run/user/1000/wayland-1" gives "wayland-1".
QString instanceDisplay()
{
    // host:display.screen; the screen and a "unix" host name the same display.
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return qEnvironmentVariable("WAYLAND_DISPLAY").section(QLatin1Char('/'), -1);
    const QRegularExpression form(QStringLiteral("^(.*):(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch match = form.match(display);
    if (match.hasMatch()) {
        QString host = match.captured(1);
        if (host == QLatin1String("unix"))
            host.clear();
        display = host + QLatin1Char(':') + match.captured(2);
    }
    return display.replace(QLatin1Char('/'), QLatin1Char('_'));
}

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    // Closing the descriptor gives up the lock, and the next floatcap can take it.
    if (lock_ >= 0)
        ::close(lock_);
}

namespace {

// The folder the socket lies in, held open, and its name there.
std::pair<PrivateFolder, QString> socketPlace()
{
    // One floatcap per user and display: each display has its own tray and windows.
    PrivateFolder folder;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        folder = PrivateFolder::open(runtime + QStringLiteral("/floatcap"));
        if (!folder.isOpen())
            qCWarning(lcApp).noquote() << "the runtime folder is not used:" << folder.error();
    }
    // Reached with no runtime folder set as well as with one refused.
    if (!folder.isOpen())
        folder = privateTempFolder();
    const QString display = instanceDisplay();
    return {std::move(folder), QStringLiteral("instance") +
                                   (display.isEmpty() ? QString() : QLatin1Char('-') + display)};
}

} // namespace

std::optional<QString> SingleInstance::socketPath(QString *error)
{
    const auto [folder, name] = socketPlace();
    if (!folder.isOpen()) {
        if (error)
            *error = folder.error();
        return std::nullopt;
    }
    return folder.path() + name;
}

// Names the runtime folder only when it is a link, no folder, or another's. An unset variable or a
// folder unusable for other reasons gives nothing.
std::optional<QString> SingleInstance::refusedRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return std::nullopt;
    const PrivateFolder folder = PrivateFolder::open(runtime + QStringLiteral("/floatcap"));
    switch (folder.refusal()) {
    case PrivateFolder::Refusal::Link:
    case PrivateFolder::Refusal::NotFolder:
    case PrivateFolder::Refusal::Foreign:
        return folder.path();
    case PrivateFolder::Refusal::None:
    case PrivateFolder::Refusal::Unusable:
        break;
    }
    return std::nullopt;
}

int SingleInstance::connectToRunning()
{
    const auto [folder, name] = socketPlace();
    return folder.connect(name);
}

SingleInstance::HandOver SingleInstance::sendToRunning(const InstanceRequest &request,
                                                       const std::function<void()> &slow,
                                                       int patienceMs)
{
    return sendOn(connectToRunning(), request, slow, patienceMs);
}

// Takes over the connection: the socket closes it on every return once it has accepted the
// descriptor, and before that it is closed by hand. A negative one means that no instance was
// reached.
SingleInstance::HandOver SingleInstance::sendOn(int connection, const InstanceRequest &request,
                                                const std::function<void()> &slow, int patienceMs)
{
    constexpr int kSlowMs = 2000;
    if (connection < 0)
        return HandOver::Absent;
    QLocalSocket socket;
    if (!socket.setSocketDescriptor(connection)) {
        ::close(connection);
        return HandOver::Absent;
    }
    // Comes before the first write, so another user's process never gets the file names.
    if (!sameUser(socket.socketDescriptor()))
        return HandOver::Stranger;
    // The running instance answers one byte for each frame it has handled: 'k', or 'n' when
    // a picture did not open. A busy one answers late: the connection stands, so it is there.
    const QList<QByteArray> frames = InstanceProtocol::encodeFrames(request);
    for (const QByteArray &frame : frames)
        socket.write(frame);
    qsizetype answers = 0;
    bool refused = false;
    bool toldSlow = false;
    QElapsedTimer clock;
    clock.start();
    while (answers < frames.size()) {
        // A connection lost before any answer counts as no instance at all; lost after one, part
        // of the request was already handled.
        if (socket.state() != QLocalSocket::ConnectedState)
            return answers == 0 ? HandOver::Absent : HandOver::NoAnswer;
        const int waited = int(clock.elapsed());
        if (waited >= patienceMs)
            return HandOver::NoAnswer;
        if (!toldSlow && waited >= kSlowMs) {
            toldSlow = true;
            if (slow)
                slow();
        }
        // Wakes in time for the next thing due. With a patience of 10000 and 500 ms gone, the step
        // is 1500, which ends at the 2000 ms where slow() is called; after that it is at most a
        // second. The checks above keep it over zero, as a negative wait would have no end.
        const int step = qMin(patienceMs - waited, toldSlow ? 1000 : kSlowMs - waited);
        // The wait for writing is kept short so that answers arriving meanwhile are read too.
        if (socket.bytesToWrite() > 0)
            socket.waitForBytesWritten(qMin(step, 50));
        else
            socket.waitForReadyRead(step);
        const QByteArray answered = socket.readAll();
        answers += answered.count('k') + answered.count('n');
        // One 'n' among the answers makes the whole hand-over Refused, though the other frames
        // went well.
        refused |= answered.contains('n');
        // Each frame answered shows the instance at work: the patience starts again.
        if (!answered.isEmpty())
            clock.restart();
    }
    return refused ? HandOver::Refused : HandOver::Taken;
}

// Becomes the running instance, or fails and leaves neither lock nor server behind.
bool SingleInstance::listen(QString *error)
{
    const std::optional<QString> path = socketPath(error);
    if (!path)
        return false;
    // Whoever holds the lock is the instance; the socket beside it may be one a crash left.
    lock_ = ::open(QFile::encodeName(*path + QStringLiteral(".lock")).constData(),
                   O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting for that process to end.
    if (lock_ < 0 || flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        if (lock_ >= 0)
            ::close(lock_);
        lock_ = -1;
        if (error)
            *error = QStringLiteral("another floatcap holds %1.lock").arg(*path);
        return false;
    }
    // Only the lock's holder may do this: without it, the socket removed could be that of a live
    // instance.
    QLocalServer::removeServer(*path);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(*path)) {
        if (error)
            *error = server_->errorString();
        delete server_;
        server_ = nullptr;
        ::close(lock_);
        lock_ = -1;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}
void SingleInstance::accept()
{
    // One newConnection signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        if (!sameUser(socket->socketDescriptor())) {
            qCWarning(lcApp) << "dropped a connection from another user";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came before readyRead was connected would raise no signal of their own.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

// Bytes arrive in pieces of any size: what is left of an unfinished frame waits in the socket's
// "buffer" property, and several frames in one piece are handled in turn.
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
        // The answer comes once the pictures are open or refused, so that the sender's exit
        // status can say which; the sender counts the answers, so their order does not matter.
        const QPointer<QLocalSocket> guard(socket);
        // The answer may be called long after this returns, when the sender has gone; the guard
        // then turns it into nothing.
        const Answer answer = [guard](bool opened) {
            if (guard)
                guard->write(opened ? "k" : "n");
        };
        Q_EMIT requestReceived(*request, socket, answer);
        // A receiver of the signal may have brought the socket to its end, so it is not touched
        // again.
        if (!guard)
            return;
    }
    socket->setProperty("buffer", buffer);
}
