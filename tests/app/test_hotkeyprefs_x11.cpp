// The hot key field of Preferences on a real X desktop: keys recorded from real presses
// (xdotool), the grab moved at once, a key another X client holds reported beside the field
// while the key before keeps capturing.
#include "preferencesdriver.h"

#include <QLabel>
#include <QPushButton>

using namespace preferencesdriver;

class TestHotKeyPreferencesX11 : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> other_;
    std::unique_ptr<MyController> controller_;
    QWidget *window_ = nullptr;
    QKeySequenceEdit *field_ = nullptr;
    QLabel *message_ = nullptr;

    QString stored() { return floatcapSetting(QStringLiteral("capture_shortcut")).toString(); }

    bool record(const QString &keys) { return preferencesdriver::record(field_, keys); }

    // Presses keys while another program's window has focus; true when exactly one capture
    // followed.
    bool capturesOnce(const QStringList &idle, const QString &key)
    {
        other_->activateWindow();
        if (!QTest::qWaitForWindowActive(other_.get()))
            return false;
        const int before = countLog(QStringLiteral("capture asked for"));
        for (const QString &k : idle)
            xdotool({QStringLiteral("key"), k});
        xdotool({QStringLiteral("key"), key});
        // Presses arrive in order: an idle key that captured would show before this one.
        if (!waitUntil([&] { return countLog(QStringLiteral("capture asked for")) > before; },
                       kPatience))
            return false;
        return countLog(QStringLiteral("capture asked for")) == before + 1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        other_ = std::make_unique<QWidget>();
        other_->setWindowTitle(QStringLiteral("another program"));
        other_->resize(300, 200);
        other_->show();
        QVERIFY(QTest::qWaitForWindowActive(other_.get()));

        controller_ = startController();
        QVERIFY(controller_);
        QCOMPARE(countLog(QStringLiteral("hot key Ctrl+Shift+5 registered")), 1);
        window_ = topLevel(QStringLiteral("preferencesWindow"));
        QVERIFY(window_);
        field_ = window_->findChild<QKeySequenceEdit *>(QStringLiteral("captureShortcut"));
        message_ = window_->findChild<QLabel *>(QStringLiteral("captureShortcutMessage"));
        QVERIFY(field_ && message_);
    }

    void init()
    {
        controller_->openPereferecesWindow(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }

    void cleanupTestCase()
    {
        controller_->applicationWillTerminate();
        controller_.reset();
    }

    void aRecordedKeyIsGrabbedAtOnce()
    {
        QVERIFY(record(QStringLiteral("ctrl+alt+p")));
        QVERIFY(waitUntil([&] { return stored() == QLatin1String("Ctrl+Alt+P"); }, kPatience));
        QCOMPARE(countLog(QStringLiteral("hot key Ctrl+Alt+P registered")), 1);
        QCOMPARE(field_->keySequence().toString(QKeySequence::PortableText),
                 QStringLiteral("Ctrl+Alt+P"));
        QVERIFY(!field_->hasFocus());
        // The main window tells the new key too.
        QLabel *line = topLevel(QStringLiteral("mainWindow"))
                           ->findChild<QLabel *>(QStringLiteral("hotKeyLine"));
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("Press Ctrl+Alt+P anywhere to capture."));
        QVERIFY(capturesOnce({QStringLiteral("ctrl+shift+5")}, QStringLiteral("ctrl+alt+p")));
    }

    void escapeKeepsTheKey()
    {
        const QString before = stored();
        QVERIFY(record(QStringLiteral("Escape")));
        QVERIFY(waitUntil([&] { return !field_->hasFocus(); }, kPatience));
        QCOMPARE(stored(), before);
        QCOMPARE(field_->keySequence().toString(QKeySequence::PortableText), before);
    }

    void typingKeysAloneAreRefused_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        QTest::newRow("letter") << "q"
                                << "Q alone would start a capture while you type";
        QTest::newRow("shifted letter") << "shift+q"
                                        << "Shift+Q alone would start a capture";
        QTest::newRow("space") << "space"
                               << "Space alone would start a capture";
    }
    void typingKeysAloneAreRefused()
    {
        QFETCH(QString, keys);
        QFETCH(QString, message);
        const QString before = stored();
        QVERIFY(record(keys));
        QVERIFY2(waitUntil([&] { return message_->text().contains(message); }, kPatience),
                 qPrintable(message_->text()));
        QVERIFY(waitUntil([&] { return shownOnScreen(message_); }, kPatience));
        QCOMPARE(stored(), before);
        QCOMPARE(field_->keySequence().toString(QKeySequence::PortableText), before);
    }

    void printMayStandAlone()
    {
        QVERIFY(record(QStringLiteral("Print")));
        QVERIFY(waitUntil([&] { return stored() == QLatin1String("Print"); }, kPatience));
        QVERIFY(!message_->isVisible());
        QVERIFY(capturesOnce({QStringLiteral("ctrl+alt+p")}, QStringLiteral("Print")));
    }

    void resetGoesBackToCtrlShift5()
    {
        const int registered = countLog(QStringLiteral("hot key Ctrl+Shift+5 registered"));
        QVERIFY(click(window_->findChild<QPushButton *>(QStringLiteral("resetCaptureShortcut"))));
        QVERIFY(waitUntil([&] { return stored() == QLatin1String("Ctrl+Shift+5"); }, kPatience));
        QCOMPARE(countLog(QStringLiteral("hot key Ctrl+Shift+5 registered")), registered + 1);
        QCOMPARE(field_->keySequence().toString(QKeySequence::PortableText),
                 QStringLiteral("Ctrl+Shift+5"));
        QVERIFY(capturesOnce({QStringLiteral("Print")}, QStringLiteral("ctrl+shift+5")));
    }

    void aKeyTakenByAnotherProgramIsReportedAndTheOldOneStays()
    {
        QCOMPARE(stored(), QStringLiteral("Ctrl+Shift+5"));
        const KeyHolder holder(QStringLiteral("p"), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
        QVERIFY(holder.holds());
        QVERIFY(record(QStringLiteral("ctrl+alt+p")));
        QVERIFY2(waitUntil(
                     [&] {
                         return message_->text() ==
                                QLatin1String("Ctrl+Alt+P is taken by another program.");
                     },
                     kPatience),
                 qPrintable(message_->text()));
        QVERIFY(waitUntil([&] { return shownOnScreen(message_); }, kPatience));
        QCOMPARE(stored(), QStringLiteral("Ctrl+Shift+5"));
        QCOMPARE(field_->keySequence().toString(QKeySequence::PortableText),
                 QStringLiteral("Ctrl+Shift+5"));
        QVERIFY(capturesOnce({}, QStringLiteral("ctrl+shift+5")));
    }
};

QTEST_MAIN(TestHotKeyPreferencesX11)
#include "test_hotkeyprefs_x11.moc"
