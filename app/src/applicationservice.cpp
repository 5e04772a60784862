// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationservice.h"

#include "app/singleinstance.h"
#include "log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUrl>

namespace {

const QString kService = QStringLiteral("org.floatcap.Floatcap");
const QString kPath = QStringLiteral("/org/floatcap/Floatcap");

} // namespace

ApplicationService::ApplicationService(QObject *parent) : QObject(parent) {}

void ApplicationService::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcApp) << "no session bus: reached through the single-instance socket only";
        return;
    }
    // The object is exported before the name is asked for, so a call that arrives as soon as the
    // name is owned already finds it. The slots of the class become the methods of the interface
    // named in its Q_CLASSINFO.
    if (!bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots)) {
        qCWarning(lcApp).noquote() << "cannot export" << kPath << "on the session bus";
        return;
    }
    // RequestName by hand: QDBusConnection::registerService() would wait for the answer.
    constexpr uint kDoNotQueue = 4;
    QDBusMessage request = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("RequestName"));
    // RequestName takes a string and an unsigned 32-bit number, in this order. With this flag a
    // name held by another program gives a refusal at once instead of a place in the queue for it.
    request << kService << kDoNotQueue;
    // As a child of this object the watcher goes away with it when no answer has come by then.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<uint> reply = *call;
        constexpr uint kPrimaryOwner = 1;
        constexpr uint kAlreadyOwner = 4;
        // The error is checked first because a failed reply carries no result, and its value would
        // read as a plain 0.
        if (reply.isError())
            qCWarning(lcApp).noquote()
                << "cannot own the bus name" << kService << ":" << reply.error().message();
        else if (reply.value() == kPrimaryOwner || reply.value() == kAlreadyOwner)
            qCInfo(lcApp).noquote() << "bus name" << kService << "owned";
        else
            qCWarning(lcApp).noquote()
                << "the bus name" << kService << "is held by another program; going on without it";
    });
}

std::optional<InstanceRequest> ApplicationService::actionRequest(const QString &name)
{
    // The actions of the desktop entry's [Desktop Action ...] groups, by their ids there.
    // The desktop launches the action by its id, "Capture"; scripts and the keybinding write
    // it in lower case.
    InstanceRequest request;
    // The whole name has to match: "Capture" and "CAPTURE" pass, "capture-again" does not.
    if (name.compare(QLatin1String("capture"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    request.capture = true;
    return request;
}

std::optional<QString> ApplicationService::localPath(const QString &uri)
{
    // In strict mode a malformed URI is invalid, where the tolerant default would try to repair it
    // into some other path.
    const QUrl url(uri, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile() ||
        !(url.host().isEmpty() || url.host() == QLatin1String("localhost")))
        return std::nullopt;
    const QString path = url.toLocalFile();
    // A relative URI such as file:a.png gives "a.png" and is refused here. The length is counted
    // in UTF-16 units after percent-decoding: 65536 / 2 = 32768 still passes, 32769 does not.
    if (!path.startsWith(QLatin1Char('/')) || path.size() > InstanceProtocol::kMaxMessage / 2)
        return std::nullopt;
    return path;
}

void ApplicationService::Activate(const QVariantMap &)
{
    qCInfo(lcApp) << "activated on the session bus";
    Q_EMIT requested(InstanceRequest{});
}

void ApplicationService::Open(const QStringList &uris, const QVariantMap &)
{
    InstanceRequest request;
    for (const QString &uri : uris) {
        // A refused URI is skipped and the others still go into the request. The caller chooses
        // the text, so the log line is cut at 256 characters.
        if (const std::optional<QString> path = localPath(uri))
            request.files << *path;
        else
            qCWarning(lcApp).noquote() << "Open on the session bus: refused" << uri.left(256)
                                       << "(only file: URIs of local files)";
    }
    // With no file left nothing is sent, since an empty request is what Activate() sends.
    if (!request.files.isEmpty())
        Q_EMIT requested(request);
}

void ApplicationService::ActivateAction(const QString &name, const QVariantList &,
                                        const QVariantMap &)
{
    if (const std::optional<InstanceRequest> request = actionRequest(name))
        Q_EMIT requested(*request);
    else
        qCWarning(lcApp).noquote()
            << "ActivateAction on the session bus: no action" << name.left(64);
}
