// SPDX-License-Identifier: GPL-3.0-or-later
// GNOME has no tray: the first start's notice shows in the main window, and all of it can be
// read there.
#include <testsupport/desktop.h>

#include <QDir>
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

class TestWaylandNotice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gnomeNoticeIsWhollyShown()
    {
        Program app(QStringLiteral("env"), {"-u", "QT_QPA_PLATFORM", builtProgram("floatcap")},
                    {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=floatcap-no-compositor",
                     "XDG_CURRENT_DESKTOP=GNOME"});
        QVERIFY2(app.waitForLog("notice: In a Wayland session"), qPrintable(app.log()));
        QVERIFY(waitUntil([] { return mainWindow() != 0; }));
        // What the window shows, read back as a user reads it: the notice's last words too.
        const QString shot = QDir::temp().filePath(QStringLiteral("main window.png"));
        QString text;
        QVERIFY2(waitUntil([&] {
                     if (!writePng(grabRoot().copy(windowGeometry(mainWindow())), shot))
                         return false;
                     text =
                         QString::fromUtf8(run(builtProgram("floatcap"), {"--copy-text", shot}).out)
                             .simplified();
                     return text.contains("keyboard settings") && text.contains("one step");
                 }),
                 qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestWaylandNotice)
#include "test_wayland_notice_x11.moc"
