// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell on a real X desktop: start-up, settings, hot key, tray icon, windows
// and the single-instance hand-over, driven through the real floatcap binary.
#include <app/singleinstance.h>
#include <testsupport/desktop.h>
#include <testsupport/otherprogram.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>
#include <QtEndian>

#include <functional>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace testsupport;

namespace {

// Tray icons that trayer has embedded: windows of the given program (the instance part of
// their class) below trayer's panel.
int trayIconsOf(const QString &program)
{
    const Result tree = run("xwininfo", {"-root", "-tree"});
    const QString owner = QStringLiteral("(\"%1\" \"").arg(program);
    int count = 0;
    int panelIndent = -1;
    for (const QString &line : QString::fromUtf8(tree.out).split('\n')) {
        const int indent = int(line.indexOf(QRegularExpression("\\S")));
        if (indent < 0)
            continue;
        if (panelIndent >= 0 && indent <= panelIndent)
            panelIndent = -1;
        if (line.contains("\"trayer\")")) {
            panelIndent = indent;
            continue;
        }
        if (panelIndent >= 0 && line.contains(owner))
            ++count;
    }
    return count;
}

// The main window, told from the tray icon (also named Floatcap) by its size.
quint64 mainWindow()
{
    for (quint64 id : searchWindows({"--onlyvisible", "--name", "^Floatcap$"}))
        if (windowGeometry(id).width() > 100)
            return id;
    return 0;
}

bool mainWindowShown()
{
    return mainWindow() != 0;
}

// Another user (nobody) listening on `address`, answering every request as if it had taken
// it. The socket is bound before the switch, so it may sit where only root can put it.
class ForeignListener
{
public:
    ForeignListener(const sockaddr_un &address, socklen_t length)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            if (address.sun_path[0] != '\0')
                unlink(address.sun_path);
            if (bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0 ||
                setgid(65534) != 0 || setuid(65534) != 0 || listen(fd, 8) != 0)
                _exit(4);
            (void)!write(ready[1], "r", 1);
            for (;;) {
                const int peer = accept(fd, nullptr, nullptr);
                char buffer[4096];
                (void)!read(peer, buffer, sizeof buffer);
                (void)!write(peer, "k", 1);
                close(peer);
            }
        }
        close(ready[1]);
        char byte = 0;
        listening_ = pid_ > 0 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }
    ~ForeignListener()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool listening() const { return listening_; }

private:
    pid_t pid_ = -1;
    bool listening_ = false;
};

// Returns once trayer has handled every request made of it before: an icon of this test's
// own is seen embedded, and taken away again.
bool trayPassed()
{
    QPixmap dot(16, 16);
    dot.fill(Qt::red);
    QSystemTrayIcon marker{QIcon(dot)};
    marker.show();
    const QString self = QCoreApplication::applicationName();
    const bool embedded = waitUntil([&] { return trayIconsOf(self) == 1; });
    marker.hide();
    return embedded && waitUntil([&] { return trayIconsOf(self) == 0; });
}

// Counts the keys (other than modifiers) a widget is given.
class KeyCount : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Control && key != Qt::Key_Shift)
                ++count;
        }
        return false;
    }
};

std::unique_ptr<Program> startFloatcap(const QStringList &args = {})
{
    auto app = std::make_unique<Program>(builtProgram("floatcap"), args);
    if (!app->waitForLog("started"))
        qWarning() << "floatcap did not start:" << app->log();
    return app;
}

} // namespace

