// SPDX-License-Identifier: GPL-3.0-or-later
// A snap from the clipboard, and the commands on every snap at once, through the real
// floatcap on a private X desktop; the clipboard is held by xclip, as another program would.
#include "app/singleinstance.h"

#include <testsupport/desktop.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <algorithm>

using namespace testsupport;

namespace {

// The xclip clients that hold the clipboard, each until another client takes it.
QList<QPointer<QProcess>> &holders()
{
    static QList<QPointer<QProcess>> running;
    return running;
}

// The clipboard held by xclip with `data` as `target`, until another client takes it.
void holdClipboard(const QString &target, const QByteArray &data)
{
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(data);
    file.flush();
    // In the foreground, so that it stays the process started here; parented to the
    // application, so that it goes with the test at the latest.
    auto *holder = new QProcess(QCoreApplication::instance());
    holder->setStandardOutputFile(QProcess::nullDevice());
    holder->start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                            QStringLiteral("clipboard"), QStringLiteral("-t"),
                                            target, QStringLiteral("-i"), file.fileName()});
    QVERIFY(holder->waitForStarted(kPatience));
    holders().append(holder);
    // Offered once xclip has read all of the file. xclip offers that one target alone,
    // where a snap on the clipboard before it may offer the same among others.
    QVERIFY(waitUntil([&] {
        const QStringList targets = clipboardTargets();
        return targets.contains(target) && targets.size() <= 2;
    }));
}

void emptyClipboard()
{
    // A selection with no owner: the clients that held it go away.
    for (const QPointer<QProcess> &holder : std::exchange(holders(), {})) {
        if (!holder)
            continue;
        holder->terminate();
        holder->waitForFinished(kPatience);
        delete holder.data();
    }
    waitUntil([] { return clipboardTargets().isEmpty(); });
}

QImage picture(int w, int h, QRgb colour)
{
    QImage image = testPicture(w, h);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, colour);
    return image;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

QList<quint64> sortedSnaps()
{
    QList<quint64> snaps = snapWindows();
    std::sort(snaps.begin(), snaps.end());
    return snaps;
}

quint64 mainWindow()
{
    for (quint64 id : searchWindows({"--onlyvisible", "--name", "^Floatcap$"}))
        if (windowGeometry(id).width() > 100)
            return id;
    return 0;
}

// A main window button by its accelerator, pressed as a user would.
bool pressInMainWindow(const QString &keys)
{
    const quint64 window = mainWindow();
    return window && xdotool({"windowactivate", "--sync", QString::number(window), "key",
                              "--clearmodifiers", keys});
}

} // namespace

