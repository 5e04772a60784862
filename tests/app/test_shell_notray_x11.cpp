// Without a tray host the main window is the way in, even when it is set to hide.
#include <testsupport/desktop.h>

#include <QDir>
#include <QTest>

using namespace testsupport;

class TestShellNoTray : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mainWindowOpensWhenNoTrayRuns()
    {
        writeFloatcapSettings({{"is_menubar", 1}, {"is_autohide", 1}});
        Program app(builtProgram("floatcap"), {});
        QVERIFY(app.waitForLog("no system tray: opening the main window", 10000));
        QVERIFY(waitUntil([] {
            for (quint64 id : searchWindows({"--onlyvisible", "--name", "^Floatcap$"}))
                if (windowGeometry(id).width() > 100)
                    return true;
            return false;
        }));
    }
};

QTEST_MAIN(TestShellNoTray)
#include "test_shell_notray_x11.moc"
