// SPDX-License-Identifier: GPL-3.0-or-later
// Floatcap in the two desktops most people run, headless (tests/support/desktop-session):
// GNOME Shell with its portal, KWin with KDE's. floatcap --capture through the real portal,
// Floatcap's own overlay, the snap as the compositor shows it, the clipboard, what is left in
// HOME, a second request while the desktop's dialog waits, KDE's global shortcut, a picture
// dragged out of a snap that did not have the keyboard and into a native Wayland program, and a
// Wayland program's clipboard.
#include "compositor.h"
#include "desktopinput.h"

#include <testsupport/desktop.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

using namespace testsupport;
using namespace desktoptest;

namespace {

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Every file and folder under HOME, with its size and time, so that any new or changed one
// shows.
QStringList homeContents()
{
    QStringList found;
    QDirIterator it(QDir::homePath(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        found << QStringLiteral("%1 %2").arg(info.filePath()).arg(info.size());
    }
    found.sort();
    return found;
}

QString describe(const QList<ShownWindow> &windows)
{
    QStringList lines;
    for (const ShownWindow &w : windows)
        lines << QStringLiteral("[%1 \"%2\" %3,%4 %5x%6%7%8]")
                         .arg(w.windowClass, w.title)
                         .arg(w.frame.x())
                         .arg(w.frame.y())
                         .arg(w.frame.width())
                         .arg(w.frame.height())
                         .arg(w.above ? QStringLiteral(" above") : QString(),
                              w.onAllDesktops ? QStringLiteral(" all-desktops") : QString())
                         .chopped(1) +
                     (w.focused ? QStringLiteral(" focused]") : QStringLiteral("]"));
    return lines.join(QLatin1Char(' '));
}

// The portal's own dialogs are windows of its backend.
bool isPortalDialog(const ShownWindow &w)
{
    return w.windowClass.contains(QStringLiteral("portal"), Qt::CaseInsensitive);
}

bool portalDialogShown()
{
    const QList<ShownWindow> windows = shownWindows();
    return std::any_of(windows.begin(), windows.end(), isPortalDialog);
}

bool isShown(const QString &title)
{
    const QList<ShownWindow> windows = shownWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [&](const ShownWindow &w) { return w.title == title; });
}

bool isOverlay(const ShownWindow &w)
{
    return (w.title == QLatin1String("floatcap-grab") ||
            w.windowClass == QLatin1String("floatcap-grab")) &&
           w.frame == QRect(0, 0, 1920, 1080);
}

// Floatcap's overlay over the whole screen, as the compositor shows it.
bool overlayShown()
{
    const QList<ShownWindow> windows = shownWindows();
    return std::any_of(windows.begin(), windows.end(), isOverlay);
}

// Floatcap's own windows: the snaps and the main window.
QList<ShownWindow> floatcapWindows()
{
    QList<ShownWindow> found;
    for (const ShownWindow &w : shownWindows())
        if (w.windowClass.compare(QStringLiteral("floatcap"), Qt::CaseInsensitive) == 0 &&
            w.title != QLatin1String("floatcap test backdrop"))
            found << w;
    return found;
}

// The topmost window on the screen, as the compositor stacks them (the Shell keeps a window
// of its own off screen).
std::optional<ShownWindow> topmost()
{
    const QList<ShownWindow> windows = shownWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (it->frame.intersects(QRect(0, 0, 1920, 1080)))
            return *it;
    return std::nullopt;
}

// The snaps as the compositor shows them: Floatcap's windows on every desktop.
qsizetype snapsShown()
{
    const QList<ShownWindow> ours = floatcapWindows();
    return std::count_if(ours.begin(), ours.end(),
                         [](const ShownWindow &w) { return w.onAllDesktops; });
}

// The overlay on top of every window, with the keyboard, as the compositor has it.
bool overlayOnTopWithTheKeyboard()
{
    const std::optional<ShownWindow> top = topmost();
    return top && isOverlay(*top) && top->focused;
}

// GNOME keeps a host program's screenshot permission under the app id "".
bool setGnomeScreenshotPermission(bool granted)
{
    const QString service = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
    QDBusMessage m = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"), service,
        granted ? QStringLiteral("SetPermission") : QStringLiteral("DeletePermission"));
    if (granted)
        m << QStringLiteral("screenshot") << true << QStringLiteral("screenshot") << QString()
          << QStringList{QStringLiteral("yes")};
    else
        m << QStringLiteral("screenshot") << QStringLiteral("screenshot") << QString();
    return QDBusConnection::sessionBus().call(m).type() == QDBusMessage::ReplyMessage;
}

bool sameWindow(const ShownWindow &a, const ShownWindow &b)
{
    return a.title == b.title && a.frame == b.frame;
}

bool holds(const QList<ShownWindow> &windows, const ShownWindow &w)
{
    return std::any_of(windows.begin(), windows.end(),
                       [&](const ShownWindow &o) { return sameWindow(o, w); });
}

