// SPDX-License-Identifier: GPL-3.0-or-later
#include "globalshortcutsportal.h"

#include <platform/portalrequest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>

namespace {

// Talks to the desktop portal over D-Bus in a chain of asynchronous steps. The first offer()
// schedules bind(), which subscribes to the signals, asks for the version and creates a session;
// sessionCreated() then binds the shortcuts, and shortcutsBound() reads the answer. A later
// offer() replaces an open session with a new one. sessionHandle_ is empty while no session is
// open, and the signal handlers use it to drop signals of other sessions. finished_ lets one
// outcome through, either bound() or unavailable(); later changes are told by triggerChanged().
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// A portal that neither answers nor fails must not leave the hot key undecided for long;
// binding may ask the user, though.
constexpr int kPatienceMs = 60 * 1000;

// One entry of the portal's shortcut lists, the structure (sa{sv}) on the bus.
struct PortalShortcut
{
    QString id;
    QVariantMap properties;
};

// The order of the fields is the wire format: the id first, then the properties. The reading
// operator below must keep to the same order.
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

// The macro has to stand at global scope, so the unnamed namespace is closed before it and opened
// again after.
Q_DECLARE_METATYPE(PortalShortcut)

namespace {

// The trigger_description of each shortcut in a list the portal sent.
QMap<QString, QString> triggers(const QVariant &value)
{
    // Stays empty when the value is missing or is no D-Bus argument, so the caller gets an empty
    // map and not an error.
    QList<PortalShortcut> shortcuts;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> shortcuts;
    // A shortcut without a trigger_description is kept with an empty text; of two entries with the
    // same id the last one wins.
    QMap<QString, QString> found;
    for (const PortalShortcut &shortcut : shortcuts)
        found.insert(shortcut.id,
                     shortcut.properties.value(QStringLiteral("trigger_description")).toString());
    return found;
}

QString description(const QString &id)
{
    if (id == QLatin1String("clipboard"))
        return GlobalShortcutsPortal::tr("Open a snap of the clipboard's picture");
    return GlobalShortcutsPortal::tr("Capture a part of the screen");
}

// The shortcuts with their preferred triggers in the portal's a(sa{sv}).
QList<PortalShortcut> offered(const QMap<QString, QString> &preferredTriggers)
{
    QList<PortalShortcut> shortcuts;
    for (auto it = preferredTriggers.cbegin(); it != preferredTriggers.cend(); ++it)
        shortcuts.append({it.key(),
                          {{QStringLiteral("description"), description(it.key())},
                           {QStringLiteral("preferred_trigger"), it.value()}}});
    return shortcuts;
}

} // namespace

GlobalShortcutsPortal::GlobalShortcutsPortal(QObject *parent) : QObject(parent)
{
    // Qt can put these types on the bus only once they are registered, so this comes before any
    // call.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

void GlobalShortcutsPortal::offer(const QString &id, const QString &preferredTrigger)
{
    // An unknown id reads as an empty trigger, so withdrawing a shortcut that was never offered,
    // or repeating an offer, ends here and starts no session.
    if (preferredTriggers_.value(id) == preferredTrigger)
        return;
    // Removed, not stored empty: the map holds just the shortcuts that have a key, and all of it
    // is sent to the portal.
    if (preferredTrigger.isEmpty())
        preferredTriggers_.remove(id);
    else
        preferredTriggers_.insert(id, preferredTrigger);
    // Set by the first offer and never cleared. Offers that follow before bind() has run also come
    // this way, but rebind() returns at once without a session, and bind() then sends them all
    // together.
    if (binding_) {
        rebind();
        return;
    }
    binding_ = true;
    QTimer::singleShot(0, this, &GlobalShortcutsPortal::bind);
}

void GlobalShortcutsPortal::bind()
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        fail(QStringLiteral("no D-Bus session bus"));
        return;
    }
    // Subscribed once for all later sessions, and before the first is created, so that no early
    // signal is lost.
    QDBusConnection::sessionBus().connect(kService, kPath, kShortcuts, QStringLiteral("Activated"),
                                          this, SLOT(shortcutActivated(QDBusMessage)));
    QDBusConnection::sessionBus().connect(kService, kPath, kShortcuts,
                                          QStringLiteral("ShortcutsChanged"), this,
                                          SLOT(shortcutsChanged(QDBusMessage)));
    readVersion();
    createSession();
    // Started once, for the first session. If an outcome is already known by then, fail() does
    // nothing.
    QTimer::singleShot(kPatienceMs, this,
                       [this] { fail(QStringLiteral("the desktop portal gave no answer")); });
}

