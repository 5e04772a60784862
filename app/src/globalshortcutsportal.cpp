/*
 * Binds one capture shortcut through the desktop's global shortcuts portal and reports its
 * presses. bind() subscribes to the Activated signal and asks for a session; the session's handle
 * is then needed to bind the shortcut, and each answer reaches the next step through request().
 * The outcome is told by either bound or unavailable: finished_ lets the first one out and holds
 * back whatever comes later, be it an answer, a failure or the timeout.
 */
#include "globalshortcutsportal.h"

#include <platform/portalrequest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QTimer>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kShortcutId = QStringLiteral("capture");

// A portal that neither answers nor fails must not leave the hot key undecided for long;
// binding may ask the user, though.
constexpr int kPatienceMs = 60 * 1000;

struct PortalShortcut
{
    QString id;
    QVariantMap properties;
};

// On the bus a shortcut is the structure (sa{sv}). Both operators must keep the id first and the
// properties second, as the portal defines it.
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
    // Qt D-Bus can marshal its own types only until others are registered, so both the structure
    // and the list of it are registered before any call carries them.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

void GlobalShortcutsPortal::bind()
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        fail(QStringLiteral("no D-Bus session bus"));
        return;
    }
    // Subscribed before the session exists, so that no press is missed between the binding and its
    // answer.
    QDBusConnection::sessionBus().connect(kService, kPath, kShortcuts, QStringLiteral("Activated"),
                                          this, SLOT(shortcutActivated(QDBusMessage)));
    const QVariantMap options{{QStringLiteral("session_handle_token"), QStringLiteral("floatcap")}};
    request(QStringLiteral("CreateSession"), {}, options, QStringLiteral("floatcap_session"),
            &GlobalShortcutsPortal::sessionCreated);
    // One limit of 60 seconds covers both steps together. The timer is not stopped on success; it
    // then runs into fail(), which does nothing once an outcome is out.
    QTimer::singleShot(kPatienceMs, this,
                       [this] { fail(QStringLiteral("the desktop portal gave no answer")); });
}

void GlobalShortcutsPortal::request(const QString &method, const QList<QVariant> &arguments,
                                    const QVariantMap &options, const QString &token, Step next)
{
    // One object serves one call. Either signal ends it, with deleteLater() because the object is
    // still emitting at that moment.
    auto *step = new PortalRequest(this);
    connect(step, &PortalRequest::responded, this,
            [this, step, next](uint code, const QVariantMap &results) {
                step->deleteLater();
                (this->*next)(code, results);
            });
    connect(step, &PortalRequest::callFailed, this, [this, step](const QString &message) {
        step->deleteLater();
        fail(QStringLiteral("no global shortcuts portal: %1").arg(message));
    });
    step->call(kShortcuts, method, arguments, options, token);
}

void GlobalShortcutsPortal::sessionCreated(uint code, const QVariantMap &results)
{
    // Kept for two later uses: the BindShortcuts call and the check of each Activated signal. Code
    // 0 means success, yet a session without a handle could not be bound to, so it counts as
    // refused too.
    sessionHandle_ = results.value(QStringLiteral("session_handle")).toString();
    if (code != 0 || sessionHandle_.isEmpty()) {
        fail(QStringLiteral("the global shortcuts portal refused a session"));
        return;
    }
    // The trigger is a preference: the desktop or the user may settle on another, which is why
    // shortcutsBound() reads back the one really given.
    const QVariantMap properties{
        {QStringLiteral("description"), tr("Capture a part of the screen")},
        {QStringLiteral("preferred_trigger"), QStringLiteral("CTRL+SHIFT+5")}};
    const QList<PortalShortcut> shortcuts{{kShortcutId, properties}};
    // The handle came as a string, but this method takes an object path, hence the conversion.
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(sessionHandle_)), QVariant::fromValue(shortcuts),
             QString()},
            {}, QStringLiteral("floatcap_bind"), &GlobalShortcutsPortal::shortcutsBound);
}

void GlobalShortcutsPortal::shortcutsBound(uint code, const QVariantMap &results)
{
    if (code != 0) {
        fail(QStringLiteral("the global shortcut was not bound"));
        return;
    }
    QString trigger;
    QList<PortalShortcut> shortcuts;
    // Qt leaves an array of structures inside a map undecoded, as a QDBusArgument, to be read with
    // the operator above. When the entry is missing the list stays empty, and the binding is still
    // reported, with an empty trigger.
    const QVariant value = results.value(QStringLiteral("shortcuts"));
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> shortcuts;
    for (const PortalShortcut &shortcut : shortcuts)
        if (shortcut.id == kShortcutId)
            trigger = shortcut.properties.value(QStringLiteral("trigger_description")).toString();
    // A user may answer the portal's dialog after the timeout has already reported the portal as
    // unavailable; bound is then not sent as a second outcome.
    if (finished_)
        return;
    finished_ = true;
    Q_EMIT bound(trigger);
}

void GlobalShortcutsPortal::shortcutActivated(const QDBusMessage &signal)
{
    // Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options)
    const QList<QVariant> args = signal.arguments();
    // Guards the two indexed reads below; the timestamp and the options are not used.
    if (args.size() < 2)
        return;
    // Both have to match, so a press belonging to another session or another shortcut is ignored.
    if (qdbus_cast<QDBusObjectPath>(args[0]).path() == sessionHandle_ &&
        args[1].toString() == kShortcutId)
        Q_EMIT activated();
}

void GlobalShortcutsPortal::fail(const QString &reason)
{
    if (finished_)
        return;
    finished_ = true;
    Q_EMIT unavailable(reason);
}
