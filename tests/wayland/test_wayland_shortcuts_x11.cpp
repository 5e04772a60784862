// The hot key of a Wayland session through the GlobalShortcuts portal, played here by the
// test itself on the test's private bus; floatcap runs on the test's X display.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QTest>
#include <testsupport/desktop.h>

using namespace testsupport;

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

QString senderPart(const QDBusMessage &message)
{
    return message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
}

} // namespace

// Answers CreateSession and BindShortcuts as a portal does: the call returns the request
// path, the answer comes as its Response signal.
class FakeShortcutsPortal : public QDBusVirtualObject
{
public:
    uint bindAnswer = 0;
    QString session;
    QStringList boundIds;
    QString preferredTrigger;

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != kShortcuts)
            return false;
        const QList<QVariant> args = message.arguments();
        if (message.member() == QLatin1String("CreateSession") && args.size() == 1) {
            const QVariantMap options = qdbus_cast<QVariantMap>(args[0]);
            session = QStringLiteral("%1/session/%2/%3")
                          .arg(kPath, senderPart(message),
                               options.value("session_handle_token").toString());
            answer(message, connection, options, 0, {{QStringLiteral("session_handle"), session}});
            return true;
        }
        if (message.member() == QLatin1String("BindShortcuts") && args.size() == 4) {
            const QDBusArgument shortcuts = args[1].value<QDBusArgument>();
            shortcuts.beginArray();
            while (!shortcuts.atEnd()) {
                QString id;
                QVariantMap properties;
                shortcuts.beginStructure();
                shortcuts >> id >> properties;
                shortcuts.endStructure();
                boundIds << id;
                preferredTrigger = properties.value("preferred_trigger").toString();
            }
            shortcuts.endArray();
            answer(message, connection, qdbus_cast<QVariantMap>(args[3]), bindAnswer, {});
            return true;
        }
        return false;
    }

    void activate(const QString &id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kShortcuts, "Activated");
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1)
               << QVariantMap();
        QDBusConnection::sessionBus().send(signal);
    }

private:
    void answer(const QDBusMessage &message, const QDBusConnection &connection,
                const QVariantMap &options, uint code, const QVariantMap &results)
    {
        const QString request =
            QStringLiteral("%1/request/%2/%3")
                .arg(kPath, senderPart(message), options.value("handle_token").toString());
        QDBusConnection(connection)
            .send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response =
            QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
        response << code << results;
        QDBusConnection(connection).send(response);
    }
};

class TestWaylandShortcuts : public QObject
{
    Q_OBJECT
    FakeShortcutsPortal portal_;

    std::unique_ptr<Program> startFloatcap()
    {
        return std::make_unique<Program>(
            builtProgram("floatcap"), QStringList{},
            QStringList{"XDG_SESSION_TYPE=wayland", "FLOATCAP_GRAB_BACKEND=none"});
    }

private Q_SLOTS:
    void initTestCase()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerVirtualObject(kPath, &portal_));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    void boundShortcutStartsCaptures()
    {
        portal_.bindAnswer = 0;
        auto app = startFloatcap();
        QVERIFY2(app->waitForLog("hot key bound through the desktop portal", 10000),
                 qPrintable(app->log()));
        QCOMPARE(portal_.boundIds, QStringList{"capture"});
        QCOMPARE(portal_.preferredTrigger, QStringLiteral("CTRL+SHIFT+5"));
        QVERIFY(app->waitForLog("started"));

        portal_.activate(QStringLiteral("capture"));
        QVERIFY2(app->waitForLog("capture asked for"), qPrintable(app->log()));
        QCOMPARE(app->countLog("notice: In a Wayland session"), 0);
    }

    void refusedShortcutLeavesTheHint()
    {
        portal_.bindAnswer = 1;
        portal_.boundIds.clear();
        auto app = startFloatcap();
        QVERIFY2(app->waitForLog("notice: In a Wayland session", 10000), qPrintable(app->log()));
        QVERIFY(app->log().contains("the global shortcut was not bound"));
        QCOMPARE(portal_.boundIds, QStringList{"capture"});
    }
};

QTEST_GUILESS_MAIN(TestWaylandShortcuts)
#include "test_wayland_shortcuts_x11.moc"