// The window the compositor shows topmost at that point, by title.
QString topmostAt(const QPoint &at)
{
    const QList<ShownWindow> windows = shownWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (it->frame.contains(at))
            return it->title;
    return {};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A drag with Ctrl held, at a hand's pace, from one point into a program that says "drag
// moved" as it hears the drag. As a user does, the button goes up once the program shows it
// takes the drag: the snap sends no new point before the compositor has answered the last,
// and a release ahead of that answer cancels the drag, so the hand goes on a pixel at a time
// until the program has heard two more points.
bool ctrlDragInto(const QPoint &from, const QPoint &to, Program &target)
{
    if (!holdDrag(from, to, true))
        return false;
    const int heard = target.countLog(QStringLiteral("drag moved"));
    int past = 0;
    const bool taken = waitUntil([&] {
        if (target.countLog(QStringLiteral("drag moved")) >= heard + 2)
            return true;
        past = past % 8 + 1;
        movePointer(to + QPoint(past, 0));
        return false;
    });
    return letGo(true) && taken;
}

} // namespace

class TestDesktopCapture : public QObject
{
    Q_OBJECT
    QImage picture_;
    std::unique_ptr<QLabel> backdrop_;
    QRect backdropRect_;
    QRect chosen_; // the part of the screen the capture took
    std::unique_ptr<Program> app_;
    int pointerEventsAtAsk_ = 0;

    void startFloatcap(const QStringList &environment = {})
    {
        app_ = std::make_unique<Program>(builtProgram(QStringLiteral("floatcap")), QStringList{},
                                         environment);
        QVERIFY2(app_->waitForLog(QStringLiteral("started")), qPrintable(app_->log()));
    }

    // Shown is not yet under the pointer: the compositor hands the pointer to a new surface on
    // the next motion. Waits until the overlay has it, there.
    bool pointerOnOverlay(QPoint at)
    {
        int step = 0;
        return waitUntil([&] {
            movePointer(at + QPoint(++step % 2, 0));
            return pointerEvents() > pointerEventsAtAsk_;
        });
    }
    int pointerEvents() { return app_->countLog(QStringLiteral("pointer on the overlay")); }

    bool askCapture()
    {
        pointerEventsAtAsk_ = pointerEvents();
        // The desktop's picture may show the pointer: it stays off the backdrop.
        if (!movePointer(QPoint(1800, 1000)))
            return false;
        return run(builtProgram(QStringLiteral("floatcap")), {QStringLiteral("--capture")})
                   .exitCode == 0;
    }

    // A native Wayland program that the user focuses and presses Ctrl+C in, as a user copies;
    // it runs until the compositor has made it the clipboard's owner.
    std::unique_ptr<Program> copyInWaylandProgram(const QStringList &args)
    {
        const QString title = QStringLiteral("floatcap test copy");
        auto copier =
            std::make_unique<Program>(builtProgram(QStringLiteral("wayland-client")), args);
        if (!waitUntil([&] { return isShown(title); }))
            return nullptr;
        focusWindow(title);
        if (!copier->waitForLog(QStringLiteral("focused")) ||
            !pressKeys(QStringLiteral("ctrl+c"), {0xffe3, 0x63}) ||
            !copier->waitForLog(QStringLiteral("copied")))
            return nullptr;
        return copier;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus");
        // The one "Allow" a user gives GNOME for Floatcap's own overlay.
        if (isGnome())
            QVERIFY(setGnomeScreenshotPermission(true));

        // A known picture in a window of its own, so that captured pixels can be checked.
        picture_ = testPicture(640, 400);
        backdrop_ = std::make_unique<QLabel>();
        backdrop_->setWindowTitle(QStringLiteral("floatcap test backdrop"));
        backdrop_->setWindowFlag(Qt::FramelessWindowHint);
        backdrop_->setPixmap(QPixmap::fromImage(picture_));
        backdrop_->setContentsMargins(0, 0, 0, 0);
        backdrop_->setFixedSize(picture_.size());
        backdrop_->show();
        QVERIFY(QTest::qWaitForWindowExposed(backdrop_.get(), kPatience));
        QVERIFY(waitUntil([&] {
            const QList<ShownWindow> windows = shownWindows();
            for (const ShownWindow &w : windows)
                if (w.title == backdrop_->windowTitle() && w.frame.size() == picture_.size()) {
                    backdropRect_ = w.frame;
                    return true;
                }
            return false;
        }));

        QDir().mkpath(QFileInfo(floatcapSettingsFile()).path());
        QSettings settings(floatcapSettingsFile(), QSettings::IniFormat);
        settings.setValue("is_autohide", 1);
        // No main window (and no shadow of it) over the backdrop.
        settings.setValue("is_menubar", 0);
        settings.setValue("floatcap_picker", 1);
        settings.sync();
        startFloatcap();
    }

    void cleanupTestCase()
    {
        if (app_)
            app_->terminate();
    }

    // With the session's logs asked for, floatcap's own after a failure, whole.
    void cleanup()
    {
        if (app_ && QTest::currentTestFailed() &&
            !qEnvironmentVariableIsEmpty("FLOATCAP_WAYLAND_LOGS"))
            for (const QString &line : app_->log().split(QLatin1Char('\n')))
                qInfo("floatcap: %s", qPrintable(line.left(900)));
    }

