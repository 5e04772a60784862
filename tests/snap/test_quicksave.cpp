// SPDX-License-Identifier: GPL-3.0-or-later
// Quick save with real keys under openbox: the file it names, read back by ImageMagick, a
// counter for a name taken, a link planted at the name, and each folder or pattern it refuses
// with nothing lost.
#include "snapsession.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace testsupport;
using namespace snaptest;

namespace {

QString savedLine(const QString &path)
{
    return QStringLiteral("quick saved '%1'").arg(QUrl::fromLocalFile(path).toString());
}

} // namespace

// Each test writes the settings, opens a snap of the same picture, presses the quick save keys and
// waits for a line in the program's log before it looks at the disk. The log is what keeps the
// test in step with the other process; reading the folder earlier would race with the save.
class TestQuickSave : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString picturePath_;
    // Kept in memory as the reference that saved files are compared with, pixel by pixel.
    QImage picture_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Noise, so that its PNG is large enough to fill a small disk.
        picture_ = QImage(400, 300, QImage::Format_RGB32);
        // The fixed seed gives the same picture on every run. Random colours hardly compress: 400
        // x 300 pixels of three bytes are 360000 bytes, well over the 64 KiB disk in
        // refusesWithNothingLost().
        QRandomGenerator random(7);
        for (int y = 0; y < picture_.height(); ++y)
            for (int x = 0; x < picture_.width(); ++x)
                picture_.setPixel(x, y, 0xff000000u | random.bounded(0x1000000u));
        picturePath_ = dir_.filePath(QStringLiteral("picture.png"));
        QVERIFY(writePng(picture_, picturePath_));
    }

    // QtTest calls this before each test and each data row. Replacing the settings keeps a folder
    // or name set by one test from reaching the next, which theDefaultFolderAndName() depends on.
    void init() { writeFloatcapSettings({{"image_format", 0}}, SettingsWrite::Replace); }

    void writesTheNamedFileAndCountsOnAClash()
    {
        // None of the three levels exists yet, so the save has to create them all.
        const QString folder = dir_.filePath(QStringLiteral("made/when/needed"));
        writeFloatcapSettings({{"quick_save_folder", folder}, {"quick_save_name", "shot %Y"}});
        OpenedSnap o = openSnap(picturePath_, {700, 600});
        QVERIFY(o.ready());
        const QString year = QString::number(QDate::currentDate().year());
        const QString first = folder + QStringLiteral("/shot %1.png").arg(year);
        QVERIFY(key(QStringLiteral("ctrl+shift+s")));
        QVERIFY2(o.snaps->program().waitForLog(savedLine(first)),
                 qPrintable(o.snaps->program().log()));
        // The message names only the last part of the folder's path.
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Saved to needed"))));
        QCOMPARE(magickFormat(first), QStringLiteral("PNG"));
        // PNG is lossless, so equality is exact. Both sides need the same pixel format first, as
        // ImageMagick's output may be loaded in another one.
        QCOMPARE(magickDecode(first).convertToFormat(QImage::Format_RGB32), picture_);

        // The name is taken: the next gets a number, the first stays as it was. The pointer
        // waits where the message will show.
        const QPoint onMessage(o.geometry.x() + 40, o.geometry.bottom() - 45);
        QVERIFY(pointerTo(onMessage.x(), onMessage.y()));
        // The log still holds the message of the first save, so waiting for its text would succeed
        // at once. Only a higher count proves that the second message is up and can be clicked.
        const int shownBefore =
            o.snaps->program().countLog(message(QStringLiteral("Saved to needed")));
        QVERIFY(key(QStringLiteral("ctrl+shift+s")));
        // Numbering starts at 2 for the first clash, and the number goes before the suffix.
        const QString second = folder + QStringLiteral("/shot %1-2.png").arg(year);
        QVERIFY(o.snaps->program().waitForLog(savedLine(second)));
        QVERIFY(waitUntil([&] {
            return o.snaps->program().countLog(message(QStringLiteral("Saved to needed"))) >
                   shownBefore;
        }));
        // A click on the message, while it shows, opens the folder.
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(
            o.snaps->program().waitForLog(QStringLiteral("opening the folder '%1'").arg(folder)));
        QCOMPARE(magickDecode(second).convertToFormat(QImage::Format_RGB32), picture_);
        // The list is sorted by name, and "-" comes before ".", so the numbered file is first.
        // Hidden files are included so that a temporary file left behind would show.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("shot %1-2.png").arg(year),
                              QStringLiteral("shot %1.png").arg(year)}));
    }

    void theDefaultFolderAndName()
    {
        OpenedSnap o = openSnap(picturePath_, {700, 600});
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+shift+s")));
        // Only the start of the line can be awaited, because the default name holds the time of
        // the save down to the second.
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("quick saved '")));
        static const QRegularExpression line(
            QStringLiteral("quick saved 'file://(.*/Pictures/Floatcap/Floatcap "
                           "\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.png)'"));
        const QRegularExpressionMatch match = line.match(o.snaps->program().log());
        QVERIFY2(match.hasMatch(), qPrintable(o.snaps->program().log()));
        QVERIFY(match.captured(1).startsWith(QDir::homePath()));
        QCOMPARE(magickDecode(match.captured(1)).convertToFormat(QImage::Format_RGB32), picture_);
    }

    void neverWritesThroughALinkAtTheName()
    {
        const QString folder = dir_.filePath(QStringLiteral("planted"));
        QVERIFY(QDir().mkpath(folder));
        const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere.txt"));
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("keep me");
        target.close();
        // The link points at an existing file: a save that followed it would replace "keep me"
        // with a PNG.
        QVERIFY(QFile::link(elsewhere, folder + QStringLiteral("/here.png")));
        writeFloatcapSettings({{"quick_save_folder", folder}, {"quick_save_name", "here"}});
        OpenedSnap o = openSnap(picturePath_, {700, 600});
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+shift+s")));
        // A link counts as a name taken, so the save moves on to the next number.
        QVERIFY(o.snaps->program().waitForLog(savedLine(folder + QStringLiteral("/here-2.png"))));
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("keep me"));
        // The link itself must survive too; a save that put its file in the link's place would
        // leave the target intact and still fail here.
        QVERIFY(QFileInfo(folder + QStringLiteral("/here.png")).isSymLink());
    }

    void refusesWithNothingLost_data()
    {
        QTest::addColumn<QString>("folder"); // in the test's folder; "" for its own
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("prepare"); // "file", "immutable", "full" or ""
        QTest::addColumn<QString>("shown");
        const QString noName =
            QStringLiteral("The file name pattern in Preferences makes no file name");
        const QString noFolder = QStringLiteral("The quick save folder cannot be written");
        QTest::newRow("a pattern with a slash") << "slash"
                                                << "a/b %Y"
                                                << "" << noName;
        // Joined to the folder as it stands, this pattern would put a file named after the year
        // beside the folder; the last check of the test looks for it there.
        QTest::newRow("a pattern climbing out") << "climb"
                                                << "../%Y"
                                                << "" << noName;
        QTest::newRow("a pattern of dots") << "dots"
                                           << ".."
                                           << "" << noName;
        QTest::newRow("an empty name") << "empty"
                                       << "   "
                                       << "" << noName;
        // Here the folder's own path is taken by a regular file, so it can be neither created nor
        // written into.
        QTest::newRow("a folder that is a file") << "plain-file"
                                                 << ""
                                                 << "file" << noFolder;
        QTest::newRow("a folder that cannot be written") << "immutable"
                                                         << ""
                                                         << "immutable" << noFolder;
        QTest::newRow("a full disk")
            << "full"
            << ""
            << "full" << QStringLiteral("No room left on the disk: not saved");
    }
    void refusesWithNothingLost()
    {
        QFETCH(QString, folder);
        QFETCH(QString, pattern);
        QFETCH(QString, prepare);
        QFETCH(QString, shown);
        const QString path = dir_.filePath(folder);
        if (prepare == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("a file");
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        // Tests run as root, for whom permissions are no obstacle; an immutable folder and a
        // full file system are.
        const auto undo = qScopeGuard([&] {
            // The guard is set up before the folder is changed, so it also runs when a check fails
            // or the row is skipped. Otherwise an immutable or mounted folder would stay behind
            // and the temporary directory could not be removed.
            if (prepare == QLatin1String("immutable"))
                run(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
            if (prepare == QLatin1String("full"))
                run(QStringLiteral("umount"), {path});
        });
        // The folder has to exist before it is made immutable. QSKIP leaves out this data row
        // only.
        if (prepare == QLatin1String("immutable") &&
            run(QStringLiteral("chattr"), {QStringLiteral("+i"), path}).exitCode != 0)
            QSKIP("chattr +i does not work on this file system");
        // Mounted over the folder just made, with 65536 bytes of room: the PNG of the noise
        // picture cannot fit, so the save runs out of space while writing.
        if (prepare == QLatin1String("full") &&
            run(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=64k"), QStringLiteral("tmpfs"), path})
                    .exitCode != 0)
            QSKIP("no tmpfs can be mounted here");
        writeFloatcapSettings({{"quick_save_folder", path}, {"quick_save_name", pattern}});
        // Listed after the mount, so for the full disk it is the new file system's content that is
        // compared. For the path that is a file both lists are empty.
        const QStringList before =
            QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        OpenedSnap o = openSnap(picturePath_, {700, 600});
        QVERIFY(o.ready());
        // Must stay in scope until the clipboard is read below: under X11 the owner of a selection
        // has to be there to hand out its content.
        const ClipboardText held = setClipboardText(QStringLiteral("what the user copied"));
        QVERIFY(key(QStringLiteral("ctrl+shift+s")));
        QVERIFY2(o.snaps->program().waitForLog(message(shown)),
                 qPrintable(o.snaps->program().log()));
        // Looked at only after the refusal has been logged, when the outcome of the key press is
        // known.
        QVERIFY(!o.snaps->program().log().contains(QStringLiteral("quick saved")));
        // Nothing half written is left, the clipboard and the snap are as they were.
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
        QCOMPARE(clipboardData(QStringLiteral("UTF8_STRING")), QByteArray("what the user copied"));
        // The refusal must leave the snap open, at the same place and size.
        QVERIFY(isMapped(o.id));
        QCOMPARE(windowGeometry(o.id), o.geometry);
        // The temporary directory is the parent of every case's folder, so files that escaped from
        // one would turn up here.
        QVERIFY(QDir(dir_.path()).entryList({QStringLiteral("b *")}).isEmpty());
        QVERIFY(!QFileInfo::exists(
            dir_.filePath(QStringLiteral("%1.png").arg(QDate::currentDate().year()))));
    }
};

QTEST_MAIN(TestQuickSave)
#include "test_quicksave.moc"
