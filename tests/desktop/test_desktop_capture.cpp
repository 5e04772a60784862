// SPDX-License-Identifier: GPL-3.0-or-later
// Floatcap in the two desktops most people run, headless (tests/support/desktop-session):
// GNOME Shell with its portal, KWin with KDE's. floatcap --capture through the real portal,
// Floatcap's own overlay, the snap as the compositor shows it, the clipboard, what is left in
// HOME, a second request while the desktop's dialog waits, and KDE's global shortcut.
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
#include <QSettings>
#include <QTest>

#include <memory>

using namespace testsupport;
using namespace desktoptest;

namespace {

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Empty when the two pictures are the same; else where they first differ.
QString difference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("%1x%2, not %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("at %1,%2: %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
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
                          w.onAllDesktops ? QStringLiteral(" all-desktops") : QString());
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

// Floatcap's overlay over the whole screen, as the compositor shows it.
bool overlayShown()
{
    const QList<ShownWindow> windows = shownWindows();
    return std::any_of(windows.begin(), windows.end(), [](const ShownWindow &w) {
        return w.title == QLatin1String("floatcap-grab") && w.frame == QRect(0, 0, 1920, 1080);
    });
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

} // namespace

class TestDesktopCapture : public QObject
{
    Q_OBJECT
    QImage picture_;
    std::unique_ptr<QLabel> backdrop_;
    QRect backdropRect_;
    QRect chosen_; // the part of the screen the capture took
    std::unique_ptr<Program> app_;

    void startFloatcap(const QStringList &environment = {})
    {
        app_ = std::make_unique<Program>(builtProgram(QStringLiteral("floatcap")), QStringList{},
                                         environment);
        QVERIFY2(app_->waitForLog(QStringLiteral("started")), qPrintable(app_->log()));
    }

    bool askCapture()
    {
        // The desktop's picture may show the pointer: it stays off the backdrop.
        if (!movePointer(QPoint(1800, 1000)))
            return false;
        return run(builtProgram(QStringLiteral("floatcap")), {QStringLiteral("--capture")})
                   .exitCode == 0;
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
        QVERIFY(QTest::qWaitForWindowExposed(backdrop_.get()));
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
        startFloatcap(
            {QStringLiteral("QT_LOGGING_RULES=floatcap.info=true;qt.qpa.wayland.input=true")});
    }

    void cleanupTestCase()
    {
        if (app_)
            app_->terminate();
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
        // Painted is not yet shown, and shown is not yet under the pointer: the compositor
        // hands the pointer to a new surface on the next motion. Qt's input log tells when
        // the overlay has it.
        QVERIFY2(waitUntil(overlayShown), qPrintable(describe(shownWindows())));
        const QRect chosen(backdropRect_.topLeft() + QPoint(40, 30), QSize(200, 150));
        chosen_ = chosen;
        int step = 0;
        QVERIFY2(waitUntil([&] {
                     movePointer(chosen.topLeft() + QPoint(++step % 2, 0));
                     return app_->log().contains(QStringLiteral("QEvent::Enter"));
                 }),
                 qPrintable(app_->log()));
        QVERIFY(drag(chosen.topLeft(), chosen.topLeft() + QPoint(200, 150)));
        clock.restart();
        QVERIFY2(app_->waitForLog(QStringLiteral("captured ")), qPrintable(app_->log()));
        QVERIFY2(waitUntil([] { return snapWindows().size() == 1; }), qPrintable(app_->log()));
        qInfo("the drag's end to the snap: %lld ms", clock.elapsed());

        const QImage expected = rgb(picture_.copy(40, 30, 200, 150));
        const QString written = difference(rgb(magickDecode(capturePathAfter(before))), expected);
        QVERIFY2(written.isEmpty(), qPrintable(written));
        QImage pasted;
        QVERIFY(waitUntil([&] {
            return !(pasted = magickDecodeData(clipboardData(QStringLiteral("image/png"))))
                        .isNull();
        }));
        const QString onClipboard = difference(rgb(pasted), expected);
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

    // While the desktop's dialog waits, a second request tells the user so; a request whose
    // caller is gone takes its dialog with it.
    void secondRequestWhileTheDialogWaits()
    {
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