    // GNOME has no global shortcuts portal: the user is told once what to bind, and what the
    // desktop will ask. KDE's binds the key, with a trigger to show.
    void hotKeyIsBoundOrExplained()
    {
        if (isGnome()) {
            QVERIFY2(app_->waitForLog(QStringLiteral("notice:")), qPrintable(app_->log()));
            QVERIFY2(app_->log().contains(QStringLiteral("floatcap --capture")),
                     qPrintable(app_->log()));
            // ... and what GNOME will ask, with the answer that keeps it to one step.
            QVERIFY2(app_->log().contains(
                         QStringLiteral("\"Allow Applications to Take Screenshots?\"")) &&
                         app_->log().contains(QStringLiteral("choose Allow")),
                     qPrintable(app_->log()));
            // Without a tray the notice shows in Floatcap's window; the user closes it, as its
            // going would otherwise hand the focus back to the window under a later overlay.
            QVERIFY2(waitUntil([] { return isShown(QStringLiteral("Floatcap")); }),
                     qPrintable(describe(shownWindows())));
            closeWindows(QStringLiteral("Floatcap"));
            QVERIFY2(waitUntil([] { return !isShown(QStringLiteral("Floatcap")); }),
                     qPrintable(describe(shownWindows())));
        } else {
            QVERIFY2(app_->waitForLog(QStringLiteral("hot key bound through the desktop portal: "
                                                     "Ctrl+Shift+5")),
                     qPrintable(app_->log()));
        }
    }

