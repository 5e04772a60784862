// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/swayipc.h"

#include "log.h"
#include "platform/session.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <optional>
#include <xcb/xcb.h>

namespace swayipc {

namespace {

constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
constexpr qsizetype kHeaderSize = sizeof(kMagic) + 2 * sizeof(uint32_t);
// What may wait for a socket that does not take it: a burst of nudges, not a backlog.
constexpr qsizetype kMaxQueued = 64 * 1024;

uint32_t headerField(const QByteArray &buffer, qsizetype offset)
{
    uint32_t value = 0;
    std::memcpy(&value, buffer.constData() + offset, sizeof(value));
    return value;
}

} // namespace

QByteArray frame(uint32_t type, const QByteArray &payload)
{
    const auto length = uint32_t(payload.size());
    QByteArray message(kMagic, sizeof(kMagic));
    message.append(reinterpret_cast<const char *>(&length), sizeof(length));
    message.append(reinterpret_cast<const char *>(&type), sizeof(type));
    return message + payload;
}

Take takeMessage(QByteArray &buffer, Message *message)
{
    const qsizetype magic = std::min(buffer.size(), qsizetype(sizeof(kMagic)));
    if (std::memcmp(buffer.constData(), kMagic, size_t(magic)) != 0)
        return Take::Garbage;
    if (buffer.size() < kHeaderSize)
        return Take::NeedMore;
    const uint32_t length = headerField(buffer, sizeof(kMagic));
    if (length > kMaxPayload)
        return Take::Garbage;
    if (buffer.size() < kHeaderSize + qsizetype(length))
        return Take::NeedMore;
    message->type = headerField(buffer, sizeof(kMagic) + sizeof(uint32_t));
    message->payload = buffer.mid(kHeaderSize, length);
    buffer.remove(0, kHeaderSize + length);
    return Take::Message;
}

bool parseCommandReply(const QByteArray &payload, QStringList *errors)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    QStringList failed;
    for (const QJsonValue &value : document.array()) {
        const QJsonValue success = value.toObject().value(QStringLiteral("success"));
        if (!success.isBool())
            return false;
        if (!success.toBool())
            failed << value.toObject().value(QStringLiteral("error")).toString();
    }
    *errors = failed;
    return true;
}

QByteArray moveCommand(uint32_t x11Window, QPoint topLeft)
{
    return "[id=" + QByteArray::number(x11Window) + "] move absolute position " +
           QByteArray::number(topLeft.x()) + ' ' + QByteArray::number(topLeft.y());
}

Connection::Connection(const QString &socketPath, QObject *parent)
    : QObject(parent), path_(socketPath), socket_(new QLocalSocket(this))
{
    connect(socket_, &QLocalSocket::connected, this, &Connection::onConnected);
    connect(socket_, &QLocalSocket::readyRead, this, &Connection::onReadyRead);
    connect(socket_, &QLocalSocket::errorOccurred, this, &Connection::onError);
    connect(socket_, &QLocalSocket::disconnected, this, [this] { received_.clear(); });
}

Connection::~Connection() = default;

bool Connection::isConnected() const
{
    return socket_->state() == QLocalSocket::ConnectedState;
}

void Connection::runCommand(const QByteArray &command)
{
    const QByteArray message = frame(kRunCommand, command);
    switch (socket_->state()) {
    case QLocalSocket::ConnectedState:
        // A sway that stopped reading gets no more.
        if (socket_->bytesToWrite() < kMaxQueued)
            socket_->write(message);
        return;
    case QLocalSocket::UnconnectedState:
        // Whatever queued for a connection that never came was dropped with it. Connecting
        // returns at once on a local socket; onConnected sends what queued meanwhile.
        queued_ = message;
        socket_->connectToServer(path_);
        return;
    default:
        if (queued_.size() < kMaxQueued)
            queued_ += message;
        return;
    }
}

void Connection::onConnected()
{
    socket_->write(queued_);
    queued_.clear();
}

void Connection::onReadyRead()
{
    received_ += socket_->readAll();
    Message message;
    for (;;) {
        switch (takeMessage(received_, &message)) {
        case Take::NeedMore:
            return;
        case Take::Garbage:
            if (!std::exchange(loggedGarbage_, true))
                qCWarning(lcPlatform).noquote() << "sway IPC: unreadable reply, connecting again";
            drop();
            return;
        case Take::Message:
            break;
        }
        if (message.type != kRunCommand)
            continue;
        QStringList errors;
        if (!parseCommandReply(message.payload, &errors)) {
            if (!std::exchange(loggedGarbage_, true))
                qCWarning(lcPlatform).noquote() << "sway IPC: unreadable reply, connecting again";
            drop();
            return;
        }
        if (!errors.isEmpty() && !std::exchange(loggedFailure_, true))
            qCWarning(lcPlatform).noquote()
                << QStringLiteral("sway IPC: command failed: %1").arg(errors.constFirst());
        Q_EMIT replied(errors);
    }
}

void Connection::onError()
{
    // A connection that never came: what waited for it is dropped.
    if (socket_->state() != QLocalSocket::ConnectedState && !queued_.isEmpty()) {
        queued_.clear();
        if (!std::exchange(loggedUnreachable_, true))
            qCWarning(lcPlatform).noquote() << QStringLiteral("sway IPC: cannot reach %1: %2")
                                                   .arg(path_, socket_->errorString());
    }
}

