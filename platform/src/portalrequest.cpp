// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portalrequest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");

} // namespace

PortalRequest::PortalRequest(QObject *parent) : QObject(parent) {}

PortalRequest::~PortalRequest()
{
    // Only stops listening; a request still pending is not told to close.
    listenOn(QString());
}

// Moves the Response subscription to another request path, dropping the old one first so that at
// most one is held. An empty path just unsubscribes, and path_ then stands for no pending request.
void PortalRequest::listenOn(const QString &path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!path_.isEmpty())
        bus.disconnect(kService, path_, kRequest, kResponse, this,
                       SLOT(response(uint, QVariantMap)));
    path_ = path;
    if (!path_.isEmpty())
        bus.connect(kService, path_, kRequest, kResponse, this, SLOT(response(uint, QVariantMap)));
}

void PortalRequest::call(const QString &interface, const QString &method,
                         const QList<QVariant> &arguments, QVariantMap options,
                         const QString &token)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The portal derives request paths from the caller's unique bus name: ":1.42" loses its colon
    // and becomes "1_42", so token "t" gives /org/freedesktop/portal/desktop/request/1_42/t.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // Subscribed before the call is sent, so that a quick response is not missed.
    listenOn(QStringLiteral("%1/request/%2/%3").arg(kPath, sender, token));

    // Must be the same token as in the path above, or the portal would answer elsewhere.
    options.insert(QStringLiteral("handle_token"), token);
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    message.setArguments(arguments + QList<QVariant>{options});
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            Q_EMIT callFailed(reply.error().message());
            return;
        }
        // An older portal may answer on a path of its own choosing.
        if (!path_.isEmpty() && reply.value().path() != path_)
            listenOn(reply.value().path());
    });
}

void PortalRequest::close()
{
    if (path_.isEmpty())
        return;
    const QString path = path_;
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, path, kRequest, QStringLiteral("Close"));
    // Blocks the calling thread for up to five seconds; the result is ignored and listening ends
    // either way.
    QDBusConnection::sessionBus().call(message, QDBus::Block, 5000);
    listenOn(QString());
}

void PortalRequest::response(uint code, const QVariantMap &results)
{
    // Unsubscribes before emitting, so that a slot which starts another call() keeps its new
    // subscription.
    listenOn(QString());
    Q_EMIT responded(code, results);
}
