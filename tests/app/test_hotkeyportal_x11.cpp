// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key of a Wayland session in Preferences, with the GlobalShortcuts portal played by
// the test on a connection of its own: a new key goes to the portal as its preferred trigger,
// the key the portal reports is shown, and its dialog is offered where the portal has one. The
// clipboard snap's key, once chosen, is bound beside the capture's.
#include "preferencesdriver.h"

#include <testsupport/fakeshortcutsportal.h>

#include <QLabel>
#include <QPushButton>

using namespace preferencesdriver;

// One controller and one fake portal serve the whole class, and Qt Test runs the slots in the
// order they are declared. The lists the fake fills keep growing from slot to slot, so a slot
// moved, removed or run alone can break the counts of a later one.
class TestHotKeyPortalX11 : public QObject
{
    Q_OBJECT
    QDBusConnection bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                         QStringLiteral("desktop portal"));
    // Built from bus_, so it must stay declared after it: members are initialised in the order of
    // declaration.
    FakeShortcutsPortal portal_{bus_};
    std::unique_ptr<MyController> controller_;
    QWidget *window_ = nullptr;
    QLabel *desktopKey_ = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        portal_.version = 2;
        // What the portal reports is a text of its own, apart from the preferred trigger it is
        // sent; the label is later checked against this one.
        portal_.triggerDescription = QStringLiteral("Ctrl+Shift+5");
        // The portal has to be on the bus, and the session type set, before the controller starts
        // and binds its key.
        QVERIFY(portal_.serve());
        qputenv("XDG_SESSION_TYPE", "wayland");
        controller_ = startController();
        QVERIFY(controller_);
        QVERIFY(waitUntil(
            [] { return countLog(QStringLiteral("hot key bound through the desktop portal")); },
            kPatience));
        // One bind so far, with the default key. The modifiers are spelled in capitals here, where
        // the settings have Ctrl+Shift+5.
        QCOMPARE(portal_.preferredTriggers, QStringList{QStringLiteral("CTRL+SHIFT+5")});
        window_ = topLevel(QStringLiteral("preferencesWindow"));
        desktopKey_ = window_->findChild<QLabel *>(QStringLiteral("desktopShortcut"));
        QVERIFY(desktopKey_);
        controller_->openPereferecesWindow(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window_, kPatience));
    }

    void cleanupTestCase()
    {
        controller_->applicationWillTerminate();
        controller_.reset();
    }

    void theDesktopsKeyIsShown()
    {
        QVERIFY(waitUntil([&] { return shownOnScreen(desktopKey_); }, kPatience));
        QCOMPARE(desktopKey_->text(),
                 QStringLiteral("The desktop starts a capture with Ctrl+Shift+5."));
    }

    void aNewKeyIsOfferedToThePortal()
    {
        auto *field = window_->findChild<QKeySequenceEdit *>(QStringLiteral("captureShortcut"));
        QVERIFY(record(field, QStringLiteral("ctrl+alt+p")));
        // The list held one trigger from the start; the new key must add exactly one more.
        QVERIFY(waitUntil([&] { return portal_.preferredTriggers.size() == 2; }, kPatience));
        // The portal gets the letter in lower case, while the settings keep the same key as
        // Ctrl+Alt+P.
        QCOMPARE(portal_.preferredTriggers.last(), QStringLiteral("CTRL+ALT+p"));
        QCOMPARE(floatcapSetting(QStringLiteral("capture_shortcut")).toString(),
                 QStringLiteral("Ctrl+Alt+P"));
        // The new session is the one whose shortcut captures.
        const int before = countLog(QStringLiteral("capture asked for"));
        portal_.activate(QStringLiteral("capture"));
        QVERIFY(
            waitUntil([&] { return countLog(QStringLiteral("capture asked for")) == before + 1; },
                      kPatience));
    }

    void aKeyChangedInTheDesktopIsShown()
    {
        // Here the change starts at the portal, and the label has to follow without a key being
        // recorded.
        portal_.changeTrigger(QStringLiteral("Meta+F8"));
        QVERIFY(waitUntil(
            [&] {
                return desktopKey_->text() ==
                       QLatin1String("The desktop starts a capture with Meta+F8.");
            },
            kPatience));
        QVERIFY(waitUntil([&] { return shownOnScreen(desktopKey_); }, kPatience));
    }

    void thePortalsDialogIsOffered()
    {
        auto *configure =
            window_->findChild<QPushButton *>(QStringLiteral("configureDesktopShortcut"));
        QVERIFY(waitUntil([&] { return shownOnScreen(configure); }, kPatience));
        QVERIFY(click(configure));
        QVERIFY(waitUntil([&] { return !portal_.configuredSessions.isEmpty(); }, kPatience));
        // The current session must be named, not the one left behind when the new key was bound.
        QCOMPARE(portal_.configuredSessions, QStringList{portal_.session});
    }

    void theClipboardKeyIsASecondShortcut()
    {
        const int bound = portal_.boundIds.size();
        auto *field = window_->findChild<QKeySequenceEdit *>(QStringLiteral("clipboardShortcut"));
        QVERIFY(record(field, QStringLiteral("ctrl+alt+v")));
        // Setting the second key binds both again, so two ids are added, not one: 2 before gives 4
        // after, and mid(2) is the new pair.
        QVERIFY(waitUntil([&] { return portal_.boundIds.size() == bound + 2; }, kPatience));
        QCOMPARE(portal_.boundIds.mid(bound),
                 (QStringList{QStringLiteral("capture"), QStringLiteral("clipboard")}));
        // The same offset serves this list because the fake adds one trigger for each id.
        QCOMPARE(portal_.preferredTriggers.mid(bound),
                 (QStringList{QStringLiteral("CTRL+ALT+p"), QStringLiteral("CTRL+ALT+v")}));
        QCOMPARE(floatcapSetting(QStringLiteral("clipboard_shortcut")).toString(),
                 QStringLiteral("Ctrl+Alt+V"));
        // Each shortcut runs its own command: the clipboard is empty, and the user is told.
        const int captures = countLog(QStringLiteral("capture asked for"));
        const QString opened = QStringLiteral("notice: The clipboard holds no picture");
        portal_.activate(QStringLiteral("clipboard"));
        QVERIFY(waitUntil([&] { return countLog(opened) == 1; }, kPatience));
        portal_.activate(QStringLiteral("capture"));
        QVERIFY(
            waitUntil([&] { return countLog(QStringLiteral("capture asked for")) == captures + 1; },
                      kPatience));
        // Looked at again only after the capture was logged, so that a notice set off by the
        // capture's shortcut has had time to show.
        QCOMPARE(countLog(opened), 1);
    }
};

QTEST_MAIN(TestHotKeyPortalX11)
#include "test_hotkeyportal_x11.moc"