void Connection::drop()
{
    received_.clear();
    socket_->abort();
}

bool onXWaylandUnderSway()
{
    if (!qGuiApp)
        return false;
    static const bool places = QGuiApplication::platformName() == QLatin1String("xcb") &&
                               isWaylandSession() && !qEnvironmentVariableIsEmpty("SWAYSOCK");
    return places;
}

namespace {

Connection *sway()
{
    static QPointer<Connection> connection;
    if (!connection)
        connection = new Connection(qEnvironmentVariable("SWAYSOCK"), qGuiApp);
    return connection;
}

// X11 root coordinates: Qt keeps a screen's top-left and scales what lies within it.
QPoint nativePoint(const QWindow *window, QPoint point)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return point;
    const QPoint origin = screen->geometry().topLeft();
    const QPointF scaled = QPointF(point - origin) * screen->devicePixelRatio();
    return origin + scaled.toPoint();
}

// sway answers a mapped floating window's configure request by centring it there and then,
// outside its own record of the window, and maps a window just shown centred. So the command
// goes out once sway has answered, with a ConfigureNotify elsewhere than asked, or when no
// answer showed soon (a centred window centred again moves nowhere). An answer that comes
// after the command leaves sway's record saying "there" while the window is not, and the
// same command would change nothing: a step aside first, once sway has made it, moves it
// again.
class Placement : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit Placement(QWindow *window)
        : QObject(window), window_(window), id_(uint32_t(window->winId()))
    {
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
        unanswered_.setSingleShot(true);
        unanswered_.setInterval(kAnswerSeen);
        connect(&unanswered_, &QTimer::timeout, this, [this] {
            if (!sentWanted_ && !aside_)
                send(target_);
        });
    }
    ~Placement() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    static Placement *of(QWindow *window)
    {
        for (QObject *child : window->children())
            if (auto *placement = dynamic_cast<Placement *>(child))
                return placement;
        return nullptr;
    }

    void ask(QPoint topLeft)
    {
        wanted_ = topLeft;
        target_ = nativePoint(window_, topLeft);
        sentWanted_ = false;
        aside_.reset();
        asks_ = 0;
        const bool mapped = window_->isExposed();
        until_ = QDeadlineTimer(mapped ? kAnswerWait : kMapWait);
        // Centring a window that is centred already shows nothing.
        if (mapped)
            unanswered_.start();
    }

    std::optional<QPoint> asked() const
    {
        return until_.hasExpired() ? std::nullopt : std::optional<QPoint>(wanted_);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The user takes the window: its moves are theirs from now on.
        if (event->type() == QEvent::MouseButtonPress) {
            until_ = QDeadlineTimer();
            unanswered_.stop();
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The X server's and any sent by sway alike.
        if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY)
            return false;
        const auto *configure = static_cast<const xcb_configure_notify_event_t *>(message);
        // sway does not reparent: the position is on the root window.
        if (configure->window == id_)
            placedAt(QPoint(configure->x, configure->y));
        return false;
    }

private:
    // How long sway may take to map a window after Qt shows it, and to answer a configure
    // request; later moves are the user's or sway's own.
    static constexpr int kMapWait = 5000;
    static constexpr int kAnswerWait = 2000;
    static constexpr int kAnswerSeen = 100;
    static constexpr int kMaxAsks = 8;

    void placedAt(QPoint at)
    {
        if (until_.hasExpired() || at == target_)
            return;
        if (aside_ && at == *aside_) {
            aside_.reset();
            send(target_);
        } else if (sentWanted_ || aside_) {
            // Not the step asked for last: sway's record may already say that one.
            aside_ = target_ + QPoint(0, aside_ == target_ + QPoint(0, 1) ? -1 : 1);
            send(*aside_);
        } else {
            send(target_);
        }
    }

    void send(QPoint root)
    {
        if (asks_ == kMaxAsks)
            return;
        ++asks_;
        unanswered_.stop();
        sentWanted_ = sentWanted_ || root == target_;
        until_ = QDeadlineTimer(kAnswerWait);
        sway()->runCommand(moveCommand(id_, root));
    }

    QWindow *window_;
    uint32_t id_;
    QTimer unanswered_;
    QPoint wanted_; // Qt's coordinates
    QPoint target_; // the same on the root window
    std::optional<QPoint> aside_;
    bool sentWanted_ = false;
    QDeadlineTimer until_;
    int asks_ = 0;
};

} // namespace

void requestWindowPosition(QWindow *window, QPoint topLeft)
{
    if (!onXWaylandUnderSway() || !window)
        return;
    Placement *placement = Placement::of(window);
    if (!placement)
        placement = new Placement(window);
    placement->ask(topLeft);
}

std::optional<QPoint> requestedWindowPosition(QWindow *window)
{
    if (!onXWaylandUnderSway() || !window)
        return std::nullopt;
    const Placement *placement = Placement::of(window);
    return placement ? placement->asked() : std::nullopt;
}

} // namespace swayipc
