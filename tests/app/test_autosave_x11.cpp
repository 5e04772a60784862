// SPDX-License-Identifier: GPL-3.0-or-later
// auto_save with the real floatcap and its capture tool under openbox: a region captured by
// the hot key and a drag is quick saved as its snap opens, the same pixels as the desktop's.
#include <testsupport/desktop.h>

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace testsupport;

// Makes one real capture with key and pointer, once with auto_save set and once without, then
// looks at the log and the quick save folder. Each row starts from rewritten settings, cleared
// state and no folder, so the rows do not depend on each other. The desktop is a known picture,
// which lets the saved file be compared with the same cut of it.
class TestAutoSaveX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newCapturesAreSavedToo_data()
    {
        QTest::addColumn<bool>("autoSave");
        QTest::newRow("on") << true;
        QTest::newRow("off, the default") << false;
    }
    void newCapturesAreSavedToo()
    {
        QFETCH(bool, autoSave);
        const QImage desktop = testPicture(1920, 1080);
        const QString background = QDir::tempPath() + QStringLiteral("/desktop.png");
        QVERIFY(writePng(desktop, background));
        showOnRoot(background);
        const QString folder = QDir::tempPath() + QStringLiteral("/auto");
        // The "on" row runs first and leaves its picture here; the "off" row later takes the
        // folder's absence as proof that nothing was saved.
        QDir(folder).removeRecursively();
        QVariantMap settings{{QStringLiteral("is_autohide"), 1},
                             {QStringLiteral("quick_save_folder"), folder}};
        // The "off" row leaves the key out instead of writing 0, so it tests the default itself.
        if (autoSave)
            settings.insert(QStringLiteral("auto_save"), 1);
        writeFloatcapSettings(settings, SettingsWrite::Replace);
        forgetFloatcapState();
        Program app(builtProgram(QStringLiteral("floatcap")), {},
                    {QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
        // A key press sent before the registration would be lost, and the test would wait for a
        // capture that never began.
        QVERIFY(app.waitForLog(QStringLiteral("hot key Ctrl+Shift+5 registered")));

        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+5")}));
        // The drag may start only once the capture has the keyboard; an earlier press could miss
        // it.
        QVERIFY(app.waitForLog(QStringLiteral("keyboard grabbed")));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("170")}));
        // The drag began at 100,100, so ending at 300,250 gives the region of 200 x 150 pixels
        // compared below.
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")}));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QVERIFY(app.waitForLog(QStringLiteral("captured ")));
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));

        if (!autoSave) {
            // A second floatcap's request, answered, comes after all the capture did.
            QVERIFY(floatcapAnswers());
            QVERIFY(!app.log().contains(QStringLiteral("quick saved")));
            QVERIFY(!QFileInfo::exists(folder));
            return;
        }
        QVERIFY2(app.waitForLog(QStringLiteral("quick saved '")), qPrintable(app.log()));
        static const QRegularExpression line(QStringLiteral("quick saved 'file://([^']*)'"));
        const QString saved = line.match(app.log()).captured(1);
        QVERIFY(saved.startsWith(folder + QLatin1Char('/')));
        const QImage picture = magickDecode(saved);
        QCOMPARE(picture.size(), QSize(200, 150));
        // Exactly zero is asked for, as PNG is lossless: a shift by one pixel or a trace of the
        // overlay would show.
        QCOMPARE(meanDifference(picture, desktop.copy(100, 100, 200, 150)), 0.0);
    }
};

QTEST_MAIN(TestAutoSaveX11)
#include "test_autosave_x11.moc"