void GlobalShortcutsPortal::createSession()
{
    // Tokens of their own for each session, so that a new one never meets the old one's paths.
    ++generation_;
    // The first session uses the bare names, such as "floatcap"; the second uses "floatcap2" and
    // "floatcap_session2".
    const QString suffix = generation_ > 1 ? QString::number(generation_) : QString();
    // KDE's portal (5.27) takes the shortcuts at CreateSession already, as a(sa{sv}).
    const QVariantMap options{
        {QStringLiteral("session_handle_token"), QStringLiteral("floatcap") + suffix},
        {QStringLiteral("shortcuts"), QVariant::fromValue(offered(preferredTriggers_))}};
    request(QStringLiteral("CreateSession"), {}, options,
            QStringLiteral("floatcap_session") + suffix, &GlobalShortcutsPortal::sessionCreated);
}

// Makes one PortalRequest for each call, and the request deletes itself whichever way it ends. A
// response goes to `next` with its code, even a refusal, so each step has to check the code; a
// call that fails outright goes to fail().
void GlobalShortcutsPortal::request(const QString &method, const QList<QVariant> &arguments,
                                    const QVariantMap &options, const QString &token, Step next)
{
    auto *step = new PortalRequest(this);
    connect(step, &PortalRequest::responded, this,
            [this, step, next](uint code, const QVariantMap &results) {
                // Deleted later, not now, because the request is still emitting the signal that
                // runs this.
                step->deleteLater();
                (this->*next)(code, results);
            });
    connect(step, &PortalRequest::callFailed, this, [this, step](const QString &message) {
        step->deleteLater();
        fail(QStringLiteral("no global shortcuts portal: %1").arg(message));
    });
    // Called after both connections are made, so that either ending finds its handler.
    step->call(kShortcuts, method, arguments, options, token);
}

void GlobalShortcutsPortal::sessionCreated(uint code, const QVariantMap &results)
{
    // A missing handle reads as an empty string and is treated like a refusal. Code 0 is the
    // portal's success; other codes mean that the user cancelled or that it ended otherwise.
    sessionHandle_ = results.value(QStringLiteral("session_handle")).toString();
    if (code != 0 || sessionHandle_.isEmpty()) {
        fail(QStringLiteral("the global shortcuts portal refused a session"));
        return;
    }
    bindShortcuts();
}

// Reads preferredTriggers_ anew, so that offers made while the session was being created are
// included. The empty string among the arguments is the parent window: there is none.
void GlobalShortcutsPortal::bindShortcuts()
{
    const QString suffix = generation_ > 1 ? QString::number(generation_) : QString();
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(sessionHandle_)),
             QVariant::fromValue(offered(preferredTriggers_)), QString()},
            {}, QStringLiteral("floatcap_bind") + suffix, &GlobalShortcutsPortal::shortcutsBound);
}

void GlobalShortcutsPortal::rebind()
{
    // Still on its way, the session binds the new key when it comes.
    if (sessionHandle_.isEmpty())
        return;
    // A session binds its shortcuts once: the new key goes with a new session.
    QDBusMessage close = QDBusMessage::createMethodCall(
        kService, sessionHandle_, QStringLiteral("org.freedesktop.portal.Session"),
        QStringLiteral("Close"));
    QDBusConnection::sessionBus().asyncCall(close);
    // Cleared before the new session is asked for: signals of the old one no longer match,
    // configure() does nothing, and further offers wait for the new session.
    sessionHandle_.clear();
    createSession();
}

