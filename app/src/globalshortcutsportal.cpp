#include "globalshortcutsportal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <platform/log.h>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kShortcutId = QStringLiteral("capture");

// A portal that neither answers nor fails must not leave the hot key undecided for long;
// binding may ask the user, though.
constexpr int kPatienceMs = 60 * 1000;

struct PortalShortcut
{
    QString id;
    QVariantMap properties;
};

QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

GlobalShortcutsPortal::GlobalShortcutsPortal(QObject *parent) : QObject(parent)
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

void GlobalShortcutsPortal::bind()
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        fail(QStringLiteral("no D-Bus session bus"));
        return;
    }
    QDBusConnection::sessionBus().connect(kService, kPath, kShortcuts, QStringLiteral("Activated"),
                                          this, SLOT(shortcutActivated(QDBusMessage)));
    const QVariantMap options{{QStringLiteral("handle_token"), QStringLiteral("floatcap_session")},
                              {QStringLiteral("session_handle_token"), QStringLiteral("floatcap")}};
    request(QStringLiteral("CreateSession"), {options}, QStringLiteral("floatcap_session"),
            SLOT(sessionCreated(uint, QVariantMap)));
    QTimer::singleShot(kPatienceMs, this,
                       [this] { fail(QStringLiteral("the desktop portal gave no answer")); });
}

void GlobalShortcutsPortal::request(const QString &method, const QList<QVariant> &arguments,
                                    const QString &token, const char *responseSlot)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    requestPath_ = QStringLiteral("%1/request/%2/%3").arg(kPath, sender, token);
    // Subscribed before the call, so that a quick answer is not missed.
    bus.connect(kService, requestPath_, kRequest, QStringLiteral("Response"), this, responseSlot);

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kShortcuts, method);
    call.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this,
        [this, responseSlot, bus](QDBusPendingCallWatcher *w) mutable {
            w->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *w;
            if (reply.isError()) {
                fail(QStringLiteral("no global shortcuts portal: %1").arg(reply.error().message()));
                return;
            }
            // An older portal may answer on a path of its own choosing.
            if (reply.value().path() != requestPath_) {
                bus.disconnect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                               responseSlot);
                requestPath_ = reply.value().path();
                bus.connect(kService, requestPath_, kRequest, QStringLiteral("Response"), this,
                            responseSlot);
            }
        });
}

void GlobalShortcutsPortal::sessionCreated(uint code, const QVariantMap &results)
{
    QDBusConnection::sessionBus().disconnect(kService, requestPath_, kRequest,
                                             QStringLiteral("Response"), this,
                                             SLOT(sessionCreated(uint, QVariantMap)));
    sessionHandle_ = results.value(QStringLiteral("session_handle")).toString();
    if (code != 0 || sessionHandle_.isEmpty()) {
        fail(QStringLiteral("the global shortcuts portal refused a session"));
        return;
    }
    const QVariantMap properties{
        {QStringLiteral("description"), QStringLiteral("Capture a part of the screen")},
        {QStringLiteral("preferred_trigger"), QStringLiteral("CTRL+SHIFT+5")}};
    const QList<PortalShortcut> shortcuts{{kShortcutId, properties}};
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(sessionHandle_)), QVariant::fromValue(shortcuts),
             QString(),
             QVariantMap{{QStringLiteral("handle_token"), QStringLiteral("floatcap_bind")}}},
            QStringLiteral("floatcap_bind"), SLOT(shortcutsBound(uint, QVariantMap)));
}

void GlobalShortcutsPortal::shortcutsBound(uint code, const QVariantMap &results)
{
    QDBusConnection::sessionBus().disconnect(kService, requestPath_, kRequest,
                                             QStringLiteral("Response"), this,
                                             SLOT(shortcutsBound(uint, QVariantMap)));
    if (code != 0) {
        fail(QStringLiteral("the global shortcut was not bound"));
        return;
    }
    QString trigger;
    QList<PortalShortcut> shortcuts;
    const QVariant value = results.value(QStringLiteral("shortcuts"));
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> shortcuts;
    for (const PortalShortcut &shortcut : shortcuts)
        if (shortcut.id == kShortcutId)
            trigger = shortcut.properties.value(QStringLiteral("trigger_description")).toString();
    if (finished_)
        return;
    finished_ = true;
    emit bound(trigger);
}

void GlobalShortcutsPortal::shortcutActivated(const QDBusMessage &signal)
{
    // Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options)
    const QList<QVariant> args = signal.arguments();
    if (args.size() < 2)
        return;
    if (qdbus_cast<QDBusObjectPath>(args[0]).path() == sessionHandle_ &&
        args[1].toString() == kShortcutId)
        emit activated();
}

void GlobalShortcutsPortal::fail(const QString &reason)
{
    if (finished_)
        return;
    finished_ = true;
    emit unavailable(reason);
}