    void captureGivesSnapOfTheScreen()
    {
        const QString before = capturePathSetting();
        const QStringList homeBefore = homeContents();
        const int painted = app_->countLog(QStringLiteral("overlay painted"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(askCapture());
        QVERIFY2(waitUntil([&] { return app_->countLog("overlay painted") > painted; }),
                 qPrintable(app_->log()));
        qInfo("floatcap --capture to Floatcap's overlay: %lld ms", clock.elapsed());
        // Painted is not yet shown, and shown is not yet under the pointer.
        QVERIFY2(waitUntil(overlayShown), qPrintable(describe(shownWindows())));
        const QRect chosen(backdropRect_.topLeft() + QPoint(40, 30), QSize(200, 150));
        chosen_ = chosen;
        QVERIFY2(pointerOnOverlay(chosen.topLeft()), qPrintable(app_->log()));
        QVERIFY(drag(chosen.topLeft(), chosen.topLeft() + QPoint(200, 150)));
        clock.restart();
        QVERIFY2(app_->waitForLog(QStringLiteral("captured ")), qPrintable(app_->log()));
        QVERIFY2(waitUntil([] { return snapWindows().size() == 1; }), qPrintable(app_->log()));
        qInfo("the drag's end to the snap: %lld ms", clock.elapsed());

        const QImage expected = rgb(picture_.copy(40, 30, 200, 150));
        const QString written =
            firstDifference(rgb(magickDecode(capturePathAfter(before))), expected);
        QVERIFY2(written.isEmpty(), qPrintable(written));
        QImage pasted;
        QVERIFY(waitUntil([&] {
            return !(pasted = magickDecodeData(clipboardData(QStringLiteral("image/png"))))
                        .isNull();
        }));
        const QString onClipboard = firstDifference(rgb(pasted), expected);
        QVERIFY2(onClipboard.isEmpty(), qPrintable(onClipboard));

        // Neither the portal nor Floatcap leaves anything in HOME.
        QCOMPARE(homeContents(), homeBefore);
    }

    // Above the other windows and on every desktop, as the compositor itself says, over where
    // the picture was taken and wholly on screen.
    void snapIsAboveOnAllDesktops()
    {
        QList<ShownWindow> windows;
        const auto snapShown = [&] {
            windows = shownWindows();
            for (const ShownWindow &w : windows)
                if (w.windowClass.compare(QStringLiteral("floatcap"), Qt::CaseInsensitive) == 0 &&
                    w.title != backdrop_->windowTitle())
                    return w.above && w.onAllDesktops;
            return false;
        };
        QVERIFY2(waitUntil(snapShown), qPrintable(describe(windows)));
        const auto snap = std::find_if(windows.begin(), windows.end(), [&](const ShownWindow &w) {
            return w.windowClass.compare(QStringLiteral("floatcap"), Qt::CaseInsensitive) == 0 &&
                   w.title != backdrop_->windowTitle();
        });
        const auto backdrop =
            std::find_if(windows.begin(), windows.end(),
                         [&](const ShownWindow &w) { return w.title == backdrop_->windowTitle(); });
        QVERIFY(backdrop != windows.end());
        QVERIFY2(snap->stackPosition > backdrop->stackPosition, qPrintable(describe(windows)));
        QVERIFY2(QRect(0, 0, 1920, 1080).contains(snap->frame), qPrintable(describe(windows)));
        QVERIFY2(workArea().contains(snap->frame), qPrintable(describe(windows)));
        // Over the part it shows, where Floatcap's overlay saw the pointer let go (XWayland's
        // pointer is stale over a Wayland window): its shadow lies evenly round it.
        const QPoint off = snap->frame.center() - chosen_.center();
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(describe(windows)));
    }

    // A snap follows the pointer each time it is dragged, not only the first.
    void snapDragsTwice()
    {
        const auto frames = [] {
            QList<QRect> found;
            for (const ShownWindow &w : floatcapWindows())
                if (w.onAllDesktops)
                    found << w.frame;
            return found;
        };
        QCOMPARE(frames().size(), 1);
        QRect snap = frames().first();
        for (const QPoint by : {QPoint(-120, 80), QPoint(150, -60)}) {
            const QRect from = snap;
            QVERIFY(drag(from.center(), from.center() + by));
            QVERIFY2(waitUntil([&] { return frames().contains(from.translated(by)); }),
                     qPrintable(QStringLiteral("from %1,%2 by %3,%4: ")
                                    .arg(from.x())
                                    .arg(from.y())
                                    .arg(by.x())
                                    .arg(by.y()) +
                                describe(shownWindows())));
            snap = from.translated(by);
        }
    }

    // Ctrl+drag of a snap into a native Wayland program, twice: it gets the picture as
    // image/png and its file as text/uri-list (and as text), whole, through the compositor's
    // bridge.
    void dragOutIntoWaylandProgram_data()
    {
        QTest::addColumn<QImage>("picture");
        // wayland-client (Qt) reads the types one after another; gtk-drop-target asks for
        // all of them at the drop, as GTK programs do.
        QTest::addColumn<QString>("program");
        const QImage small = testPicture(240, 160);
        // A photo's noise compresses little: its PNG goes in several steps (INCR).
        QImage noise(400, 300, QImage::Format_RGB32);
        QRandomGenerator random(29);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate() | 0xff000000);
        QTest::newRow("a small picture, into a Qt program")
            << small << QStringLiteral("wayland-client");
        QTest::newRow("a photo, in steps, into a Qt program")
            << noise << QStringLiteral("wayland-client");
        QTest::newRow("a small picture, into a GTK program")
            << small << QStringLiteral("gtk-drop-target");
        QTest::newRow("a photo, in steps, into a GTK program")
            << noise << QStringLiteral("gtk-drop-target");
    }
    void dragOutIntoWaylandProgram()
    {
        QFETCH(QImage, picture);
        QFETCH(QString, program);
        const bool qt = program == QLatin1String("wayland-client");
        if (qt && !isGnome())
            QSKIP("KWin passes a drop's data on only while the transfers asked for at once run: "
                  "a program that reads one type after another gets only the first");
        const QString path = QDir::temp().filePath(QStringLiteral("dragged out %1x%2 to %3.png")
                                                       .arg(picture.width())
                                                       .arg(picture.height())
                                                       .arg(program));
        QVERIFY(writePng(picture, path));
        const QList<ShownWindow> before = floatcapWindows();
        // The snap opens at the pointer, away from where the program's window comes.
        QVERIFY(movePointer(QPoint(400, 900)));
        QCOMPARE(run(builtProgram(QStringLiteral("floatcap")), {path}).exitCode, 0);
        ShownWindow snap;
        // The one window more than before (snaps of the same size open in the same place).
        QVERIFY2(waitUntil([&] {
                     QList<ShownWindow> known = before;
                     for (const ShownWindow &w : floatcapWindows()) {
                         const auto same =
                             std::find_if(known.begin(), known.end(),
                                          [&](const ShownWindow &k) { return sameWindow(k, w); });
                         if (same != known.end()) {
                             known.erase(same);
                         } else if (w.onAllDesktops) {
                             snap = w;
                             return true;
                         }
                     }
                     return false;
                 }),
                 qPrintable(describe(shownWindows())));

        const QString title = QStringLiteral("floatcap test drop target");
        QTemporaryDir received;
        QVERIFY(received.isValid());
        const QStringList args{title, received.path()};
        Program target(builtProgram(program),
                       qt ? QStringList{QStringLiteral("drop")} + args : args);
        QRect frame;
        QVERIFY2(waitUntil([&] {
                     for (const ShownWindow &w : shownWindows())
                         if (w.title == title && !w.frame.isEmpty())
                             frame = w.frame;
                     return !frame.isEmpty();
                 }),
                 qPrintable(target.log()));
        // A point of the program's window that nothing covers.
        QPoint drop;
        for (int i = 1; i < 5 && drop.isNull(); ++i)
            for (int j = 1; j < 5 && drop.isNull(); ++j) {
                const QPoint at =
                    frame.topLeft() + QPoint(frame.width() * i / 5, frame.height() * j / 5);
                if (topmostAt(at) == title)
                    drop = at;
            }
        QVERIFY2(!drop.isNull(), qPrintable(describe(shownWindows())));

        for (int round = 1; round <= 2; ++round) {
            if (!isGnome()) {
                // KWin: a Ctrl+drag from a snap without the keyboard may never start here.
                focusWindow(snap.title);
                QVERIFY2(waitUntil([&] {
                             const QList<ShownWindow> ours = floatcapWindows();
                             return std::any_of(ours.begin(), ours.end(),
                                                [&](const ShownWindow &w) {
                                                    return sameWindow(w, snap) && w.focused;
                                                });
                         }),
                         qPrintable(describe(shownWindows())));
            }
            QVERIFY2(ctrlDragInto(snap.frame.center(), drop, target),
                     qPrintable(target.log() + app_->log()));
            const QString dropped = QStringLiteral("dropped %1:").arg(round);
            QVERIFY2(target.waitForLog(dropped), qPrintable(target.log() + app_->log()));
            const QString base = received.filePath(QString::number(round));
            const QByteArray png = contents(base + QStringLiteral(".png"));
            const QString decoded = firstDifference(rgb(magickDecodeData(png)), rgb(picture));
            QVERIFY2(decoded.isEmpty(), qPrintable(decoded + QLatin1Char('\n') + target.log()));
            const QStringList uris =
                QString::fromUtf8(contents(base + QStringLiteral(".uri-list")))
                    .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
            QVERIFY2(uris.size() == 1, qPrintable(target.log()));
            const QUrl file(uris.first());
            QVERIFY2(file.isLocalFile(), qPrintable(uris.first()));
            QCOMPARE(contents(file.toLocalFile()), png);
            // A program that takes text gets the file's URL.
            const QUrl asText(
                QString::fromUtf8(contents(base + QStringLiteral(".text"))).trimmed());
            QCOMPARE(asText.toLocalFile(), file.toLocalFile());
        }
        // The snap stayed where it was.
        QVERIFY2(holds(floatcapWindows(), snap), qPrintable(describe(shownWindows())));
    }

