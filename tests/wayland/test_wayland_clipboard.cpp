// SPDX-License-Identifier: GPL-3.0-or-later
// A snap from the clipboard in a real Wayland compositor (headless sway, see
// tests/support/wayland-session): what a native Wayland program copied while it keeps the
// keyboard, which XWayland has not been told of, and a program that never answers.
#include "waylandtest.h"

#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using namespace testsupport;

using waylandtest::input;
using waylandtest::rgb;

namespace {

// The new snap among `before`, once it is there.
quint64 newSnap(const QList<quint64> &before)
{
    for (quint64 id : snapWindows())
        if (!before.contains(id))
            return id;
    return 0;
}

} // namespace

class TestWaylandClipboard : public QObject
{
    Q_OBJECT
    std::unique_ptr<Program> app_;

    // A native Wayland program, which sway gives the keyboard as it opens; the user presses
    // Ctrl+C in it. It runs until the compositor has made it the clipboard's owner.
    static std::unique_ptr<Program> copyInWaylandProgram(const QStringList &args)
    {
        auto copier =
            std::make_unique<Program>(builtProgram(QStringLiteral("wayland-client")), args);
        if (!copier->waitForLog(QStringLiteral("focused")) || !input({"key", "ctrl+c"}) ||
            !copier->waitForLog(QStringLiteral("copied")))
            return nullptr;
        return copier;
    }

private Q_SLOTS:
    void initTestCase()
    {
        writeFloatcapSettings({{"is_autohide", 1}});
        app_ = std::make_unique<Program>(builtProgram(QStringLiteral("floatcap")), QStringList{});
        QVERIFY2(app_->waitForLog(QStringLiteral("started")), qPrintable(app_->log()));
    }

    void cleanupTestCase()
    {
        if (app_)
            app_->terminate();
    }

    // The snap shows the picture, or the file a file manager would have copied, pixel for
    // pixel, amid its even shadow.
    void snapShowsWhatWasCopied_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("a picture") << QStringLiteral("copy");
        QTest::newRow("a file") << QStringLiteral("copy-file");
    }
    void snapShowsWhatWasCopied()
    {
        QFETCH(QString, mode);
        QImage picture = testPicture(300, 180);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                picture.setPixel(x, y, mode == QLatin1String("copy") ? 0xff10e0c0 : 0xffe010c0);
        const QString path = QDir::temp().filePath(mode + QStringLiteral(".png"));
        QVERIFY(writePng(picture, path));
        const std::unique_ptr<Program> copier = copyInWaylandProgram({mode, path});
        QVERIFY(copier);

        const QList<quint64> before = snapWindows();
        QCOMPARE(
            run(builtProgram(QStringLiteral("floatcap")), {QStringLiteral("--clipboard")}).exitCode,
            0);
        quint64 snap = 0;
        QVERIFY2(waitUntil([&] { return (snap = newSnap(before)) != 0; }),
                 qPrintable(app_->log().right(2000)));
        const QImage expected = rgb(picture);
        QRect frame;
        QImage shown;
        QVERIFY2(waitUntil([&] {
                     frame = windowGeometry(snap);
                     const QRect inner(frame.topLeft() + QPoint((frame.width() - 300) / 2,
                                                                (frame.height() - 180) / 2),
                                       QSize(300, 180));
                     shown = waylandtest::screen().copy(inner);
                     if (shown == expected)
                         return true;
                     // XWayland's pointer is stale over a Wayland window: the snap's buttons
                     // show until the pointer has crossed it, where sway has put it, and left.
                     input({"move", QString::number(frame.center().x()),
                            QString::number(frame.center().y())});
                     input({"move", "5", "5"});
                     return false;
                 }),
                 qPrintable(QStringLiteral("%1,%2 %3x%4: ")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height()) +
                            firstDifference(shown, expected)));
    }

    // A PNG whose header names a picture beyond what Floatcap opens: refused from its first
    // bytes, nothing kept, the user told.
    void pictureBeyondTheLimits()
    {
        QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        png += QByteArray::fromHex("00009c4000009c40") + QByteArray("\x08\x06\0\0\0", 5);
        png += QByteArray(4 * 1024 * 1024, '\0');
        const QString path = QDir::temp().filePath(QStringLiteral("huge.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
        file.close();
        const std::unique_ptr<Program> copier = copyInWaylandProgram({"copy-png", path});
        QVERIFY(copier);
        const QString told = QStringLiteral("notice: The clipboard's picture is too large");
        const int toldBefore = app_->countLog(told);
        const int kept = app_->countLog(QStringLiteral("clipboard picture kept as"));
        const QList<quint64> before = snapWindows();
        QCOMPARE(
            run(builtProgram(QStringLiteral("floatcap")), {QStringLiteral("--clipboard")}).exitCode,
            1);
        QVERIFY2(waitUntil([&] { return app_->countLog(told) > toldBefore; }),
                 qPrintable(app_->log().right(2000)));
        QCOMPARE(app_->countLog(QStringLiteral("clipboard picture kept as")), kept);
        QCOMPARE(snapWindows(), before);
    }

    // A program that offers a picture and never sends it: Floatcap gives up on it by
    // itself, while it still hangs, tells the user and goes on answering.
    void ownerThatNeverAnswers()
    {
        const std::unique_ptr<Program> copier = copyInWaylandProgram({QStringLiteral("copy-hung")});
        QVERIFY(copier);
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

QTEST_MAIN(TestWaylandClipboard)
#include "test_wayland_clipboard.moc"
