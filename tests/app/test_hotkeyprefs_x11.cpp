// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key fields of Preferences on a real X desktop (the capture's, and the optional one of
// a snap from the clipboard): keys recorded from real presses (xdotool), the grab moved at
// once, a key another X client holds reported beside the field while the key before keeps
// working, and no key given to both commands.
#include "preferencesdriver.h"

#include <testsupport/otherprogram.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace preferencesdriver;

// Records real key presses in the two hot key fields and checks what follows: the stored setting,
// the text in the field, the message beside it, the registration in the log, and what a press does
// while another program's window has focus. The controller runs in this process, and init brings
// Preferences back to the front before each slot. The slots run in declared order and hand their
// keys on: the capture's goes from Ctrl+Shift+5 to Ctrl+Alt+P, to Print and back, the clipboard's
// from none to Ctrl+Alt+V and back to none.
class TestHotKeyPreferencesX11 : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> other_;
    std::unique_ptr<MyController> controller_;
    // The window and its widgets are found by object name in initTestCase and not deleted here.
    QWidget *window_ = nullptr;
    QKeySequenceEdit *field_ = nullptr;
    QLabel *message_ = nullptr;
    QKeySequenceEdit *clipboardField_ = nullptr;
    QLabel *clipboardMessage_ = nullptr;

    // Reads the setting, not the field, so a test can tell a key that was saved from one that is
    // merely shown. It is empty while no key has been stored.
    QString stored() { return floatcapSetting(QStringLiteral("capture_shortcut")).toString(); }

    // This member hides the function of the same name from the namespace, so calls for any other
    // field must spell out preferencesdriver::.
    bool record(const QString &keys) { return preferencesdriver::record(field_, keys); }

    // Presses keys while another program's window has focus; true when the log line `done`
    // followed exactly once.
    bool firesOnce(const QString &done, const QStringList &idle, const QString &key)
    {
        // Preferences must lose the focus first: a press has to work as a grab from anywhere, not
        // as typing in this program's own window.
        other_->activateWindow();
        if (!QTest::qWaitForWindowActive(other_.get(), kPatience))
            return false;
        // The log runs on through all slots, so lines are counted from here. With 3 lines before,
        // the result is true at 4 and false at 5.
        const int before = countLog(done);
        for (const QString &k : idle)
            xdotool({QStringLiteral("key"), k});
        xdotool({QStringLiteral("key"), key});
        // Presses arrive in order: an idle key that fired would show before this one.
        if (!waitUntil([&] { return countLog(done) > before; }, kPatience))
            return false;
        return countLog(done) == before + 1;
    }
    bool capturesOnce(const QStringList &idle, const QString &key)
    {
        return firesOnce(QStringLiteral("capture asked for"), idle, key);
    }
    // The clipboard is empty: a snap from it tells the user so.
    static QString opened() { return QStringLiteral("notice: The clipboard holds no picture"); }
    bool opensOnce(const QStringList &idle, const QString &key)
    {
        return firesOnce(opened(), idle, key);
    }

    // An absent setting and one stored empty both give an empty string; a test that must tell them
    // apart asks isValid().
    QString storedClipboardKey()
    {
        return floatcapSetting(QStringLiteral("clipboard_shortcut")).toString();
    }
    // The portable form does not change with the user's language, so it can be compared with fixed
    // text. A field without a key gives an empty string.
    QString shown(QKeySequenceEdit *field)
    {
        return field->keySequence().toString(QKeySequence::PortableText);
    }
    // The key the tray menu's item shows beside its text.
    QString menuKey()
    {
        // An item without a key gives an empty string, so a missing item answers with other text
        // and cannot pass for one.
        for (QAction *action : topLevel(QStringLiteral("trayMenu"))->actions())
            if (action->text() == QLatin1String("New Snap from Clipboard"))
                return action->shortcut().toString(QKeySequence::PortableText);
        return QStringLiteral("no item");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The other window comes up before the controller, and firesOnce later hands the focus
        // back to it.
        other_ = anotherProgramsWindow();
        QVERIFY(QTest::qWaitForWindowActive(other_.get(), kPatience));

        controller_ = startController();
        QVERIFY(controller_);
        // No key has been stored yet, so the default is registered, and exactly once. Later slots
        // count from the number they find.
        QCOMPARE(countLog(QStringLiteral("hot key Ctrl+Shift+5 registered")), 1);
        window_ = topLevel(QStringLiteral("preferencesWindow"));
        QVERIFY(window_);
        field_ = window_->findChild<QKeySequenceEdit *>(QStringLiteral("captureShortcut"));
        message_ = window_->findChild<QLabel *>(QStringLiteral("captureShortcutMessage"));
        QVERIFY(field_ && message_);
        clipboardField_ =
            window_->findChild<QKeySequenceEdit *>(QStringLiteral("clipboardShortcut"));
        clipboardMessage_ =
            window_->findChild<QLabel *>(QStringLiteral("clipboardShortcutMessage"));
        QVERIFY(clipboardField_ && clipboardMessage_);
        // None until the user chooses one.
        QCOMPARE(shown(clipboardField_), QString());
        // An empty string here also proves that the menu has the item.
        QCOMPARE(menuKey(), QString());
    }

    // Runs before each row of a data-driven slot too. The slot before may have left the focus with
    // the other program's window, and record needs Preferences to be active.
    void init()
    {
        controller_->openPereferecesWindow(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window_, kPatience));
    }

    void cleanupTestCase()
    {
        // The controller is told to shut down before it is destroyed.
        controller_->applicationWillTerminate();
        controller_.reset();
    }

    void aRecordedKeyIsGrabbedAtOnce()
    {
        QVERIFY(record(QStringLiteral("ctrl+alt+p")));
        // The setting is the one thing waited for. The log and the field are read straight after
        // it, so the grab and the display must be done by the time the key is stored.
        QVERIFY(waitUntil([&] { return stored() == QLatin1String("Ctrl+Alt+P"); }, kPatience));
        QCOMPARE(countLog(QStringLiteral("hot key Ctrl+Alt+P registered")), 1);
        QCOMPARE(field_->keySequence().toString(QKeySequence::PortableText),
                 QStringLiteral("Ctrl+Alt+P"));
        // A finished recording gives up the focus, so that later presses are not recorded as
        // another key.
        QVERIFY(!field_->hasFocus());
        // The main window tells the new key too.
        QLabel *line = topLevel(QStringLiteral("mainWindow"))
                           ->findChild<QLabel *>(QStringLiteral("hotKeyLine"));
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("Press Ctrl+Alt+P anywhere to capture."));
        // The old key is pressed first and must do nothing, which shows that its grab was released
        // and not just joined by a second one.
        QVERIFY(capturesOnce({QStringLiteral("ctrl+shift+5")}, QStringLiteral("ctrl+alt+p")));
    }

    void escapeKeepsTheKey()
    {
        // In the full run this is Ctrl+Alt+P, from the slot before.
        const QString before = stored();
        QVERIFY(record(QStringLiteral("Escape")));
        // Nothing is stored on Escape, so the loss of focus is the sign that the recording has
        // ended and the values can be compared.
        QVERIFY(waitUntil([&] { return !field_->hasFocus(); }, kPatience));
        QCOMPARE(stored(), before);
        QCOMPARE(field_->keySequence().toString(QKeySequence::PortableText), before);
    }

    void typingKeysAloneAreRefused_data()
    {
        QTest::addColumn<QString>("keys");
        // This is a part of the message, matched with contains; the rest of the wording is free to
        // change.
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
        // The refusal is waited for first: comparing the setting sooner could pass simply because
        // the key had not been handled yet.
        QVERIFY2(waitUntil([&] { return message_->text().contains(message); }, kPatience),
                 qPrintable(message_->text()));
        // Having the text is not enough: the user must be able to see the label.
        QVERIFY(waitUntil([&] { return shownOnScreen(message_); }, kPatience));
        QCOMPARE(stored(), before);
        QCOMPARE(field_->keySequence().toString(QKeySequence::PortableText), before);
    }

    void printMayStandAlone()
    {
        // Print types no character, so it is accepted without a modifier where Q, Shift+Q and
        // Space are refused.
        QVERIFY(record(QStringLiteral("Print")));
        QVERIFY(waitUntil([&] { return stored() == QLatin1String("Print"); }, kPatience));
        // The refusal shown by the slot before must be gone once a key is accepted.
        QVERIFY(!message_->isVisible());
        QVERIFY(capturesOnce({QStringLiteral("ctrl+alt+p")}, QStringLiteral("Print")));
    }

    void resetGoesBackToCtrlShift5()
    {
        // Counted before the click, because the default was already registered once at the start.
        const int registered = countLog(QStringLiteral("hot key Ctrl+Shift+5 registered"));
        QVERIFY(click(window_->findChild<QPushButton *>(QStringLiteral("resetCaptureShortcut"))));
        QVERIFY(waitUntil([&] { return stored() == QLatin1String("Ctrl+Shift+5"); }, kPatience));
        // Exactly one more line: the reset registers the key once, not again for each change it
        // makes.
        QCOMPARE(countLog(QStringLiteral("hot key Ctrl+Shift+5 registered")), registered + 1);
        QCOMPARE(field_->keySequence().toString(QKeySequence::PortableText),
                 QStringLiteral("Ctrl+Shift+5"));
        QVERIFY(capturesOnce({QStringLiteral("Print")}, QStringLiteral("ctrl+shift+5")));
    }

    void aKeyTakenByAnotherProgramIsReportedAndTheOldOneStays()
    {
        // The checks below rest on this key, which the reset in the slot before left behind.
        QCOMPARE(stored(), QStringLiteral("Ctrl+Shift+5"));
        // The holder grabs the key before it is recorded. Floatcap registered this same Ctrl+Alt+P
        // in an earlier slot, so a refusal now comes from the holder and not from the key.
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
        // A failed attempt must not cost the user the key that worked: the old grab still answers
        // after it.
        QVERIFY(capturesOnce({}, QStringLiteral("ctrl+shift+5")));
    }

    void aClipboardKeyOpensASnapFromAnywhere()
    {
        // The outer function is named in full because the member record writes to the capture's
        // field.
        QVERIFY(preferencesdriver::record(clipboardField_, QStringLiteral("ctrl+alt+v")));
        QVERIFY(waitUntil([&] { return storedClipboardKey() == QLatin1String("Ctrl+Alt+V"); },
                          kPatience));
        QCOMPARE(countLog(QStringLiteral("clipboard key Ctrl+Alt+V registered")), 1);
        QCOMPARE(shown(clipboardField_), QStringLiteral("Ctrl+Alt+V"));
        // The tray menu follows the change without a restart.
        QCOMPARE(menuKey(), QStringLiteral("Ctrl+Alt+V"));
        // The idle presses share the letter but not the modifiers, so a grab that ignored part of
        // the combination would show as a second notice.
        QVERIFY(opensOnce({QStringLiteral("ctrl+v"), QStringLiteral("ctrl+shift+v")},
                          QStringLiteral("ctrl+alt+v")));
        // The capture's key is the capture's still, and opens nothing.
        const int openedBefore = countLog(opened());
        QVERIFY(capturesOnce({}, QStringLiteral("ctrl+shift+5")));
        // Read once the capture has been logged, so a snap fired by the same press would normally
        // have left its notice.
        QCOMPARE(countLog(opened()), openedBefore);
    }

    void noKeyServesBothCommands_data()
    {
        QTest::addColumn<QString>("field"); // the field the key is recorded in
        QTest::addColumn<QString>("keys");
        // Unlike the refusals of typing keys, this text is compared whole.
        QTest::addColumn<QString>("message");
        // Both rows rely on the keys the earlier slots left: Ctrl+Shift+5 for the capture and
        // Ctrl+Alt+V for the clipboard. A refused key changes neither, so the second row starts
        // from the same state as the first.
        QTest::newRow("the capture's key for the clipboard")
            << "clipboardShortcut"
            << "ctrl+shift+5"
            << "Ctrl+Shift+5 already starts a capture.";
        QTest::newRow("the clipboard's key for the capture")
            << "captureShortcut"
            << "ctrl+alt+v"
            << "Ctrl+Alt+V already opens a snap from the clipboard.";
    }
    void noKeyServesBothCommands()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        auto *edit = window_->findChild<QKeySequenceEdit *>(field);
        // The label's name is built from the field's: clipboardShortcut leads to
        // clipboardShortcutMessage.
        QLabel *beside = window_->findChild<QLabel *>(field + QStringLiteral("Message"));
        QVERIFY(edit && beside);
        const QString before = shown(edit);
        QVERIFY(preferencesdriver::record(edit, keys));
        QVERIFY2(waitUntil([&] { return beside->text() == message; }, kPatience),
                 qPrintable(beside->text()));
        QVERIFY(waitUntil([&] { return shownOnScreen(beside); }, kPatience));
        QCOMPARE(shown(edit), before);
        // Both settings are checked in each row, since a conflict could also be settled wrongly by
        // taking the key from the other command.
        QCOMPARE(stored(), QStringLiteral("Ctrl+Shift+5"));
        QCOMPARE(storedClipboardKey(), QStringLiteral("Ctrl+Alt+V"));
        // One press, one command.
        QVERIFY(capturesOnce({}, QStringLiteral("ctrl+shift+5")));
        QVERIFY(opensOnce({}, QStringLiteral("ctrl+alt+v")));
    }

    void theClipboardKeyKeepsTheRules()
    {
        // A lone letter is refused here as in the capture's field, but the message has to speak of
        // a snap, not of a capture.
        QVERIFY(preferencesdriver::record(clipboardField_, QStringLiteral("q")));
        QVERIFY2(waitUntil(
                     [&] {
                         return clipboardMessage_->text().startsWith(
                             QLatin1String("Q alone would open a snap while you type"));
                     },
                     kPatience),
                 qPrintable(clipboardMessage_->text()));
        // Escape is tried right after a refusal, so the field must take a new recording and again
        // fall back to the stored key.
        QVERIFY(preferencesdriver::record(clipboardField_, QStringLiteral("Escape")));
        QVERIFY(waitUntil([&] { return !clipboardField_->hasFocus(); }, kPatience));
        QCOMPARE(storedClipboardKey(), QStringLiteral("Ctrl+Alt+V"));
        QCOMPARE(shown(clipboardField_), QStringLiteral("Ctrl+Alt+V"));
    }

    void aClipboardKeyTakenByAnotherProgramIsReportedAndTheOldOneStays()
    {
        // Neither command uses this combination, so the refusal can come only from the holder.
        const KeyHolder holder(QStringLiteral("x"), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
        QVERIFY(holder.holds());
        QVERIFY(preferencesdriver::record(clipboardField_, QStringLiteral("ctrl+alt+x")));
        QVERIFY2(waitUntil(
                     [&] {
                         return clipboardMessage_->text() ==
                                QLatin1String("Ctrl+Alt+X is taken by another program.");
                     },
                     kPatience),
                 qPrintable(clipboardMessage_->text()));
        QVERIFY(waitUntil([&] { return shownOnScreen(clipboardMessage_); }, kPatience));
        QCOMPARE(storedClipboardKey(), QStringLiteral("Ctrl+Alt+V"));
        QCOMPARE(shown(clipboardField_), QStringLiteral("Ctrl+Alt+V"));
        // The grab on the old key must have outlived the failed attempt.
        QVERIFY(opensOnce({}, QStringLiteral("ctrl+alt+v")));
    }

    void resetLeavesTheClipboardWithoutAKey()
    {
        // The two resets differ: the capture's goes back to a default key, this one to no key at
        // all.
        QVERIFY(click(window_->findChild<QPushButton *>(QStringLiteral("resetClipboardShortcut"))));
        QVERIFY(waitUntil([&] { return storedClipboardKey().isEmpty(); }, kPatience));
        // The setting is still there with an empty value: the reset writes "none" and does not
        // delete the entry.
        QVERIFY(floatcapSetting(QStringLiteral("clipboard_shortcut")).isValid());
        QCOMPARE(shown(clipboardField_), QString());
        QCOMPARE(menuKey(), QString());
        // The key is free again: another program may grab it, and it opens nothing here.
        const KeyHolder holder(QStringLiteral("v"), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1);
        // X refuses a second client the same grab, so this holds only if Floatcap has really let
        // go of Ctrl+Alt+V.
        QVERIFY(holder.holds());
        const int openedBefore = countLog(opened());
        // The freed key is pressed first, then the capture's. Once the capture is logged, the
        // notices are counted to show that the freed key opened nothing.
        QVERIFY(capturesOnce({QStringLiteral("ctrl+alt+v")}, QStringLiteral("ctrl+shift+5")));
        QCOMPARE(countLog(opened()), openedBefore);
    }
};

QTEST_MAIN(TestHotKeyPreferencesX11)
#include "test_hotkeyprefs_x11.moc"
