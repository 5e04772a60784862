// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The desktop portal's GlobalShortcuts interface as a test plays it on its private bus: it
// answers CreateSession and BindShortcuts as a portal does (the call returns the request path,
// the answer comes as its Response signal), tells its version, takes ConfigureShortcuts, and
// sends Activated and ShortcutsChanged when the test says so.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>

namespace testsupport {

// Plays the portal by taking raw D-Bus messages in handleMessage and recording in public fields
// what the client asked, for the test to read. The test calls serve() first and sets bindAnswer,
// version and triggerDescription before the client's call that they shape. CreateSession fills
// session, which activate and changeTrigger put into their signals, so both need a client that has
// created a session. PortalShortcutEntry is one shortcut on the wire, used for reading requests as
// well as for writing answers.
struct PortalShortcutEntry
{
    QString id;
    QVariantMap properties;
};

// The structure markers give the D-Bus type (sa{sv}). Fields must go out in the order in which the
// operator below reads them.
inline QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcutEntry &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcutEntry &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

} // namespace testsupport

// Has to stand at global scope, hence the namespace closed before it and reopened after, and ahead
// of the first QVariant made from the type.
Q_DECLARE_METATYPE(testsupport::PortalShortcutEntry)

namespace testsupport {

// As a virtual object it gets each call on kPath unparsed, so no adaptor or slot has to match the
// portal's signatures.
class FakeShortcutsPortal : public QDBusVirtualObject
{
public:
    static inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString kShortcuts =
        QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

    // The bus it serves on: the test's own connection, or one of its own when the program
    // runs in the test's process.
    explicit FakeShortcutsPortal(QDBusConnection bus = QDBusConnection::sessionBus()) : bus_(bus)
    {
        // QtDBus can marshal a custom type inside a QVariant only once it is registered, and the
        // list counts as a type of its own.
        qDBusRegisterMetaType<PortalShortcutEntry>();
        qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
    }

    // The object goes up before the name, so a client that waits for the name finds the object
    // there. False when either step fails; without the object the name isn't requested.
    bool serve()
    {
        return bus_.registerVirtualObject(kPath, this) &&
               bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    // Response code for BindShortcuts, where 0 means success. CreateSession is answered with 0
    // whatever stands here.
    uint bindAnswer = 0;
    uint version = 1;
    // The trigger_description BindShortcuts answers with; empty: none.
    QString triggerDescription;
    // Path of the latest session; another CreateSession replaces it.
    QString session;
    // Grows with each BindShortcuts and is never cleared here, so binding the same id twice lists
    // it twice.
    QStringList boundIds;
    QString preferredTrigger;
    QStringList preferredTriggers; // of every BindShortcuts, in order
    QStringList configuredSessions;

    QString introspect(const QString &) const override { return {}; }

    // True means the message has been answered here; false leaves it to QtDBus. Argument counts
    // are checked before any index is used.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QList<QVariant> args = message.arguments();
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
            message.member() == QLatin1String("Get") && args.size() == 2 &&
            args[0].toString() == kShortcuts && args[1].toString() == QLatin1String("version")) {
            // send() isn't const, so it is called on a copy, which stands for the same connection.
            // Properties.Get returns a variant, hence the QDBusVariant round the number.
            QDBusConnection(connection)
                .send(message.createReply(QVariant::fromValue(QDBusVariant(version))));
            return true;
        }
        if (message.interface() != kShortcuts)
            return false;
        if (message.member() == QLatin1String("CreateSession") && args.size() == 1) {
            const QVariantMap options = qdbus_cast<QVariantMap>(args[0]);
            // Sender :1.42 with the token abc gives kPath followed by /session/1_42/abc.
            session = QStringLiteral("%1/session/%2/%3")
                          .arg(kPath, senderPart(message),
                               options.value(QStringLiteral("session_handle_token")).toString());
            answer(message, connection, options, 0, {{QStringLiteral("session_handle"), session}});
            return true;
        }
        // Only the shortcuts and the options (arguments 1 and 3) are read; the session passed
        // isn't compared with the stored one.
        if (message.member() == QLatin1String("BindShortcuts") && args.size() == 4) {
            const QDBusArgument shortcuts = args[1].value<QDBusArgument>();
            QList<PortalShortcutEntry> entries;
            shortcuts >> entries;
            for (const PortalShortcutEntry &entry : entries) {
                boundIds << entry.id;
                // An entry without the property gives an empty string, which keeps
                // preferredTriggers in step with boundIds.
                preferredTrigger =
                    entry.properties.value(QStringLiteral("preferred_trigger")).toString();
                preferredTriggers << preferredTrigger;
            }
            QVariantMap results;
            if (!triggerDescription.isEmpty())
                results.insert(QStringLiteral("shortcuts"),
                               QVariant::fromValue(described(triggerDescription)));
            answer(message, connection, qdbus_cast<QVariantMap>(args[3]), bindAnswer, results);
            return true;
        }
        if (message.member() == QLatin1String("ConfigureShortcuts") && !args.isEmpty()) {
            configuredSessions << qdbus_cast<QDBusObjectPath>(args[0]).path();
            QDBusConnection(connection).send(message.createReply());
            return true;
        }
        return false;
    }

    // With no session yet the path would be empty, which is no valid object path. The cast gives
    // the third argument its 64-bit wire type.
    void activate(const QString &id)
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPath, kShortcuts, QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1)
               << QVariantMap();
        bus_.send(signal);
    }

    // The user gave the capture another key in the desktop's own dialog.
    void changeTrigger(const QString &description)
    {
        // Leaves triggerDescription as it is, so a later BindShortcuts still answers with the old
        // text.
        QDBusMessage signal =
            QDBusMessage::createSignal(kPath, kShortcuts, QStringLiteral("ShortcutsChanged"));
        signal << QVariant::fromValue(QDBusObjectPath(session))
               << QVariant::fromValue(described(description));
        bus_.send(signal);
    }

private:
    // Turns the caller's unique name into a path element, which may hold neither colon nor dot:
    // :1.42 becomes 1_42.
    static QString senderPart(const QDBusMessage &message)
    {
        return message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    }

    // Names the one shortcut "capture", whatever ids the client bound.
    static QList<PortalShortcutEntry> described(const QString &description)
    {
        return {{QStringLiteral("capture"),
                 {{QStringLiteral("description"), QStringLiteral("Capture a part of the screen")},
                  {QStringLiteral("trigger_description"), description}}}};
    }

    // The request path follows from the caller's name and its handle_token, so a client can
    // subscribe to the Response before it calls. One that subscribes after the reply may miss the
    // signal, which follows at once.
    void answer(const QDBusMessage &message, const QDBusConnection &connection,
                const QVariantMap &options, uint code, const QVariantMap &results)
    {
        const QString request = QStringLiteral("%1/request/%2/%3")
                                    .arg(kPath, senderPart(message),
                                         options.value(QStringLiteral("handle_token")).toString());
        QDBusConnection(connection)
            .send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        response << code << results;
        QDBusConnection(connection).send(response);
    }

    QDBusConnection bus_;
};

} // namespace testsupport