// Runs beside the session's steps and does not hold them up. On an error version_ stays 0, so
// canConfigure() stays false and no signal is sent.
void GlobalShortcutsPortal::readVersion()
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kShortcuts << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *call;
                if (reply.isError())
                    return;
                // Set before the signal, since canConfigure() reads it.
                version_ = reply.value().variant().toUInt();
                Q_EMIT configurableChanged(canConfigure());
            });
}

void GlobalShortcutsPortal::configure()
{
    // The call needs an open session as well as a portal that knows the method, so it does nothing
    // between two sessions.
    if (sessionHandle_.isEmpty() || !canConfigure())
        return;
    // ConfigureShortcuts(o session_handle, s parent_window, a{sv} options): no Request.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kShortcuts,
                                                       QStringLiteral("ConfigureShortcuts"));
    call << QVariant::fromValue(QDBusObjectPath(sessionHandle_)) << QString() << QVariantMap();
    QDBusConnection::sessionBus().asyncCall(call);
}

void GlobalShortcutsPortal::shortcutsBound(uint code, const QVariantMap &results)
{
    if (code != 0) {
        fail(QStringLiteral("the global shortcut was not bound"));
        return;
    }
    const QVariant shortcuts = results.value(QStringLiteral("shortcuts"));
    // Told before the checks below, so that listeners learn of an empty trigger even when the
    // binding then counts as failed.
    tellTriggers(shortcuts);
    // An answer without a key for the capture bound nothing the user could press.
    const QString trigger = triggers(shortcuts).value(QStringLiteral("capture"));
    if (trigger.trimmed().isEmpty()) {
        fail(QStringLiteral("the global shortcut was not bound: the portal names no key for it"));
        return;
    }
    // A later session also ends here; its keys have already been told by tellTriggers().
    if (finished_)
        return;
    finished_ = true;
    Q_EMIT bound(trigger);
}

void GlobalShortcutsPortal::shortcutsChanged(const QDBusMessage &signal)
{
    // ShortcutsChanged(o session_handle, a(sa{sv}) shortcuts)
    const QList<QVariant> args = signal.arguments();
    // The length is checked before args[1] is read. A change reported for a session that has been
    // replaced is dropped.
    if (args.size() < 2 || qdbus_cast<QDBusObjectPath>(args[0]).path() != sessionHandle_)
        return;
    tellTriggers(args[1]);
}

// Goes through the shortcuts offered, not those the portal listed, so that one it left out is told
// with an empty trigger. With "capture" and "clipboard" offered and only "capture" listed,
// "clipboard" is told as having no key.
void GlobalShortcutsPortal::tellTriggers(const QVariant &shortcuts)
{
    const QMap<QString, QString> told = triggers(shortcuts);
    for (auto it = preferredTriggers_.cbegin(); it != preferredTriggers_.cend(); ++it)
        Q_EMIT triggerChanged(it.key(), told.value(it.key()));
}

void GlobalShortcutsPortal::shortcutActivated(const QDBusMessage &signal)
{
    // Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options)
    const QList<QVariant> args = signal.arguments();
    if (args.size() < 2)
        return;
    // The session must be the current one, and the shortcut must still be offered: a press of one
    // withdrawn in the meantime is ignored.
    if (qdbus_cast<QDBusObjectPath>(args[0]).path() == sessionHandle_ &&
        preferredTriggers_.contains(args[1].toString()))
        Q_EMIT activated(args[1].toString());
}

// Only the first outcome counts. After bound() or an earlier failure this is silent, which lets
// the timer in bind() run out without being stopped.
void GlobalShortcutsPortal::fail(const QString &reason)
{
    if (finished_)
        return;
    finished_ = true;
    Q_EMIT unavailable(reason);
}
