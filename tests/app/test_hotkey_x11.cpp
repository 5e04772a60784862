// SPDX-License-Identifier: GPL-3.0-or-later
// The hot keys of capture_shortcut and clipboard_shortcut on a real X desktop, pressed with
// xdotool while another window has focus, through the real floatcap binary.
#include <testsupport/desktop.h>
#include <testsupport/otherprogram.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace testsupport;

class TestHotKeyX11 : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> other_;

private Q_SLOTS:
    void initTestCase()
    {
        // The keys go to another program's window, as they do when a user captures.
        other_ = anotherProgramsWindow();
        QVERIFY(QTest::qWaitForWindowActive(other_.get(), kPatience));
    }

    void init() { QFile::remove(floatcapSettingsFile()); }

    void keyOfTheSetting_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no capture_shortcut at all
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QStringList>("idle"); // xdotool keys that must not capture
        QTest::addColumn<QString>("captures"); // the xdotool key that does
        QTest::addColumn<bool>("fallsBack");   // one log line about an unusable value

        QTest::newRow("absent") << ""
                                << "Ctrl+Shift+5" << QStringList{"ctrl+alt+p", "5"}
                                << "ctrl+shift+5" << false;
        QTest::newRow("ctrl+alt+p")
            << "Ctrl+Alt+P"
            << "Ctrl+Alt+P" << QStringList{"ctrl+shift+5", "ctrl+p", "alt+p", "p"} << "ctrl+alt+p"
            << false;
        QTest::newRow("written loosely")
            << " alt+ctrl+p"
            << "Ctrl+Alt+P" << QStringList{"ctrl+shift+5", "ctrl+alt+shift+p"} << "ctrl+alt+p"
            << false;
        QTest::newRow("print alone")
            << "Print"
            << "Print" << QStringList{"ctrl+shift+5", "ctrl+Print"} << "Print" << false;
        QTest::newRow("function key with super")
            << "Meta+F9"
            << "Meta+F9" << QStringList{"F9", "ctrl+shift+5"} << "super+F9" << false;
        QTest::newRow("unknown key")
            << "Ctrl+Banana"
            << "Ctrl+Shift+5" << QStringList{"ctrl+b"} << "ctrl+shift+5" << true;
        QTest::newRow("lone letter")
            << "q"
            << "Ctrl+Shift+5" << QStringList{"q"} << "ctrl+shift+5" << true;
        QTest::newRow("two chords")
            << "Ctrl+K, Ctrl+P"
            << "Ctrl+Shift+5" << QStringList{"ctrl+k", "ctrl+p"} << "ctrl+shift+5" << true;
        QTest::newRow("control bytes") << "\x01\x02==="
                                       << "Ctrl+Shift+5" << QStringList{} << "ctrl+shift+5" << true;
    }
    void keyOfTheSetting()
    {
        QFETCH(QString, stored);
        QFETCH(QString, registered);
        QFETCH(QStringList, idle);
        QFETCH(QString, captures);
        QFETCH(bool, fallsBack);

        if (!stored.isEmpty()) {
            QDir().mkpath(QFileInfo(floatcapSettingsFile()).path());
            QFile file(floatcapSettingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\ncapture_shortcut=" + stored.toUtf8() + "\n");
        }
        Program app(builtProgram(QStringLiteral("floatcap")), {},
                    {QStringLiteral("FLOATCAP_GRAB_BACKEND=none")});
        QVERIFY2(app.waitForLog(QStringLiteral("started"), kPatience), qPrintable(app.log()));
        QVERIFY2(app.log().contains(QStringLiteral("hot key %1 registered").arg(registered)),
                 qPrintable(app.log()));
        QCOMPARE(app.countLog(QStringLiteral("is no usable hot key; using Ctrl+Shift+5")),
                 fallsBack ? 1 : 0);
        // The value stays as the user wrote it: a fall-back is no reason to rewrite the file.
        QCOMPARE(floatcapSetting(QStringLiteral("capture_shortcut")).isValid(), !stored.isEmpty());

        for (const QString &key : idle)
            QVERIFY(xdotool({QStringLiteral("key"), key}));
        QVERIFY(xdotool({QStringLiteral("key"), captures}));
        // The X server delivers the presses in order: had an idle key captured, its line
        // would be there before this one.
        QVERIFY2(app.waitForLog(QStringLiteral("capture asked for"), kPatience),
                 qPrintable(app.log()));
        QCOMPARE(app.countLog(QStringLiteral("capture asked for")), 1);
    }

    void clipboardKeyOfTheSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("told");     // the log line at start
        QTest::addColumn<QStringList>("idle"); // xdotool keys that must do nothing
        QTest::addColumn<QString>("opens");    // the xdotool key that opens a snap; empty: none

        QTest::newRow("absent") << ""
                                << "" << QStringList{"ctrl+alt+c", "ctrl+shift+v"} << "";
        QTest::newRow("ctrl+alt+c") << "Ctrl+Alt+C"
                                    << "clipboard key Ctrl+Alt+C registered"
                                    << QStringList{"ctrl+c", "ctrl+shift+c", "c"} << "ctrl+alt+c";
        QTest::newRow("function key alone")
            << "F8"
            << "clipboard key F8 registered" << QStringList{"ctrl+F8", "F7"} << "F8";
        QTest::newRow("lone letter")
            << "c"
            << "clipboard_shortcut: c is no usable hot key; using none" << QStringList{"c"} << "";
        QTest::newRow("the capture's key")
            << "Ctrl+Shift+5"
            << "clipboard key Ctrl+Shift+5 is another command's key; none used" << QStringList{}
            << "";
    }
    void clipboardKeyOfTheSetting()
    {
        QFETCH(QString, stored);
        QFETCH(QString, told);
        QFETCH(QStringList, idle);
        QFETCH(QString, opens);

        if (!stored.isEmpty())
            writeFloatcapSettings({{QStringLiteral("clipboard_shortcut"), stored}});
        Program app(builtProgram(QStringLiteral("floatcap")), {},
                    {QStringLiteral("FLOATCAP_GRAB_BACKEND=none")});
        QVERIFY2(app.waitForLog(QStringLiteral("started"), kPatience), qPrintable(app.log()));
        QVERIFY2(app.log().contains(QStringLiteral("hot key Ctrl+Shift+5 registered")),
                 qPrintable(app.log()));
        if (!told.isEmpty())
            QVERIFY2(app.log().contains(told), qPrintable(app.log()));
        QCOMPARE(
            app.log().contains(QRegularExpression(QStringLiteral("clipboard key \\S+ registered"))),
            !opens.isEmpty());

        // The clipboard is empty: a snap from it tells the user so.
        const QString opened = QStringLiteral("notice: The clipboard holds no picture");
        for (const QString &key : idle)
            QVERIFY(xdotool({QStringLiteral("key"), key}));
        if (!opens.isEmpty()) {
            QVERIFY(xdotool({QStringLiteral("key"), opens}));
            QVERIFY2(app.waitForLog(opened, kPatience), qPrintable(app.log()));
        }
        // One press of the capture's key is one capture and no snap from the clipboard; the
        // presses arrive in order, so an idle key that did something shows by now.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+5")}));
        QVERIFY2(app.waitForLog(QStringLiteral("capture asked for"), kPatience),
                 qPrintable(app.log()));
        QVERIFY2(app.countLog(QStringLiteral("capture asked for")) == 1, qPrintable(app.log()));
        QCOMPARE(app.countLog(opened), opens.isEmpty() ? 0 : 1);
    }

    void capsLockAndNumLockDoNotMatter_data()
    {
        QTest::addColumn<QStringList>("locks");
        QTest::newRow("caps lock") << QStringList{"Caps_Lock"};
        QTest::newRow("num lock") << QStringList{"Num_Lock"};
        QTest::newRow("both") << QStringList{"Caps_Lock", "Num_Lock"};
    }
    void capsLockAndNumLockDoNotMatter()
    {
        QFETCH(QStringList, locks);
        writeFloatcapSettings({{QStringLiteral("capture_shortcut"), QStringLiteral("Ctrl+Alt+P")}});
        Program app(builtProgram(QStringLiteral("floatcap")), {},
                    {QStringLiteral("FLOATCAP_GRAB_BACKEND=none")});
        QVERIFY2(app.waitForLog(QStringLiteral("hot key Ctrl+Alt+P registered"), kPatience),
                 qPrintable(app.log()));
        for (const QString &lock : locks)
            QVERIFY(xdotool({QStringLiteral("key"), lock}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+p")}));
        const bool captured = app.waitForLog(QStringLiteral("capture asked for"), kPatience);
        // The locks go off again for the next test, whatever happened.
        for (const QString &lock : locks)
            xdotool({QStringLiteral("key"), lock});
        QVERIFY2(captured, qPrintable(app.log()));
    }
};

QTEST_MAIN(TestHotKeyX11)
#include "test_hotkey_x11.moc"
