// SPDX-License-Identifier: GPL-3.0-or-later
// Saving through the real Save dialog, and quick saving, onto a disk that finishes each write
// only when the test lets it: the snap answers meanwhile, the file appears whole once written,
// also after the snap has closed, and a second save into the same file waits for the first.
#include "snapsession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <QUrl>

#include <sys/stat.h>

using namespace testsupport;
using namespace snaptest;

namespace {

// Few colours, so that PNG and GIF both give them back exactly; wider than high.
QImage blocksPicture()
{
    QImage image(240, 120, QImage::Format_ARGB32);
    QPainter p(&image);
    for (int i = 0; i < 8; ++i)
        p.fillRect(i * 30, 0, 30, 120, QColor::fromHsv(i * 45, 200, 100 + i * 20));
    p.fillRect(20, 30, 60, 40, Qt::white);
    return image;
}

QString qtSettings()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/QtProject");
}

QString savedLine(const QString &path)
{
    return QStringLiteral("file saved '%1'").arg(QUrl::fromLocalFile(path).toString());
}

} // namespace

class TestSnapSave : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString picturePath_;
    QImage picture_;
    // Where the held writes go, and the FIFO that lets each of them finish. Qt's own settings
    // file, which its file dialog writes, is held too: no window may wait on it.
    QString held_;
    QString fifo_;
    int tests_ = 0;

    OpenedSnap open()
    {
        return openSnap(picturePath_, {700, 600},
                        kMessageLog + QStringList{
                                          QStringLiteral("LD_PRELOAD=" FLOATCAP_HOLDSYNC),
                                          QStringLiteral("FLOATCAP_HOLD_PATHS=") + held_ +
                                              QStringLiteral("/:") + qtSettings(),
                                          QStringLiteral("FLOATCAP_HOLD_FIFO=") + fifo_,
                                      });
    }

    // Lets the writes that wait finish.
    bool release()
    {
        QFile fifo(fifo_);
        return fifo.open(QIODevice::WriteOnly) && fifo.write("go", 1) == 1;
    }

    static bool save(OpenedSnap &o, const QString &path)
    {
        return key(QStringLiteral("ctrl+s")) && waitForSaveDialog() && typeIntoSaveDialog(path) &&
               waitUntil([&] { return activeWindow() == o.id; });
    }

    QStringList heldFiles() const { return QDir(held_).entryList(QDir::Files | QDir::Hidden); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        picture_ = blocksPicture();
        picturePath_ = dir_.filePath(QStringLiteral("picture.png"));
        QVERIFY(writePng(picture_, picturePath_));
        fifo_ = dir_.filePath(QStringLiteral("release"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
    }

    void init()
    {
        writeFloatcapSettings({{"is_escape", 1}});
        held_ = dir_.filePath(QStringLiteral("held-%1").arg(++tests_));
        QVERIFY(QDir().mkpath(held_));
        held_ = QFileInfo(held_).canonicalFilePath();
    }

    void theSnapAnswersWhileItsPictureIsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closed");
        QTest::newRow("png, the snap moved meanwhile") << "moved.png" << false;
        QTest::newRow("gif, the snap closed meanwhile") << "closed.gif" << true;
    }
    void theSnapAnswersWhileItsPictureIsWritten()
    {
        QFETCH(QString, name);
        QFETCH(bool, closed);
        OpenedSnap o = open();
        QVERIFY(o.ready());
        const QString path = held_ + QLatin1Char('/') + name;
        QVERIFY(save(o, path));
        QVERIFY2(o.snaps->program().waitForLog(QStringLiteral("holding ") + held_),
                 qPrintable(o.snaps->program().log()));
        // Nothing stands under the name until it is whole.
        QVERIFY(!QFileInfo::exists(path));
        if (closed) {
            QVERIFY(key(QStringLiteral("ctrl+w")));
            QTRY_VERIFY_WITH_TIMEOUT(!isMapped(o.id), kPatience);
        } else {
            const int x = windowGeometry(o.id).x();
            QVERIFY(key(QStringLiteral("shift+Right")));
            QVERIFY(waitUntil([&] { return windowGeometry(o.id).x() == x + 10; }));
        }
        QVERIFY(!o.snaps->program().log().contains(QStringLiteral("file saved")));
        QVERIFY(release());
        QVERIFY(o.snaps->program().waitForLog(savedLine(path)));
        QCOMPARE(magickDecode(path), picture_);
        QCOMPARE(heldFiles(), QStringList{name});
        QVERIFY(!o.snaps->program().log().contains(message(QStringLiteral("Save failed"))));
        QVERIFY(o.snaps->program().isRunning());
    }

    void aQuickSaveFinishesAfterItsSnapCloses()
    {
        writeFloatcapSettings({{"quick_save_folder", held_}, {"quick_save_name", "quick"}});
        OpenedSnap o = open();
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+shift+s")));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("holding ") + held_));
        QVERIFY(key(QStringLiteral("ctrl+w")));
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(o.id), kPatience);
        QVERIFY(release());
        const QString path = held_ + QStringLiteral("/quick.png");
        QVERIFY2(o.snaps->program().waitForLog(
                     QStringLiteral("quick saved '%1'").arg(QUrl::fromLocalFile(path).toString())),
                 qPrintable(o.snaps->program().log()));
        QCOMPARE(magickDecode(path), picture_);
        QCOMPARE(heldFiles(), QStringList{QStringLiteral("quick.png")});
        QVERIFY(o.snaps->program().isRunning());
    }

    void aSecondSaveIntoTheSameFileWaitsForTheFirst()
    {
        OpenedSnap o = open();
        QVERIFY(o.ready());
        const QString path = held_ + QStringLiteral("/twice.png");
        QVERIFY(save(o, path));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("holding ") + held_));
        // Turned while the first is written: the second save holds the turned picture.
        const QRect before = windowGeometry(o.id);
        QVERIFY(key(QStringLiteral("ctrl+r")));
        QVERIFY(waitUntil([&] { return windowGeometry(o.id).height() == before.width(); }));
        QVERIFY(save(o, path));
        QVERIFY(o.snaps->program().waitForLog(
            QStringLiteral("'%1' waits for its write under way").arg(path)));

        QVERIFY(release());
        QVERIFY(o.snaps->program().waitForLog(savedLine(path)));
        QCOMPARE(magickDecode(path), picture_);
        QVERIFY(waitUntil(
            [&] { return o.snaps->program().countLog(QStringLiteral("holding ")) == 2; }));
        // The second began only once the first was done.
        const QString log = o.snaps->program().log();
        QVERIFY2(log.indexOf(savedLine(path)) < log.lastIndexOf(QStringLiteral("holding ")),
                 qPrintable(log));
        QVERIFY(release());
        QVERIFY(waitUntil([&] { return o.snaps->program().countLog(savedLine(path)) == 2; }));
        QCOMPARE(magickDecode(path), picture_.transformed(QTransform().rotate(90)));
        QCOMPARE(heldFiles(), QStringList{QStringLiteral("twice.png")});
    }
};

QTEST_MAIN(TestSnapSave)
#include "test_snapsave.moc"
