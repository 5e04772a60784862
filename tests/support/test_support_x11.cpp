// SPDX-License-Identifier: GPL-3.0-or-later
// What the test support leaves behind: the clipboard a test filled is free again once the test
// is done with it, and a test run by hand outside its session refuses to start.
#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>

using namespace testsupport;

namespace {

bool clipboardOwned()
{
    // Exit code 0 means the helper found an owner; every other result is read as a free clipboard.
    return run(builtProgram(QStringLiteral("selection-owner")), {QStringLiteral("CLIPBOARD")})
               .exitCode == 0;
}

} // namespace

class TestSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theClipboardIsFreedWhenTheTestIsDoneWithIt()
    {
        {
            const ClipboardText held = setClipboardText(QStringLiteral("for a while"));
            // Shows that the clipboard really was filled, so the wait below cannot pass on one
            // that never had an owner.
            QCOMPARE(clipboardData(QStringLiteral("UTF8_STRING")), QByteArray("for a while"));
        }
        QVERIFY(waitUntil([] { return !clipboardOwned(); }));
    }

    void aTestRunsOnlyInItsSession_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("runs");
        QTest::newRow("in the session") << QStringList() << true;
        // An empty value does not start with a slash, so it is refused just as an unset one is.
        QTest::newRow("no session")
            << QStringList{QStringLiteral("FLOATCAP_TEST_SESSION=")} << false;
        QTest::newRow("the user's own home")
            << QStringList{QStringLiteral("HOME=") + QDir::rootPath() + QStringLiteral("root")}
            << false;
        // One folder outside the session root is enough for a refusal, even with HOME and the
        // others still inside it.
        QTest::newRow("the user's own state folder")
            << QStringList{QStringLiteral("XDG_STATE_HOME=/var/lib")} << false;
    }
    void aTestRunsOnlyInItsSession()
    {
        QFETCH(QStringList, environment);
        QFETCH(bool, runs);
        // Starts this same program again with the row's variables changed. The session check runs
        // while statics are initialised, before main, so -functions gets to list the test names
        // only if the check passes.
        const Result result = run(QCoreApplication::applicationFilePath(),
                                  {QStringLiteral("-functions")}, kPatience, {}, environment);
        QVERIFY(result.finished);
        if (runs) {
            QCOMPARE(result.exitCode, 0);
            QVERIFY(result.out.contains("aTestRunsOnlyInItsSession"));
            return;
        }
        QCOMPARE(result.exitCode, 2);
        // The refusal goes to stderr and exits before QtTest can print anything.
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.contains("a test runs only in a session of its own") &&
                     result.err.contains("ctest --output-on-failure -R test_support_x11\n"),
                 result.err.constData());
    }
};

QTEST_MAIN(TestSupport)
#include "test_support_x11.moc"