class TestClipboardSnaps : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Program> app_;

    int runSecond(const QStringList &args, QString *said = nullptr)
    {
        Program second(builtProgram(QStringLiteral("floatcap")), args);
        const int status = second.waitForExit();
        if (said)
            *said = second.log();
        return status;
    }

    // Close All Snaps in the main window, and wait until it has acted.
    void closeAll()
    {
        const int closed = app_->countLog(QStringLiteral("snaps closed"));
        QVERIFY(pressInMainWindow(QStringLiteral("alt+l")));
        QVERIFY(waitUntil([&] { return app_->countLog(QStringLiteral("snaps closed")) > closed; }));
        QVERIFY(waitUntil([] { return snapWindows().isEmpty(); }));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        writeFloatcapSettings({{"is_sendclipboard", 1}});
        app_ = std::make_unique<Program>(
            builtProgram(QStringLiteral("floatcap")), QStringList{},
            QStringList{QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
        QVERIFY2(app_->waitForLog(QStringLiteral("started")), qPrintable(app_->log()));
        QVERIFY(waitUntil([] { return mainWindow() != 0; }));
    }
    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning().noquote() << app_->log().right(3000);
        if (!snapWindows().isEmpty())
            closeAll();
    }

    // Picture data of each kind opens one snap that shows it and puts it back on the clipboard;
    // a file manager's copy of two files opens two.
    void picturesOpen_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("snaps");
        QTest::addColumn<QRgb>("corner");
        QTest::newRow("PNG data") << "image/png" << encoded(picture(300, 200, 0xffff0000), "PNG")
                                  << 1 << QRgb(0xffff0000);
        QTest::newRow("JPEG data") << "image/jpeg" << encoded(picture(320, 180, 0xff0000ff), "JPEG")
                                   << 1 << QRgb(0xff0000ff);
        // Larger than one X request: the owner hands it over piece by piece (INCR).
        QImage noise = picture(1600, 1600, 0xffffff00);
        quint32 seed = 1;
        for (int y = 10; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, 0xff000000 | (seed = seed * 1664525u + 1013904223u) >> 8);
        QTest::newRow("PNG data larger than one request")
            << "image/png" << encoded(noise, "PNG") << 1 << QRgb(0xffffff00);
        const QString a = dir_.filePath(QStringLiteral("a.png"));
        const QString b = dir_.filePath(QStringLiteral("b.png"));
        writePng(picture(200, 120, 0xff00ff00), a);
        writePng(picture(220, 130, 0xff00ff00), b);
        QTest::newRow("two files") << "text/uri-list"
                                   << (QUrl::fromLocalFile(a).toEncoded() + "\r\n" +
                                       QUrl::fromLocalFile(b).toEncoded() + "\r\n")
                                   << 2 << QRgb(0xff00ff00);
    }
    void picturesOpen()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, data);
        QFETCH(int, snaps);
        QFETCH(QRgb, corner);
        holdClipboard(target, data);
        QCOMPARE(runSecond({QStringLiteral("--clipboard")}), 0);
        QVERIFY(waitUntil([&] { return snapWindows().size() == snaps; }));
        // Several cascade, as files named on the command line do: each corner a step further.
        QList<QPoint> origins;
        for (quint64 id : sortedSnaps())
            origins << windowGeometry(id).bottomRight();
        std::sort(origins.begin(), origins.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
        for (qsizetype i = 1; i < origins.size(); ++i)
            QCOMPARE(origins[i] - origins[0], QPoint(24, 24) * int(i));
        // The snap's picture is on the clipboard now, read back by a second decoder.
        QVERIFY(waitUntil([] { return clipboardTargets().contains(QLatin1String("image/png")); }));
        const QImage back = magickDecodeData(clipboardData(QStringLiteral("image/png")));
        QVERIFY(!back.isNull());
        const QRgb got = back.pixel(2, 2);
        QVERIFY2(qAbs(qRed(got) - qRed(corner)) < 24 && qAbs(qGreen(got) - qGreen(corner)) < 24 &&
                     qAbs(qBlue(got) - qBlue(corner)) < 24,
                 qPrintable(QString::number(got, 16)));
        if (target != QLatin1String("text/uri-list"))
            QVERIFY(app_->waitForLog(QStringLiteral("clipboard picture kept as")));
    }

    // Nothing to open: nothing opens, the user is told, the command says so in its status.
    void noPicture_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("text only") << "UTF8_STRING" << QByteArray("just words");
        QTest::newRow("an image type that does not decode") << "image/png" << QByteArray("PNG?");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void noPicture()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, data);
        if (target.isEmpty())
            emptyClipboard();
        else
            holdClipboard(target, data);
        const int told = app_->countLog(QStringLiteral("The clipboard holds no picture"));
        QString said;
        QCOMPARE(runSecond({QStringLiteral("--clipboard")}, &said), 1);
        // One true sentence: there was no picture to open.
        QCOMPARE(said, QStringLiteral("floatcap: nothing on the clipboard opened as a snap: the "
                                      "running floatcap says why\n"));
        QVERIFY(waitUntil([&] {
            return app_->countLog(QStringLiteral("The clipboard holds no picture")) > told;
        }));
        QVERIFY(snapWindows().isEmpty());
        QVERIFY(app_->isRunning());
    }

    // One request opens at most 50 snaps, however many pictures it names, and says how many
    // more it left out.
    void oneRequestIsBounded_data()
    {
        QTest::addColumn<bool>("fromClipboard"); // else on the command line
        QTest::newRow("a text/uri-list of 1,000 files") << true;
        QTest::newRow("1,000 files on the command line") << false;
    }
    void oneRequestIsBounded()
    {
        QFETCH(bool, fromClipboard);
        QDir many(dir_.filePath(QStringLiteral("many")));
        QVERIFY(many.mkpath(QStringLiteral(".")));
        QStringList paths;
        QByteArray list;
        const QImage small = picture(64, 64, 0xff2040c0);
        for (int i = 0; i < 1000; ++i) {
            paths << many.filePath(
                QStringLiteral("picture-%1.png").arg(i, 4, 10, QLatin1Char('0')));
            if (!QFile::exists(paths.last()))
                QVERIFY(writePng(small, paths.last()));
            list += QUrl::fromLocalFile(paths.last()).toEncoded() + "\r\n";
        }
        const QString told = QStringLiteral(
            "notice: One request opens at most 50 snaps: 950 more pictures were left out.");
        const int toldBefore = app_->countLog(told);
        if (fromClipboard) {
            holdClipboard(QStringLiteral("text/uri-list"), list);
            QCOMPARE(runSecond({QStringLiteral("--clipboard")}), 1);
        } else {
            QCOMPARE(runSecond(paths), 1);
        }
        QVERIFY2(waitUntil([&] { return app_->countLog(told) == toldBefore + 1; }),
                 qPrintable(app_->log().right(2000)));
        QVERIFY(waitUntil([] { return snapWindows().size() == 50; }));
        QVERIFY(floatcapAnswers());
        QCOMPARE(snapWindows().size(), 50);
        closeAll();
    }

    // Three hundred clipboard requests on one connection, at once: they share one reading and
    // one bound.
    void manyClipboardRequestsOnOneConnection()
    {
        holdClipboard(QStringLiteral("image/png"), encoded(picture(64, 64, 0xff40a040), "PNG"));
        QLocalSocket socket;
        socket.connectToServer(*SingleInstance::socketPath());
        QVERIFY(socket.waitForConnected(kPatience));
        QByteArray frames;
        for (int i = 0; i < 300; ++i)
            frames += InstanceProtocol::encode(InstanceRequest{false, {}, true});
        socket.write(frames);
        QByteArray answers;
        QVERIFY(waitUntil([&] {
            answers += socket.readAll();
            return answers.size() == 300;
        }));
        QCOMPARE(answers, QByteArray(300, 'k'));
        QVERIFY(floatcapAnswers());
        const int snaps = int(snapWindows().size());
        QVERIFY2(snaps >= 1 && snaps <= 50, qPrintable(QString::number(snaps)));
        closeAll();
    }

    void hideShowAndCloseEverySnap()
    {
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            paths << dir_.filePath(QStringLiteral("s%1.png").arg(i));
            QVERIFY(writePng(picture(180 + 20 * i, 100, 0xff808080), paths.last()));
        }
        xdotool({"mousemove", "900", "700"});
        QCOMPARE(runSecond(paths), 0);
        QVERIFY2(waitUntil([] { return snapWindows().size() == 3; }),
                 qPrintable(QString::number(snapWindows().size())));
        const QList<quint64> ids = sortedSnaps();
        QList<QRect> frames;
        for (quint64 id : ids)
            frames << windowGeometry(id);

        QVERIFY(pressInMainWindow(QStringLiteral("alt+h")));
        QVERIFY(waitUntil([] { return snapWindows().isEmpty(); }));
        QVERIFY(pressInMainWindow(QStringLiteral("alt+s")));
        QVERIFY(waitUntil([] { return snapWindows().size() == 3; }));
        // Back where they were, each one.
        for (int i = 0; i < ids.size(); ++i)
            QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(ids[i]), frames[i], kPatience);

        closeAll();
    }
};

QTEST_MAIN(TestClipboardSnaps)
#include "test_clipboardsnaps_x11.moc"
