// SPDX-License-Identifier: GPL-3.0-or-later
// "Add to GNOME keyboard shortcuts" in Preferences, against GNOME's own schema and a private
// dconf on the test's D-Bus, read back with the gsettings tool: the entry written after the
// question, updated in place when the key changes, removed, and a user's own entries kept.
#include "preferencesdriver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace preferencesdriver;

namespace {

// Drives the add and remove buttons of Preferences in a process that poses as a GNOME session, and
// judges the outcome from outside, by what gsettings prints. initTestCase prepares the store, a
// user's entry and the controller. The slots then run in the order they are declared and build on
// each other: a cancelled question changes nothing, an accepted one writes the entry, a new key
// rewrites it, and the remove button clears it. The last slot starts this same program again with
// FLOATCAP_TEST_WITHOUT_GNOME set, and there both buttons must stay hidden.
const QString kSchema = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
const QString kListKey = QStringLiteral("custom-keybindings");
// GSettings takes such a path only with a slash at both ends, and the list must hold it in exactly
// this form.
const QString kFloatcapPath =
    QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/floatcap/");
const QString kUserPath =
    QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/");

// The output loses its trailing newline so that callers can compare whole values. The exit code is
// not looked at: a failed call shows in the value a caller compares.
QString gsettings(const QStringList &args)
{
    const Result result = run(QStringLiteral("gsettings"), args);
    return QString::fromUtf8(result.out).trimmed();
}

// An entry's schema has no path of its own, so gsettings is given "schema:path". The value comes
// back as GVariant text with its quotes: 'gnome-terminal' for a command, '' for an empty string.
QString entryKey(const QString &path, const QString &key)
{
    return gsettings(
        {QStringLiteral("get"), kSchema + QStringLiteral(".custom-keybinding:") + path, key});
}

// A string as gsettings prints it: in single quotes, or in double quotes when it holds a single
// one, with backslash escapes.
QString printedString(const QString &printed)
{
    // The loop runs from the second character to the last but one, which drops the outer quotes.
    // Printed text shorter than two characters gives an empty string.
    QString text;
    for (qsizetype i = 1; i + 1 < printed.size(); ++i) {
        // A backslash is dropped and the character after it taken as it stands: the six characters
        // 'a\'b' become a'b. The bound keeps the closing quote from being taken as an escaped
        // character.
        if (printed[i] == QLatin1Char('\\') && i + 2 < printed.size())
            ++i;
        text += printed[i];
    }
    return text;
}

// The list is printed as ['first', 'second'], so comparing it checks the order of the entries as
// well as which ones are there.
QString list()
{
    return gsettings({QStringLiteral("get"), kSchema, kListKey});
}

// dconf's service starts on the session bus with the bus's environment, which predates the
// test's private folders: it gets them, so that it writes the test's dconf and no other.
bool privateDconf()
{
    // Qt can send a map of strings over D-Bus only once the type is registered; without this the
    // argument below could not be marshalled.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QMap<QString, QString> environment;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_RUNTIME_DIR", "TMPDIR"})
        environment.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    // The bus hands the new environment to services it starts from now on, not to those already
    // running. So this call has to come before the first gsettings write, which brings up dconf's
    // service.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
    call << QVariant::fromValue(environment);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage)
        qWarning() << reply.errorMessage();
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Whole lines are compared, so a longer schema name that merely begins with this one does not
// count.
bool schemaInstalled()
{
    return gsettings({QStringLiteral("list-schemas")}).split(QLatin1Char('\n')).contains(kSchema);
}

} // namespace

// The slots share one controller and one store, so they cannot be reordered freely.
// removedWhenAsked, for one, needs the entry that addedAfterTheQuestion makes.
class TestGnomeShortcutX11 : public QObject
{
    Q_OBJECT
    std::unique_ptr<MyController> controller_;
    // These are looked up by object name and not deleted here. In a run without GNOME initTestCase
    // returns before it sets them, which is why the last slot finds the window and the buttons
    // itself.
    QWidget *window_ = nullptr;
    QPushButton *add_ = nullptr;
    QPushButton *remove_ = nullptr;