class TestShellX11 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each start a first one: no settings, no snaps remembered from the one before.
    void init()
    {
        QFile::remove(floatcapSettingsFile());
        forgetFloatcapState();
    }

    void firstLaunchShowsTrayIconAndMainWindow()
    {
        auto app = startFloatcap();
        QVERIFY(waitUntil([] { return trayIconsOf("floatcap") == 1; }));
        QVERIFY(waitUntil([] {
            return !searchWindows({"--onlyvisible", "--name", "^Floatcap$"}).isEmpty();
        }));
        QCOMPARE(floatcapSettingKeys().size(), 16);
        QCOMPARE(floatcapSetting("trans_value").toInt(), 100);
    }

    // A panel that shows StatusNotifierItems (KDE's, GNOME's extension) names the item by its
    // title, in the list of hidden ones: the program's name as users know it.
    void statusNotifierItemIsTitledFloatcap()
    {
        Program watcher(builtProgram("sni-watcher"), {});
        QVERIFY2(watcher.waitForLog("ready"), qPrintable(watcher.log()));
        auto app = startFloatcap();
        QVERIFY2(watcher.waitForLog("item "), qPrintable(watcher.log()));
        const QString service =
            watcher.log().section(QStringLiteral("item "), 1).section(QLatin1Char('\n'), 0, 0);
        const Result title =
            run("gdbus", {"call", "--session", "--dest", service, "--object-path",
                          "/StatusNotifierItem", "--method", "org.freedesktop.DBus.Properties.Get",
                          "org.kde.StatusNotifierItem", "Title"});
        QCOMPARE(QString::fromUtf8(title.out).trimmed(), QStringLiteral("(<'Floatcap'>,)"));
    }

    void menubarOffAutohideOnShowsNothing()
    {
        writeFloatcapSettings({{"is_menubar", 0}, {"is_autohide", 1}}, SettingsWrite::Replace);
        auto app = startFloatcap();
        // What floatcap asked of openbox and trayer as it started is done. (A second floatcap's
        // answer would prove more, but an empty one opens the main window.)
        QVERIFY(windowManagerPassed());
        QVERIFY(trayPassed());
        QCOMPARE(trayIconsOf("floatcap"), 0);
        QVERIFY(!mainWindowShown());
        QVERIFY(app->isRunning());
    }

    void garbageSettingsStartFine()
    {
        QDir().mkpath(QFileInfo(floatcapSettingsFile()).path());
        QFile f(floatcapSettingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xff\xfe[General\nis_menubar=yes please\n\x01\x02===\n", 40));
        f.close();
        auto app = startFloatcap();
        QVERIFY(app->isRunning());
        QVERIFY(app->log().contains("started"));
    }

    void hotKeyCapturesFromAnotherWindowOnly()
    {
        auto app = startFloatcap();
        QVERIFY(app->waitForLog("hot key Ctrl+Shift+5 registered"));
        // A first start shows the main window and gives it the keyboard: once it has it, and
        // openbox has done what was asked of it before, the keyboard goes nowhere else unasked.
        QVERIFY(waitUntil([] {
            const quint64 main = mainWindow();
            return main != 0 &&
                   QString(run("xdotool", {"getactivewindow"}).out).trimmed().toULongLong() == main;
        }));
        QVERIFY(windowManagerPassed());
        const auto other = anotherProgramsWindow();
        QVERIFY(QTest::qWaitForWindowActive(other.get(), kPatience));
        KeyCount typed;
        other->installEventFilter(&typed);

        // Each key goes to the window that has the keyboard, none to floatcap's hot key.
        xdotool({"key", "ctrl+5"});
        xdotool({"key", "shift+5"});
        xdotool({"key", "5"});
        QVERIFY(waitUntil([&] { return typed.count == 3; }));
        QCOMPARE(app->countLog("capture asked for"), 0);

        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(app->waitForLog("capture asked for"));
        QCOMPARE(app->countLog("capture asked for"), 1);

        // Killed while the overlay is up, floatcap takes the tool and its keyboard grab along.
        const QString pid = QString::number(app->pid());
        QString tool;
        QVERIFY(waitUntil([&] {
            tool = QString(run("pgrep", {"-P", pid, "-x", "floatcap-grab"}).out).trimmed();
            return !tool.isEmpty();
        }));
        QCOMPARE(run("kill", {"-KILL", pid}).exitCode, 0);
        QVERIFY(waitUntil([&] { return run("kill", {"-0", tool}).exitCode != 0; }));
    }

    void hotKeyHeldByAnotherProgram()
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(c));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const Result keycode =
            run("sh", {"-c", "xmodmap -pke | awk '$4 == \"5\" {print $2; exit}'"});
        const uint8_t five = uint8_t(keycode.out.trimmed().toInt());
        QVERIFY(five != 0);
        xcb_grab_key(c, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT, five,
                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        xcb_flush(c);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

        auto app = startFloatcap();
        QVERIFY(app->waitForLog("hot key Ctrl+Shift+5 is taken by another program"));
        // Still running, and still taking requests.
        QVERIFY(floatcapAnswers());
        QVERIFY(app->isRunning());
        xcb_disconnect(c);
    }

    // The hot key again calls a capture's countdown off, and the next press captures anew;
    // a delay beyond what the tool counts still counts down.
    void hotKeyCancelsTheCountdown_data()
    {
        QTest::addColumn<int>("delay");
        QTest::newRow("60 s") << 60;
        QTest::newRow("99999 s") << 99999;
    }
    void hotKeyCancelsTheCountdown()
    {
        QFETCH(int, delay);
        writeFloatcapSettings({{"is_delay", 1}, {"delay_value", delay}});
        auto app = startFloatcap();
        QVERIFY(app->waitForLog("hot key Ctrl+Shift+5 registered"));
        const auto other = anotherProgramsWindow();
        QVERIFY(QTest::qWaitForWindowActive(other.get(), kPatience));
        // The tool that counts down: the one whose badge is on screen (a spare one may wait
        // hidden beside it).
        const auto countingTool = [] {
            for (quint64 id : visibleWindowsOfClass("floatcap-grab"))
                return xprop(id, "_NET_WM_PID").section('=', 1).trimmed();
            return QString();
        };

        xdotool({"key", "ctrl+shift+5"});
        QString first;
        QVERIFY(waitUntil([&] { return !(first = countingTool()).isEmpty(); }));
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(app->waitForLog("capture cancelled"));
        QVERIFY(waitUntil(
            [&] {
                return countingTool().isEmpty() && run("kill", {"-0", first}).exitCode != 0;
            },
            10000));

        xdotool({"key", "ctrl+shift+5"});
        QString next;
        QVERIFY(waitUntil([&] { return !(next = countingTool()).isEmpty(); }));
        QVERIFY(next != first);
        QVERIFY(waitUntil([&] { return app->countLog("capture asked for") == 3; }));
    }

    void trayCheckBoxToggledTwentyTimes()
    {
        auto app = startFloatcap();
        QVERIFY(waitUntil([] { return trayIconsOf("floatcap") == 1; }));
        // The main window is active at start; Alt+P opens the preferences, Alt+T is the
        // tray check box there.
        QVERIFY(waitUntil(mainWindowShown));
        // A key pressed while the window manager is still busy can go astray: try again.
        quint64 prefs = 0;
        for (int attempt = 0; attempt < 3 && !prefs; ++attempt) {
            xdotool({"windowactivate", "--sync", QString::number(mainWindow())});
            xdotool({"key", "alt+p"});
            waitUntil([&] {
                prefs = searchWindows({"--onlyvisible", "--name", "Preferences"}).value(0);
                return prefs != 0;
            });
        }
        QVERIFY(prefs);
        xdotool({"windowactivate", "--sync", QString::number(prefs)});
        QVERIFY(waitUntil([&] { return activeWindow() == prefs; }));
        for (int i = 0; i < 20; ++i) {
            xdotool({"key", "alt+t"});
            QVERIFY2(waitUntil([] { return trayIconsOf("floatcap") == 0; }), "icon still shown");
            xdotool({"key", "alt+t"});
            QVERIFY2(waitUntil([] { return trayIconsOf("floatcap") == 1; }), "not one icon");
        }
        QVERIFY(trayPassed());
        QCOMPARE(trayIconsOf("floatcap"), 1);
        QCOMPARE(floatcapSetting("is_menubar").toInt(), 1);
    }

    void secondInstanceHandsOverAndExits()
    {
        auto app = startFloatcap();
        Program second(builtProgram("floatcap"), {"--capture"});
        QCOMPARE(second.waitForExit(), 0);
        QVERIFY(app->waitForLog("capture asked for"));

        const QString missing = QDir::tempPath() + "/no such picture.png";
        // The running floatcap tells the user; the sender's status tells the truth too.
        Program third(builtProgram("floatcap"), {missing});
        QCOMPARE(third.waitForExit(), 1);
        QVERIFY(app->isRunning());
    }

    // A settings store that cannot be written: the picture asked for still opens, the
    // registered defaults apply (the tray icon), and the user is told once.
    void unusableSettingsStillOpenThePicture_data()
    {
        QTest::addColumn<bool>("fileIsAFolder");
        QTest::newRow("floatcap.conf is a folder") << true;
        QTest::newRow("its folder is a file") << false;
    }
    void unusableSettingsStillOpenThePicture()
    {
        QFETCH(bool, fileIsAFolder);
        const QString file = floatcapSettingsFile();
        const QString folder = QFileInfo(file).path();
        QVERIFY(QDir(folder).removeRecursively());
        const auto restore = qScopeGuard([&] {
            QFile::remove(folder);
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        });
        if (fileIsAFolder) {
            QVERIFY(QDir().mkpath(file));
        } else {
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const QString picture = QDir::tempPath() + "/unusable settings.png";
        QVERIFY(writePng(testPicture(150, 100), picture));
        auto app = startFloatcap({picture});
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
        QCOMPARE(windowGeometry(snapWindows().value(0)).size(), QSize(150, 100));
        QVERIFY(waitUntil([] { return trayIconsOf("floatcap") == 1; }));
        QVERIFY(app->waitForLog("notice: Floatcap cannot save its settings"));
        // A second picture opens too, and the notice is not repeated.
        Program second(builtProgram("floatcap"), {picture});
        QCOMPARE(second.waitForExit(), 0);
        QVERIFY(waitUntil([] { return snapWindows().size() == 2; }));
        QCOMPARE(app->countLog("notice: Floatcap cannot save its settings"), 1);
    }

    // What the sender cannot hand over, or what the running floatcap refuses, ends the
    // sender with status 1; the running floatcap tells its user in a notice.
    void refusedPicturesEndTheSenderWithOne_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("no picture") << QByteArray("just text, named like a picture");
        QTest::newRow("header bomb")
            << QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000ea600000ea600802000000");
    }
    void refusedPicturesEndTheSenderWithOne()
    {
        QFETCH(QByteArray, contents);
        auto app = startFloatcap();
        const QString path = QDir::tempPath() + "/refused.png";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        Program second(builtProgram("floatcap"), {path});
        QCOMPARE(second.waitForExit(), 1);
        QVERIFY(app->waitForLog("notice: “refused.png”"));
        QVERIFY(snapWindows().isEmpty());
        QVERIFY(app->isRunning());
    }

    // A file name that is not UTF-8 opens as any other.
    void nameThatIsNotUtf8Opens()
    {
        auto app = startFloatcap();
        const QByteArray folder = QFile::encodeName(QDir::tempPath());
        const QByteArray name = folder + "/caf\xe9.png";
        QVERIFY(writePng(testPicture(120, 80), QDir::tempPath() + "/plain.png"));
        QCOMPARE(rename(QFile::encodeName(QDir::tempPath() + "/plain.png").constData(),
                        name.constData()),
                 0);
        // Through the shell, which passes the bytes as they are.
        const Result sent =
            run("sh", {"-c", "cd \"$1\" && exec \"$0\" \"$(printf 'caf\\351.png')\"",
                       builtProgram("floatcap"), QFile::decodeName(folder)});
        QCOMPARE(sent.exitCode, 0);
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
        QCOMPARE(windowGeometry(snapWindows().value(0)).size(), QSize(120, 80));
    }

    // A floatcap too busy to answer at once is waited for, not taken for absent.
    void busyInstanceIsWaitedFor()
    {
        auto app = startFloatcap();
        const QString pid = QString::number(app->pid());
        QCOMPARE(run("kill", {"-STOP", pid}).exitCode, 0);
        Program second(builtProgram("floatcap"), {"--capture"});
        QVERIFY(second.waitForLog("the running floatcap is busy; waiting"));
        QCOMPARE(run("kill", {"-CONT", pid}).exitCode, 0);
        QCOMPARE(second.waitForExit(), 0);
        QVERIFY(app->waitForLog("capture asked for"));
    }

    // Without a display floatcap says so in one line and ends with status 1.
    void noDisplayEndsWithOneLine_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("unset") << QString();
        QTest::newRow("not answering") << QStringLiteral(":97");
    }
    void noDisplayEndsWithOneLine()
    {
        QFETCH(QString, display);
        Program app(builtProgram("floatcap"), {}, {"DISPLAY=" + display});
        QCOMPARE(app.waitForExit(), 1);
        const QStringList lines = app.log().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith("floatcap: "), qPrintable(lines.first()));
        QVERIFY(!app.log().contains("Reinstalling"));
    }

    void junkOnTheSocketIsDropped_data()
    {
        QTest::addColumn<QByteArray>("junk");
        auto frame = [](const QByteArray &body) {
            QByteArray length(4, '\0');
            qToBigEndian<quint32>(quint32(body.size()), length.data());
            return length + body;
        };
        QTest::newRow("not json") << frame("hello");
        QTest::newRow("oversized length") << QByteArray::fromHex("7fffffff");
        QTest::newRow("empty frame") << QByteArray::fromHex("00000000");
        QTest::newRow("unknown key") << frame(R"({"capture":true,"files":[],"exec":"rm"})");
        QTest::newRow("relative file") << frame(R"({"capture":false,"files":["a.png"]})");
        QTest::newRow("files not a list") << frame(R"({"capture":false,"files":"/a.png"})");
    }
    void junkOnTheSocketIsDropped()
    {
        QFETCH(QByteArray, junk);
        auto app = startFloatcap();
        QLocalSocket socket;
        socket.connectToServer(*SingleInstance::socketPath());
        QVERIFY(socket.waitForConnected(kPatience));
        socket.write(junk);
        socket.waitForBytesWritten(kPatience);
        QVERIFY(app->waitForLog("dropped a malformed message"));
        QVERIFY(app->isRunning());
        // And the app still takes a proper request.
        QCOMPARE(SingleInstance::sendToRunning(InstanceRequest{true, {}}),
                 SingleInstance::HandOver::Taken);
        QVERIFY(app->waitForLog("capture asked for"));
    }

    // Runs `body` as the user nobody in a child process; its exit status.
    static int asNobody(const std::function<int()> &body)
    {
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
            _exit(body());
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void anotherUserCannotReachTheInstance()
    {
        if (getuid() != 0)
            QSKIP("needs root to connect as another user");
        auto app = startFloatcap();
        const QByteArray path = QFile::encodeName(*SingleInstance::socketPath());
        // The socket lives in a folder only this user can enter.
        const int status = asNobody([&] {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            memcpy(address.sun_path, path.constData(), size_t(path.size()));
            return ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 ? 4
                                                                                              : 0;
        });
        QCOMPARE(status, 0);
        QVERIFY(app->isRunning());
    }

    void anotherUserHoldingTheOldNameChangesNothing()
    {
        if (getuid() != 0)
            QSKIP("needs root to listen as another user");
        // Another user listens on the abstract name an instance once had.
        const QByteArray name = QStringLiteral("floatcap-%1-%2")
                                    .arg(getuid())
                                    .arg(qEnvironmentVariable("DISPLAY"))
                                    .toUtf8();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
        const ForeignListener squatter(
            address, socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size()));
        QVERIFY(squatter.listening());
        const QString picture = QDir::tempPath() + "/squatted.png";
        QVERIFY(writePng(testPicture(120, 90), picture));
        // This floatcap is the user's own: it starts and shows the picture.
        auto app = startFloatcap({picture});
        QVERIFY(app->isRunning());
        QVERIFY(waitUntil([] { return !snapWindows().isEmpty(); }));
    }

    // A listener of another user at the rendezvous itself (possible only for root to set up)
    // is not handed anything: this floatcap takes the place and runs.
    void strangerAtTheRendezvousIsNotUsed()
    {
        if (getuid() != 0)
            QSKIP("needs root to listen as another user");
        const QByteArray path = QFile::encodeName(*SingleInstance::socketPath());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const ForeignListener stranger(address, sizeof address);
        QVERIFY(stranger.listening());
        Program app(builtProgram("floatcap"), {"--capture"});
        QVERIFY(app.waitForLog("the instance socket belongs to another user"));
        QVERIFY(app.waitForLog("started"));
        QVERIFY(app.waitForLog("capture asked for"));
        QVERIFY(app.isRunning());
    }

    void displayScreenNamesTheSameInstance()
    {
        auto app = startFloatcap();
        const QString display = qEnvironmentVariable("DISPLAY");
        for (const QString &form : {display + ".0", "unix" + display}) {
            Program second(builtProgram("floatcap"), {"--capture"}, {"DISPLAY=" + form});
            QCOMPARE(second.waitForExit(), 0);
        }
        QVERIFY(waitUntil([&] { return app->countLog("capture asked for") == 2; }));
    }

    void longRequestIsTakenWhole()
    {
        auto app = startFloatcap();
        // Forty pictures with names of 1,800 characters: more than one frame holds.
        QString folder = QDir::tempPath();
        for (int i = 0; i < 7; ++i)
            folder += "/" + QString(250, QChar('a' + i));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writePng(testPicture(64, 48), folder + "/p.png"));
        QStringList files;
        for (int i = 0; i < 40; ++i) {
            files << folder + QStringLiteral("/%1.png").arg(i);
            QVERIFY(QFile::link(folder + "/p.png", files.last()));
        }
        QVERIFY(files.join(QString()).size() > InstanceProtocol::kMaxMessage);
        Program second(builtProgram("floatcap"), files);
        QCOMPARE(second.waitForExit(), 0);
        QVERIFY(waitUntil([] { return snapWindows().size() == 40; }));
    }
};

QTEST_MAIN(TestShellX11)
#include "test_shell_x11.moc"
