// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key of a Wayland session through the GlobalShortcuts portal, played here by the
// test itself on the test's private bus; floatcap runs on the test's X display.
#include <testsupport/desktop.h>
#include <testsupport/fakeshortcutsportal.h>

#include <QTest>

using namespace testsupport;

// Plays the portal's side of the hot key and checks floatcap's side from its log and from what the
// portal recorded. A test first sets the portal's answer and, where it matters, the stored
// settings, then starts a new floatcap, waits for the log line that ends the binding, and only
// then reads the portal's fields. One portal object serves all tests and rows, so values set or
// recorded earlier stay until they are overwritten or cleared.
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
        // The key a portal says it bound.
        portal_.triggerDescription = QStringLiteral("Ctrl+Shift+5");
        QVERIFY(portal_.serve());
    }

    void boundShortcutStartsCaptures()
    {
        // Answer 0 accepts the binding; the key description set in initTestCase is still in place,
        // and a binding without one counts as unbound.
        portal_.bindAnswer = 0;
        auto app = startFloatcap();
        QVERIFY2(app->waitForLog("hot key bound through the desktop portal"),
                 qPrintable(app->log()));
        QCOMPARE(portal_.boundIds, QStringList{"capture"});
        QCOMPARE(portal_.preferredTrigger, QStringLiteral("CTRL+SHIFT+5"));
        QVERIFY(app->waitForLog("started"));

        portal_.activate(QStringLiteral("capture"));
        QVERIFY2(app->waitForLog("capture asked for"), qPrintable(app->log()));
        // Checked after the capture request, so a hint logged at any point up to then fails the
        // test.
        QCOMPARE(app->countLog("notice: In a Wayland session"), 0);
    }

    void preferredTriggerFollowsTheSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("preferred");
        QTest::newRow("ctrl+alt+p") << "Ctrl+Alt+P"
                                    << "CTRL+ALT+p";
        QTest::newRow("super and print") << "Meta+Print"
                                         << "LOGO+Print";
        QTest::newRow("keypad") << "Ctrl+Num+5"
                                << "CTRL+KP_5";
        // A bare letter is not taken as a hot key: the portal is asked for the same trigger as
        // when no shortcut is stored.
        QTest::newRow("unusable") << "q"
                                  << "CTRL+SHIFT+5";
    }
    void preferredTriggerFollowsTheSetting()
    {
        QFETCH(QString, stored);
        QFETCH(QString, preferred);
        portal_.bindAnswer = 0;
        // Without this, the trigger left by the previous row could pass for this row's.
        portal_.preferredTrigger.clear();
        writeFloatcapSettings({{QStringLiteral("capture_shortcut"), stored}});
        auto app = startFloatcap();
        QVERIFY2(app->waitForLog("hot key bound through the desktop portal"),
                 qPrintable(app->log()));
        QCOMPARE(portal_.preferredTrigger, preferred);
    }

    // Refused, or bound to no key at all: nothing to press, so the hint shows.
    void unboundShortcutLeavesTheHint_data()
    {
        QTest::addColumn<uint>("answer");
        QTest::addColumn<QString>("trigger");
        // Each row breaks one condition alone: here a key is described but the answer is a
        // refusal, below the answer is success but the key is empty.
        QTest::newRow("refused") << 1u << QStringLiteral("Ctrl+Shift+5");
        QTest::newRow("bound without a key") << 0u << QString();
    }
    void unboundShortcutLeavesTheHint()
    {
        QFETCH(uint, answer);
        QFETCH(QString, trigger);
        portal_.bindAnswer = answer;
        portal_.triggerDescription = trigger;
        // Earlier tests leave "capture" here, which would satisfy the last check even if floatcap
        // never asked.
        portal_.boundIds.clear();
        // The hint is given once and then stored as shown, so the second row needs settings
        // without that mark; this also drops the shortcut stored by the test before.
        writeFloatcapSettings({}, SettingsWrite::Replace);
        auto app = startFloatcap();
        QVERIFY2(app->waitForLog("notice: In a Wayland session"), qPrintable(app->log()));
        QVERIFY(app->log().contains("the global shortcut was not bound"));
        QCOMPARE(portal_.boundIds, QStringList{"capture"});
    }
};

QTEST_GUILESS_MAIN(TestWaylandShortcuts)
#include "test_wayland_shortcuts_x11.moc"
