// SPDX-License-Identifier: GPL-3.0-or-later
// Without a tray host the main window is the way in, even when it is set to hide.
#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QTest>

using namespace testsupport;

namespace {
quint64 mainWindow()
{
    for (quint64 id : searchWindows({"--onlyvisible", "--name", "^Floatcap$"}))
        if (windowGeometry(id).width() > 100)
            return id;
    return 0;
}
} // namespace

class TestShellNoTray : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mainWindowOpensWhenNoTrayRuns()
    {
        writeFloatcapSettings({{"is_menubar", 1}, {"is_autohide", 1}});
        Program app(builtProgram("floatcap"), {});
        QVERIFY(app.waitForLog("no system tray: opening the main window"));
        QVERIFY(waitUntil([] { return mainWindow() != 0; }));
    }

    // Without a tray a notice comes up in the main window, opened again if it was closed.
    void noticesShowInTheMainWindow()
    {
        writeFloatcapSettings({{"is_menubar", 1}, {"is_autohide", 0}});
        Program app(builtProgram("floatcap"), {});
        QVERIFY(app.waitForLog("started"));
        QVERIFY(waitUntil([] { return mainWindow() != 0; }));
        const quint64 window = mainWindow();
        const QImage before = grabRoot().copy(windowGeometry(window));
        xdotool({"windowactivate", "--sync", QString::number(window)});
        xdotool({"key", "alt+F4"});
        QVERIFY(waitUntil([] { return mainWindow() == 0; }));

        const QString path = QDir::tempPath() + "/not a picture.png";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plain text");
        file.close();
        Program second(builtProgram("floatcap"), {path});
        QCOMPARE(second.waitForExit(), 1);
        QVERIFY(app.waitForLog("notice: “not a picture.png” is not a picture Floatcap can open."));
        QVERIFY(waitUntil([] { return mainWindow() != 0; }));
        // The window now carries the sentence.
        QVERIFY(waitUntil([&] { return grabRoot().copy(windowGeometry(mainWindow())) != before; }));
    }
};

QTEST_MAIN(TestShellNoTray)
#include "test_shell_notray_x11.moc"