    // A user's desktop as it is after a while: another program's window focused, a snap of
    // the whole screen and others, the main window. The overlay comes over all of them with
    // the keyboard: Escape cancels it and nothing else, and a drag selects.
    void overlayIsOnTopAndHoldsTheKeyboard()
    {
        const QString title = QStringLiteral("floatcap test window");
        Program other(builtProgram(QStringLiteral("wayland-client")),
                      {QStringLiteral("window"), title});
        QVERIFY2(waitUntil([&] { return isShown(title); }), qPrintable(other.log()));
        const QString whole = QDir::temp().filePath(QStringLiteral("whole screen.png"));
        QVERIFY(writePng(testPicture(1920, 1080), whole));
        const qsizetype before = snapsShown();
        QCOMPARE(run(builtProgram(QStringLiteral("floatcap")), {whole}).exitCode, 0);
        QVERIFY2(waitUntil([&] {
                     const QList<ShownWindow> ours = floatcapWindows();
                     return snapsShown() == before + 1 &&
                            std::any_of(ours.begin(), ours.end(), [](const ShownWindow &w) {
                                return w.frame.width() >= 1920 || w.frame.height() >= 1000;
                            });
                 }),
                 qPrintable(describe(shownWindows())));
        focusWindow(title);
        QVERIFY2(other.waitForLog(QStringLiteral("focused")), qPrintable(other.log()));

        const int cancelled = app_->countLog(QStringLiteral("the capture was cancelled"));
        QVERIFY(askCapture());
        QVERIFY2(waitUntil(overlayOnTopWithTheKeyboard),
                 qPrintable(describe(shownWindows()) + QLatin1Char('\n') + app_->log()));
        QVERIFY(pressKeys(QStringLiteral("Escape"), {0xff1b}));
        QVERIFY2(waitUntil([&] {
                     return app_->countLog(QStringLiteral("the capture was cancelled")) > cancelled;
                 }),
                 qPrintable(app_->log()));
        QVERIFY2(waitUntil([] { return !overlayShown(); }), qPrintable(describe(shownWindows())));
        QVERIFY2(snapsShown() == before + 1, qPrintable(describe(shownWindows())));
        QVERIFY2(!other.log().contains(QStringLiteral("key ")), qPrintable(other.log()));

        // Again, with Floatcap's main window open and focused, and a drag.
        QCOMPARE(run(builtProgram(QStringLiteral("floatcap")), {}).exitCode, 0);
        QVERIFY2(waitUntil([] {
                     const QList<ShownWindow> ours = floatcapWindows();
                     return std::any_of(ours.begin(), ours.end(), [](const ShownWindow &w) {
                         return !w.onAllDesktops && w.focused;
                     });
                 }),
                 qPrintable(describe(shownWindows())));
        const int captured = app_->countLog(QStringLiteral("captured "));
        QVERIFY(askCapture());
        QVERIFY2(waitUntil(overlayOnTopWithTheKeyboard),
                 qPrintable(describe(shownWindows()) + QLatin1Char('\n') + app_->log()));
        const QRect chosen(200, 200, 120, 90);
        QVERIFY2(pointerOnOverlay(chosen.topLeft()), qPrintable(app_->log()));
        QVERIFY(drag(chosen.topLeft(), chosen.bottomRight() + QPoint(1, 1)));
        QVERIFY2(waitUntil([&] { return app_->countLog(QStringLiteral("captured ")) > captured; }),
                 qPrintable(app_->log()));
        QVERIFY2(waitUntil([&] { return snapsShown() == before + 2; }),
                 qPrintable(describe(shownWindows())));
        QCOMPARE(magickDecode(capturePathSetting()).size(), chosen.size());
    }