    // Answers Floatcap's question with a click on its button; the text it asked with.
    QString answer(QMessageBox::StandardButton button)
    {
        // This is called after the click on the add button has returned, so the question may not
        // block that click. The box is looked up afresh at each poll, since it may not exist yet.
        QMessageBox *box = nullptr;
        if (!waitUntil(
                [&] {
                    box = qobject_cast<QMessageBox *>(
                        topLevel(QStringLiteral("gnomeShortcutQuestion")));
                    return box && box->isVisible() && QTest::qWaitForWindowExposed(box, kPatience);
                },
                kPatience))
            return {};
        // The text is taken before the click, as the box may be gone once it is answered.
        const QString text = box->text();
        click(box->button(button));
        // An empty result stands for every failure: no question came, or it did not go away after
        // the click. Callers see either one as missing text.
        return waitUntil([] { return !topLevel(QStringLiteral("gnomeShortcutQuestion")); },
                         kPatience)
                   ? text
                   : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The child run must keep the environment it was given: going on would overwrite its
        // XDG_CURRENT_DESKTOP and, where the schema is hidden, fail the check below.
        if (qEnvironmentVariableIsSet("FLOATCAP_TEST_WITHOUT_GNOME"))
            return;
        // A GNOME session, as far as Floatcap can tell.
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        // The private dconf comes before any write, or the writes below could reach another store.
        QVERIFY(privateDconf());
        if (!schemaInstalled())
            QFAIL("GNOME's media-keys schema is missing: run scripts/deps --test");
        // A shortcut of the user's own, which Floatcap must leave as it is.
        gsettings({QStringLiteral("set"),
                   kSchema + QStringLiteral(".custom-keybinding:") + kUserPath,
                   QStringLiteral("command"), QStringLiteral("gnome-terminal")});
        // An entry counts for GNOME only when this list names its path. Both writes are done
        // before the controller starts, so it meets a list that is already in use.
        gsettings(
            {QStringLiteral("set"), kSchema, kListKey, QStringLiteral("['%1']").arg(kUserPath)});
        controller_ = startController();
        QVERIFY(controller_);
        window_ = topLevel(QStringLiteral("preferencesWindow"));
        add_ = window_->findChild<QPushButton *>(QStringLiteral("addGnomeShortcut"));
        remove_ = window_->findChild<QPushButton *>(QStringLiteral("removeGnomeShortcut"));
        QVERIFY(add_ && remove_);
        controller_->openPereferecesWindow(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window_, kPatience));
    }

    void cleanupTestCase()
    {
        // The controller is null when initTestCase stopped before starting it.
        if (controller_)
            controller_->applicationWillTerminate();
        controller_.reset();
    }

    void cancelChangesNothing()
    {
        if (qEnvironmentVariableIsSet("FLOATCAP_TEST_WITHOUT_GNOME"))
            QSKIP("run for the schema-less case only");
        // With no entry of Floatcap's in the store, adding is offered and removing is not.
        QVERIFY(add_->isVisible() && !remove_->isVisible());
        QVERIFY(click(add_));
        // Text that is not empty proves that the question was shown and has closed again, so the
        // list is read after the answer.
        QVERIFY(!answer(QMessageBox::Cancel).isEmpty());
        QCOMPARE(list(), QStringLiteral("['%1']").arg(kUserPath));
    }

    void addedAfterTheQuestion()
    {
        if (qEnvironmentVariableIsSet("FLOATCAP_TEST_WITHOUT_GNOME"))
            QSKIP("run for the schema-less case only");
        QVERIFY(click(add_));
        const QString question = answer(QMessageBox::Ok);
        // The user is told the key and the command before anything changes.
        QVERIFY2(question.contains(QStringLiteral("Ctrl+Shift+5")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("--capture")), qPrintable(question));
        // The new path must come after the user's own. The binding and the command are then read
        // without more waiting, so the entry has to be complete by the time the list names it.
        QVERIFY(waitUntil(
            [] { return list() == QStringLiteral("['%1', '%2']").arg(kUserPath, kFloatcapPath); },
            kPatience));
        // Ctrl+Shift+5 is stored in GTK's notation for keys, and the inner single quotes are those
        // gsettings prints.
        QCOMPARE(entryKey(kFloatcapPath, QStringLiteral("binding")),
                 QStringLiteral("'<Control><Shift>5'"));
        // GNOME splits the command as a shell does: the running floatcap asked on the session
        // bus, else this build's floatcap, asked to capture.
        const QString printed = entryKey(kFloatcapPath, QStringLiteral("command"));
        // The last argument reaches the script as $1, the "sh" before it being $0. eval parses
        // that text as shell words and set makes them the positional parameters; printf then ends
        // each with a NUL, so spaces inside a word do not split it. The command is taken apart
        // here, not run.
        const Result words =
            run(QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("eval \"set -- $1\"; printf '%s\\0' \"$@\""),
                 QStringLiteral("sh"), printedString(printed)});
        const QStringList command =
            QString::fromUtf8(words.out).split(QLatin1Char('\0'), Qt::SkipEmptyParts);
        // The four words are sh, -c, the script and the path of floatcap. The last one is what the
        // script sees as $0.
        QCOMPARE(command.size(), 4);
        QCOMPARE(command.mid(0, 2), QStringList({QStringLiteral("sh"), QStringLiteral("-c")}));
        QVERIFY2(command[2].contains(QStringLiteral(
                     "gdbus call --session --dest org.floatcap.Floatcap --object-path "
                     "/org/floatcap/Floatcap --method org.freedesktop.Application.ActivateAction "
                     "capture [] {}")),
                 qPrintable(command[2]));
        // The fallback names the program through $0, so its path needs no quoting inside the
        // script.
        QVERIFY2(command[2].contains(QStringLiteral("|| exec \"$0\" --capture")),
                 qPrintable(command[2]));
        // Canonical paths are compared, since the same program may be reached through a symbolic
        // link.
        QCOMPARE(QFileInfo(command[3]).canonicalFilePath(),
                 QFileInfo(builtProgram(QStringLiteral("floatcap"))).canonicalFilePath());
        // Run as GNOME runs it, the command reaches a running floatcap through the bus.
        {
            Program app(builtProgram(QStringLiteral("floatcap")), {},
                        {QStringLiteral("FLOATCAP_GRAB_BACKEND=none")});
            // The name must be owned before the command runs, or gdbus would find nobody and the
            // fallback would start a second floatcap.
            QVERIFY2(app.waitForLog(QStringLiteral("bus name org.floatcap.Floatcap owned")),
                     qPrintable(app.log()));
            const Result ran = run(command[0], command.mid(1));
            QCOMPARE(ran.exitCode, 0);
            // The line is looked for in the log of the program that was already running, which
            // shows that the request reached it.
            QVERIFY2(app.waitForLog(QStringLiteral("capture asked for")), qPrintable(app.log()));
        }
        QCOMPARE(entryKey(kUserPath, QStringLiteral("command")),
                 QStringLiteral("'gnome-terminal'"));
        // Once the entry exists the add button is disabled, and the remove button appears.
        QVERIFY(waitUntil([&] { return remove_->isVisible(); }, kPatience));
        QVERIFY(!add_->isEnabled());
    }

    void aNewKeyUpdatesTheSameEntry()
    {
        if (qEnvironmentVariableIsSet("FLOATCAP_TEST_WITHOUT_GNOME"))
            QSKIP("run for the schema-less case only");
        auto *field = window_->findChild<QKeySequenceEdit *>(QStringLiteral("captureShortcut"));
        QVERIFY(record(field, QStringLiteral("ctrl+alt+p")));
        // The new key is written some time after it is recorded, so the store is polled.
        QVERIFY(waitUntil(
            [] {
                return entryKey(kFloatcapPath, QStringLiteral("binding")) ==
                       QLatin1String("'<Control><Alt>p'");
            },
            kPatience));
        // The same two paths in the same order: the key changed inside the entry, and no second
        // one was added.
        QCOMPARE(list(), QStringLiteral("['%1', '%2']").arg(kUserPath, kFloatcapPath));
        auto *message = window_->findChild<QLabel *>(QStringLiteral("captureShortcutMessage"));
        QVERIFY(waitUntil([&] { return shownOnScreen(message); }, kPatience));
        QCOMPARE(message->text(), QStringLiteral("GNOME now starts a capture with Ctrl+Alt+P."));
    }

    void removedWhenAsked()
    {
        if (qEnvironmentVariableIsSet("FLOATCAP_TEST_WITHOUT_GNOME"))
            QSKIP("run for the schema-less case only");
        QVERIFY(click(remove_));
        QVERIFY(
            waitUntil([] { return list() == QStringLiteral("['%1']").arg(kUserPath); }, kPatience));
        // Taking the path off the list is not enough: the entry's own keys must be back at their
        // empty default, or they would linger in the store.
        QCOMPARE(entryKey(kFloatcapPath, QStringLiteral("binding")), QStringLiteral("''"));
        QCOMPARE(entryKey(kUserPath, QStringLiteral("command")),
                 QStringLiteral("'gnome-terminal'"));
        QVERIFY(waitUntil([&] { return !remove_->isVisible() && add_->isEnabled(); }, kPatience));
    }

    // On GNOME's X11 session GNOME grabs the key of Floatcap's entry itself; Floatcap, started
    // after it, finds the key taken and must not alarm the user about it.
    void aKeyGnomeHoldsForFloatcapIsNoAlarm()
    {
        if (qEnvironmentVariableIsSet("FLOATCAP_TEST_WITHOUT_GNOME"))
            QSKIP("run for the case without GNOME only");
        // The entry is written with gsettings, not through the window, because the slot before
        // removed it.
        const QString entry = kSchema + QStringLiteral(".custom-keybinding:") + kFloatcapPath;
        gsettings({QStringLiteral("set"), entry, QStringLiteral("binding"),
                   QStringLiteral("<Control><Shift>5")});
        gsettings({QStringLiteral("set"), entry, QStringLiteral("command"),
                   QStringLiteral("floatcap --capture")});
        gsettings({QStringLiteral("set"), kSchema, kListKey,
                   QStringLiteral("['%1', '%2']").arg(kUserPath, kFloatcapPath)});
        // This holder plays GNOME. X lets one client at a time grab a key combination on a window,
        // so the grab has to be in place before floatcap starts.
        const KeyHolder gnome(QStringLiteral("5"), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT);
        QVERIFY(gnome.holds());
        writeFloatcapSettings(
            {{QStringLiteral("capture_shortcut"), QStringLiteral("Ctrl+Shift+5")}});
        Program app(builtProgram(QStringLiteral("floatcap")), {},
                    {QStringLiteral("FLOATCAP_GRAB_BACKEND=none")});
        // The log is read once floatcap has started: the two checks for absent lines would prove
        // nothing on a log cut short.
        QVERIFY2(app.waitForLog(QStringLiteral("started"), kPatience), qPrintable(app.log()));
        QVERIFY2(app.log().contains(
                     QStringLiteral("hot key Ctrl+Shift+5 is held by GNOME for Floatcap")),
                 qPrintable(app.log()));
        QVERIFY2(!app.log().contains(QStringLiteral("notice:")), qPrintable(app.log()));
        QVERIFY(!app.log().contains(QStringLiteral("is taken by another program")));
    }

    void notOfferedWithoutGnomesStore()
    {
        // Only whether the variable is set matters here. Its value, the name of the changed
        // setting, is for the reader.
        if (!qEnvironmentVariableIsSet("FLOATCAP_TEST_WITHOUT_GNOME")) {
            // This very test again, in a process without GNOME's schema, in one whose
            // GSettings keep nothing, and in another desktop, where GNOME's settings are
            // installed and written but nothing heeds them.
            const QList<QPair<QString, QString>> withouts = {
                {QStringLiteral("XDG_DATA_DIRS"), qEnvironmentVariable("XDG_DATA_HOME")},
                {QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory")},
                {QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("openbox")}};
            for (const auto &[name, value] : withouts) {
                QProcess child;
                // This copy includes the XDG_CURRENT_DESKTOP that initTestCase set, so the first
                // two children still pose as GNOME and differ in one setting alone.
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("FLOATCAP_TEST_WITHOUT_GNOME"), name);
                environment.insert(name, value);
                child.setProcessEnvironment(environment);
                // The child's output goes to this test's own, where the reason for a failure can
                // be read.
                child.setProcessChannelMode(QProcess::ForwardedChannels);
                // Naming the slot limits the child to it, besides the set-up and clean-up. The
                // variable set above sends it to the other branch, so it starts no children of its
                // own.
                child.start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("notOfferedWithoutGnomesStore")});
                // The child has waits of kPatience itself, so it gets several times that.
                QVERIFY(child.waitForFinished(kPatience * 3));
                QVERIFY2(child.exitCode() == 0, qPrintable(name));
            }
            return;
        }
        // initTestCase made no controller in this process; cleanupTestCase ends this one.
        controller_ = startController();
        QVERIFY(controller_);
        window_ = topLevel(QStringLiteral("preferencesWindow"));
        controller_->openPereferecesWindow(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(window_, kPatience));
        // The window is active by now, so a button that is not visible is itself hidden, not just
        // inside a closed window.
        QVERIFY(
            !window_->findChild<QPushButton *>(QStringLiteral("addGnomeShortcut"))->isVisible());
        QVERIFY(
            !window_->findChild<QPushButton *>(QStringLiteral("removeGnomeShortcut"))->isVisible());
    }
};

QTEST_MAIN(TestGnomeShortcutX11)
#include "test_gnomeshortcut_x11.moc"
