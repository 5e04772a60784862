// SPDX-License-Identifier: GPL-3.0-or-later
// A delayed capture's countdown under openbox's stock configuration, which binds Alt+Escape for
// itself: Escape still calls the countdown off, with Caps Lock or Num Lock on as well.
#include <testsupport/desktop.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace testsupport;

namespace {

// "Caps Lock" or "Num Lock" as xset reports it: on or off.
bool lockIsOn(const QString &name)
{
    const QString report =
        QString::fromLocal8Bit(run(QStringLiteral("xset"), {QStringLiteral("q")}).out);
    return report.section(name + QLatin1Char(':'), 1).trimmed().startsWith(QLatin1String("on"));
}

} // namespace

class TestCountdownX11 : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

private Q_SLOTS:
    void escapeCallsItOff_data()
    {
        QTest::addColumn<QStringList>("locks"); // xset's names of the locks turned on
        QTest::newRow("no lock") << QStringList{};
        QTest::newRow("Caps Lock on") << QStringList{"Caps Lock"};
        QTest::newRow("Num Lock on") << QStringList{"Num Lock"};
        QTest::newRow("Caps Lock and Num Lock on") << QStringList{"Caps Lock", "Num Lock"};
    }
    void escapeCallsItOff()
    {
        QFETCH(QStringList, locks);
        const auto toggle = [&] {
            for (const QString &lock : locks)
                QVERIFY(xdotool({QStringLiteral("key"),
                                 QString(lock).replace(QLatin1Char(' '), QLatin1Char('_'))}));
        };
        toggle();
        const auto restore = qScopeGuard(toggle);
        for (const QString &lock : locks)
            QVERIFY(waitUntil([&] { return lockIsOn(lock); }));

        const QString never = dir_.filePath(QStringLiteral("never.png"));
        // Longer than any wait below, so that a countdown that ignores Escape fails the test
        // by a wait that runs out, not by a picture taken at its end; an hour at most.
        const QString seconds = QString::number(std::min(3 * kPatience / 1000, 3600));
        Program tool(builtProgram(QStringLiteral("floatcap-grab")),
                     {QStringLiteral("-x"), QStringLiteral("-T"), seconds, QStringLiteral("-t"),
                      QStringLiteral("png"), QStringLiteral("-i"), never});
        QVERIFY2(tool.waitForLog(QStringLiteral("countdown: Escape calls it off")),
                 qPrintable(tool.log()));
        QVERIFY(waitUntil([] { return !visibleWindowsOfClass("floatcap-grab").isEmpty(); }));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QCOMPARE(tool.waitForExit(), 1);
        QVERIFY(!QFile::exists(never));
    }
};

QTEST_MAIN(TestCountdownX11)
#include "test_countdown_x11.moc"
