// SPDX-License-Identifier: GPL-3.0-or-later
// A quit that a window refuses, as an editor with unsaved work does, heard by the real keeper
// with real snaps under openbox: the application goes on, and so does the keeping.
#include <keep/keeper.h>
#include <keep/statefile.h>
#include <settings/userdefaults.h>
#include <snap/snaps.h>
#include <snap/snapwindow.h>
#include <testsupport/desktop.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

using namespace testsupport;

namespace {

class Refusing : public QWidget
{
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

QList<QRectF> keptFrames()
{
    QFile file(floatcapStateFolder() + QStringLiteral("state.jsonl"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList skipped;
    QList<QRectF> frames;
    for (const keep::KeptSnap &snap : keep::decode(file.readAll(), &skipped).snaps)
        frames << snap.look.frame;
    return frames;
}

quint64 idOf(const SnapWindow *snap)
{
    return snap->windowHandle()->winId();
}

} // namespace

class TestKeepQuit : public QObject
{
    Q_OBJECT
    QString picture_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(initUserDefaults());
        picture_ = QDir::tempPath() + QStringLiteral("/refused.png");
        QVERIFY(writePng(testPicture(120, 80), picture_));
    }

    void aRefusedQuitGoesOnKeeping()
    {
        forgetFloatcapState();
        Keeper keeper;
        const QPointer<SnapWindow> before = openSnap(picture_, true).window;
        QVERIFY(before);
        keeper.watch(before);
        QVERIFY(waitUntil([&] { return keptFrames() == QList<QRectF>{before->unfoldedFrame()}; }));

        Refusing refusing;
        refusing.show();
        QVERIFY(QTest::qWaitForWindowExposed(&refusing, kPatience));
        QCoreApplication::quit();
        QVERIFY(refusing.isVisible());

        // The user goes on: a new snap, moved with a key.
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("700"), QStringLiteral("600")}));
        SnapWindow *after = openSnap(picture_, true).window;
        QVERIFY(after);
        keeper.watch(after);
        QVERIFY(waitUntil([&] { return !windowGeometry(idOf(after)).isEmpty(); }));
        QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                         QString::number(idOf(after))}));
        const int x = windowGeometry(idOf(after)).x();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("shift+Right")}));
        QVERIFY(waitUntil([&] { return windowGeometry(idOf(after)).x() == x + 10; }));
        // What the screen shows, without the snaps that the quit closed on its way.
        QList<QRectF> shown;
        for (const QPointer<SnapWindow> &snap : {before, QPointer<SnapWindow>(after)})
            if (snap && snap->isVisible())
                shown << snap->unfoldedFrame();
        QVERIFY2(waitUntil([&] { return keptFrames() == shown; }),
                 qPrintable(QStringLiteral("%1 snaps kept, %2 shown")
                                .arg(keptFrames().size())
                                .arg(shown.size())));
    }
};

// The tests run inside the event loop, where a quit is heard.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestKeepQuit test;
    int status = 1;
    QTimer::singleShot(0, &app, [&] {
        status = QTest::qExec(&test, argc, argv);
        QCoreApplication::exit();
    });
    QApplication::exec();
    return status;
}

#include "test_keepquit_x11.moc"