    // The desktop's own dialog with the snaps of before open, one of the whole screen: no
    // window of Floatcap's covers it while it is up, and afterwards each snap is back where
    // it was.
    void desktopDialogIsNotCovered()
    {
        app_->terminate();
        startFloatcap({QStringLiteral("FLOATCAP_PORTAL_PICKER=portal")});
        QVERIFY2(app_->waitForLog(QStringLiteral("restored ")), qPrintable(app_->log()));
        const int snaps = QRegularExpression(QStringLiteral("restored (\\d+) snaps"))
                              .match(app_->log())
                              .captured(1)
                              .toInt();
        QVERIFY2(snaps >= 2, qPrintable(app_->log()));
        QVERIFY2(waitUntil([&] { return snapsShown() == snaps; }),
                 qPrintable(describe(shownWindows())));
        const auto frames = [] {
            QList<QRect> found;
            for (const ShownWindow &w : floatcapWindows())
                if (w.onAllDesktops)
                    found << w.frame;
            std::sort(found.begin(), found.end(), [](const QRect &a, const QRect &b) {
                return std::make_tuple(a.x(), a.y(), a.width(), a.height()) <
                       std::make_tuple(b.x(), b.y(), b.width(), b.height());
            });
            return found;
        };
        const QList<QRect> before = frames();
        const QStringList homeBefore = homeContents();

        QVERIFY(askCapture());
        QVERIFY2(waitUntil(portalDialogShown), qPrintable(describe(shownWindows())));
        // Nothing of Floatcap's over the dialog, or anywhere, while it waits.
        QVERIFY2(waitUntil([] { return floatcapWindows().isEmpty(); }),
                 qPrintable(describe(shownWindows())));
        const std::optional<ShownWindow> top = topmost();
        QVERIFY2(top && isPortalDialog(*top), qPrintable(describe(shownWindows())));

        // GNOME's saves the picture in HOME at "Take Screenshot" and then asks to share it.
        QString dialog = top->title;
        if (isGnome()) {
            const QStringList homeAtDialog = homeContents();
            // "Take Screenshot", at the end of its header bar.
            // A dialog just shown may not take the first click yet: the user clicks again
            // while it still asks.
            const QPoint take(top->frame.right() - 70, top->frame.top() + 22);
            int step = 0;
            QVERIFY2(waitUntil([&] {
                         const std::optional<ShownWindow> now = topmost();
                         if (now && now->frame == top->frame && homeContents() == homeAtDialog) {
                             movePointer(take + QPoint(++step % 2, 0));
                             gnomeInput().button(true);
                             gnomeInput().button(false);
                             return false;
                         }
                         if (homeContents() == homeAtDialog || !now || !isPortalDialog(*now))
                             return false;
                         dialog = now->title;
                         return true;
                     }),
                     qPrintable(describe(shownWindows()) + homeContents().join(QLatin1Char(' '))));
        }
        // Escape at the Share step, or the dialog closed as its close button does: "cancelled".
        if (isGnome())
            QVERIFY(pressKeys(QStringLiteral("Escape"), {0xff1b}));
        else
            closeWindows(dialog);
        QVERIFY2(app_->waitForLog(QStringLiteral("the capture was cancelled")),
                 qPrintable(app_->log()));
        QVERIFY2(waitUntil([&] { return frames() == before; }),
                 qPrintable(describe(shownWindows())));
        // The picture GNOME's portal saved before the user said no is gone with the request.
        QVERIFY2(waitUntil([&] { return homeContents() == homeBefore; }),
                 qPrintable(homeContents().join(QLatin1Char('\n'))));
        app_->terminate();
        startFloatcap();
    }

    // While the desktop's dialog waits, a second request tells the user so; a request whose
    // caller is gone takes its dialog with it.
    void secondRequestWhileTheDialogWaits()
    {
        const QStringList homeBefore = homeContents();
        if (isGnome()) {
            // Floatcap's overlay asks GNOME's question again once the permission is gone.
            QVERIFY(setGnomeScreenshotPermission(false));
        } else {
            // KDE asks nothing for a plain screenshot; its own picker is a dialog.
            app_->terminate();
            startFloatcap({QStringLiteral("FLOATCAP_PORTAL_PICKER=portal")});
        }
        QVERIFY(askCapture());
        QVERIFY2(waitUntil(portalDialogShown), qPrintable(describe(shownWindows())));
        QVERIFY(askCapture());
        QVERIFY2(app_->waitForLog(QStringLiteral("A capture is already waiting for the desktop's "
                                                 "screenshot dialog")),
                 qPrintable(app_->log()));
        app_->terminate();
        QVERIFY2(waitUntil([] { return !portalDialogShown(); }),
                 qPrintable(describe(shownWindows())));
        // Nothing made for the request stays in HOME (KDE's Pictures folder).
        QVERIFY2(waitUntil([&] { return homeContents() == homeBefore; }),
                 qPrintable(homeContents().join(QLatin1Char('\n'))));
        if (isGnome())
            QVERIFY(setGnomeScreenshotPermission(true));
        startFloatcap();
    }

