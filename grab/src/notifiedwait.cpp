// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifiedwait.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

#include <utility>

namespace grab {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// Banners slide away: out of the picture by the time it is taken.
constexpr int kCloseBeforeEndMs = 600;

QDBusMessage notifications(const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

} // namespace

NotifiedWait::NotifiedWait(QObject *parent) : QObject(parent)
{
    // One shot: start() arms it once and its timeout runs close().
    closer_.setSingleShot(true);
    connect(&closer_, &QTimer::timeout, this, &NotifiedWait::close);
}

NotifiedWait::~NotifiedWait()
{
    close();
}

void NotifiedWait::start(int seconds)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Seconds are whole, so this turns away 0 and below: 1 second gives 1000, above 600.
    if (!bus.isConnected() || seconds * 1000 <= kCloseBeforeEndMs)
        return;
    QDBusMessage notify = notifications(QStringLiteral("Notify"));
    const QString summary =
        seconds == 1 ? tr("Capture in 1 second") : tr("Capture in %n seconds", nullptr, seconds);
    // The id 0 asks for a new notification instead of replacing one. The last argument is its
    // lifetime: a wait of 3 seconds gives 2400 ms, the same moment at which closer_ fires.
    notify << QStringLiteral("Floatcap") << uint(0) << QStringLiteral("floatcap") << summary
           << QString() << QStringList()
           << QVariantMap{{QStringLiteral("transient"), true},
                          {QStringLiteral("urgency"), QVariant::fromValue(uchar(0))},
                          {QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName()}}
           << int(seconds * 1000 - kCloseBeforeEndMs);
    // Asynchronous, so a slow notification server does not hold up the wait.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        // id_ stays 0 here, and close() then has nothing to take back.
        if (reply.isError())
            return;
        // Its time may be over already.
        if (closed_)
            sendClose(reply.value());
        else
            id_ = reply.value();
    });
    closer_.start(seconds * 1000 - kCloseBeforeEndMs);
}

void NotifiedWait::close()
{
    if (closed_)
        return;
    // Set even while the id is still unknown: the reply handler in start() sees it and sends the
    // close itself.
    closed_ = true;
    closer_.stop();
    // The id is cleared as it is handed over, so it is sent once.
    if (id_ != 0)
        sendClose(std::exchange(id_, 0));
}

void NotifiedWait::sendClose(uint id)
{
    QDBusMessage message = notifications(QStringLiteral("CloseNotification"));
    message << id;
    // NoBlock sends the message without waiting for an answer, so the destructor is not held up
    // either.
    QDBusConnection::sessionBus().call(message, QDBus::NoBlock);
}

} // namespace grab