    // KDE's portal binds Ctrl+Shift+5 in kglobalaccel; one press is one capture.
    void globalShortcutFiresOneCapture()
    {
        if (isGnome())
            QSKIP("GNOME 43 has no global shortcuts portal");
        QVERIFY2(app_->waitForLog(QStringLiteral("hot key bound through the desktop portal")),
                 qPrintable(app_->log()));
        const int asked = app_->countLog(QStringLiteral("capture asked for"));
        const int painted = app_->countLog(QStringLiteral("overlay painted"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(pressKeys(QStringLiteral("ctrl+shift+5"), {}));
        QVERIFY2(waitUntil([&] { return app_->countLog("overlay painted") > painted; }),
                 qPrintable(app_->log()));
        qInfo("Ctrl+Shift+5 to Floatcap's overlay: %lld ms", clock.elapsed());
        QVERIFY(pressKeys(QStringLiteral("Escape"), {}));
        QVERIFY2(app_->waitForLog(QStringLiteral("captured ")), qPrintable(app_->log()));
        QCOMPARE(app_->countLog(QStringLiteral("capture asked for")), asked + 1);
    }

    // Dragging a picture out as users do: another program's window has the keyboard, Ctrl
    // goes down there, and only then the press on the snap, whose click gives it the focus
    // (and XWayland the keyboard). The drop gets the PNG and the snap stays; the same drag
    // without Ctrl moves the snap.
    void ctrlDragFromAnUnfocusedSnap_data()
    {
        QTest::addColumn<bool>("ctrl");
        QTest::newRow("Ctrl held: the picture is dropped") << true;
        QTest::newRow("no Ctrl: the snap moves") << false;
    }
    void ctrlDragFromAnUnfocusedSnap()
    {
        QFETCH(bool, ctrl);
        // No snap of before lies over the way or the target.
        app_->terminate();
        forgetFloatcapState();
        startFloatcap();

        QTemporaryDir received;
        QVERIFY(received.isValid());
        Program target(builtProgram(QStringLiteral("drop-target")),
                       {received.path(), QStringLiteral("1500"), QStringLiteral("150")},
                       {QStringLiteral("QT_QPA_PLATFORM=xcb")});
        const QString title = QStringLiteral("floatcap drag test window");
        Program other(builtProgram(QStringLiteral("wayland-client")),
                      {QStringLiteral("window"), title});
        const QImage picture = testPicture(300, 200);
        const QString path = QDir::temp().filePath(QStringLiteral("dragged out.png"));
        QVERIFY(writePng(picture, path));
        QCOMPARE(run(builtProgram(QStringLiteral("floatcap")), {path}).exitCode, 0);
        QVERIFY2(waitUntil([&] {
                     return snapsShown() == 1 && isShown(title) &&
                            isShown(QStringLiteral("drop target"));
                 }),
                 qPrintable(describe(shownWindows())));
        focusWindow(title);
        std::optional<ShownWindow> snap, drop, window;
        QVERIFY2(waitUntil([&] {
                     snap = drop = window = std::nullopt;
                     for (const ShownWindow &w : shownWindows())
                         if (w.title == QLatin1String("drop target"))
                             drop = w;
                         else if (w.title == title)
                             window = w;
                     for (const ShownWindow &w : floatcapWindows())
                         if (w.onAllDesktops)
                             snap = w;
                     return snap && drop && window && window->focused && !snap->focused;
                 }),
                 qPrintable(describe(shownWindows())));
        // Nothing covers the target, where the drop lands.
        QVERIFY2(!drop->frame.intersects(window->frame) && !drop->frame.intersects(snap->frame),
                 qPrintable(describe(shownWindows())));

        const QPoint from = snap->frame.center();
        const QPoint to = drop->frame.center();
        QVERIFY(holdDrag(from, to, ctrl));
        // Let go also when a check fails, so that the next row starts with nothing held.
        bool held = true;
        const auto release = qScopeGuard([&] {
            if (held)
                letGo(ctrl);
        });
        if (ctrl) {
            // A release before the target has answered the last point would cancel the drop:
            // the hand settles there until the target has heard of it.
            static const QRegularExpression line(QStringLiteral("drag at (-?\\d+),(-?\\d+)"));
            int step = 0;
            QVERIFY2(waitUntil([&] {
                         for (auto it = line.globalMatch(target.log()); it.hasNext();) {
                             const QRegularExpressionMatch m = it.next();
                             const QPoint at(m.captured(1).toInt(), m.captured(2).toInt());
                             if ((at - to).manhattanLength() <= 2)
                                 return true;
                         }
                         movePointer(to + QPoint(++step % 2, 0));
                         return false;
                     }),
                     qPrintable(target.log() + app_->log()));
        }
        held = false;
        QVERIFY(letGo(ctrl));
        if (ctrl) {
            QVERIFY2(target.waitForLog(QStringLiteral("dropped")),
                     qPrintable(target.log() + app_->log()));
            QFile png(received.filePath(QStringLiteral("image.png")));
            QVERIFY(png.open(QIODevice::ReadOnly));
            const QString got = firstDifference(rgb(magickDecodeData(png.readAll())), rgb(picture));
            QVERIFY2(got.isEmpty(), qPrintable(got));
            QFile uris(received.filePath(QStringLiteral("uri-list")));
            QVERIFY(uris.open(QIODevice::ReadOnly));
            const QUrl file(QString::fromUtf8(uris.readAll()).trimmed());
            QVERIFY2(file.isLocalFile(), qPrintable(file.toString()));
            const QString kept =
                firstDifference(rgb(magickDecode(file.toLocalFile())), rgb(picture));
            QVERIFY2(kept.isEmpty(), qPrintable(kept));
        }
        // The snap stayed, or went with the pointer, as the compositor shows it.
        const QRect expected = ctrl ? snap->frame : snap->frame.translated(to - from);
        QVERIFY2(waitUntil([&] {
                     const QList<ShownWindow> ours = floatcapWindows();
                     return std::any_of(ours.begin(), ours.end(), [&](const ShownWindow &w) {
                         return w.onAllDesktops && w.frame == expected;
                     });
                 }),
                 qPrintable(describe(shownWindows())));
        if (!ctrl)
            QVERIFY2(!target.log().contains(QStringLiteral("drag entered")),
                     qPrintable(target.log()));
    }

    // What a native Wayland program copied, a picture or a file as a file manager copies it,
    // while it keeps the keyboard: no Floatcap window has had focus since, and XWayland's
    // clipboard may still hold an older capture of Floatcap's. A snap from the clipboard
    // shows the new one.
    void snapFromAWaylandProgramsClipboard_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("a picture") << QStringLiteral("copy");
        QTest::newRow("a file") << QStringLiteral("copy-file");
    }
    void snapFromAWaylandProgramsClipboard()
    {
        QFETCH(QString, mode);
        QImage picture = testPicture(360, 220);
        // Unlike every picture before: a corner of its own colour.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                picture.setPixel(x, y, mode == QLatin1String("copy") ? 0xff10e0c0 : 0xffe010c0);
        const QString path = QDir::temp().filePath(mode + QStringLiteral(".png"));
        QVERIFY(writePng(picture, path));
        const std::unique_ptr<Program> copier = copyInWaylandProgram({mode, path});
        QVERIFY2(copier, qPrintable(describe(shownWindows())));
        const auto copierHasTheKeyboard = [] {
            const QList<ShownWindow> windows = shownWindows();
            return std::any_of(windows.begin(), windows.end(), [](const ShownWindow &w) {
                return w.title == QLatin1String("floatcap test copy") && w.focused;
            });
        };
        QVERIFY2(copierHasTheKeyboard(), qPrintable(describe(shownWindows())));

        const qsizetype before = snapsShown();
        QCOMPARE(
            run(builtProgram(QStringLiteral("floatcap")), {QStringLiteral("--clipboard")}).exitCode,
            0);
        QVERIFY2(
            waitUntil([&] { return snapsShown() == before + 1; }),
            qPrintable(describe(shownWindows()) + QLatin1Char('\n') + app_->log().right(2000)));
        // The user copies the new snap, which the desktop gave the keyboard, and pastes it:
        // read back by a second decoder.
        const auto focusedSnap = [] {
            const QList<ShownWindow> ours = floatcapWindows();
            return std::any_of(ours.begin(), ours.end(),
                               [](const ShownWindow &w) { return w.onAllDesktops && w.focused; });
        };
        QVERIFY2(waitUntil(focusedSnap), qPrintable(describe(shownWindows())));
        QVERIFY(pressKeys(QStringLiteral("ctrl+c"), {0xffe3, 0x63}));
        QString different;
        const bool same = waitUntil([&] {
            different = firstDifference(
                rgb(magickDecodeData(clipboardData(QStringLiteral("image/png")))), rgb(picture));
            return different.isEmpty();
        });
        QVERIFY2(same, qPrintable(different + QLatin1Char(' ') +
                                  clipboardTargets().join(QLatin1Char(' ')) + QLatin1Char('\n') +
                                  app_->log().right(3000)));
    }

    // A program that offers a picture and then never sends it: Floatcap gives up on it by
    // itself, while the program still hangs, tells the user, and goes on answering.
    void clipboardOwnerThatNeverAnswers()
    {
        const std::unique_ptr<Program> copier = copyInWaylandProgram({QStringLiteral("copy-hung")});
        QVERIFY2(copier, qPrintable(describe(shownWindows())));
        const QString told =
            QStringLiteral("notice: The program holding the clipboard does not answer");
        const int toldBefore = app_->countLog(told);
        QCOMPARE(
            run(builtProgram(QStringLiteral("floatcap")), {QStringLiteral("--clipboard")}).exitCode,
            1);
        QVERIFY2(waitUntil([&] { return app_->countLog(told) > toldBefore; }),
                 qPrintable(app_->log().right(2000)));
        QVERIFY(copier->isRunning());
        QVERIFY(floatcapAnswers());
    }
};

int main(int argc, char **argv)
{
    // The backdrop is an X11 window, as snaps are.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestDesktopCapture test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_desktop_capture.moc"
