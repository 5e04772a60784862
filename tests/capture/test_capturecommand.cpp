// SPDX-License-Identifier: GPL-3.0-or-later
#include <capture/capturecommand.h>
#include <platform/privatetempdir.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Checks how capture settings become the argument list of the capture tool, how that tool's output
// is read back, how capture files are named, and which folders are accepted as the private one.
// The first three work on tables: a slot ending in _data fills rows, and Qt Test runs the slot of
// the same name once per row, which fetches its columns by name. This declaration lets
// CaptureSettings travel through such a table, whose cells are QVariants. The folder tests use
// real directories and read the modes back with stat.
Q_DECLARE_METATYPE(CaptureSettings)

class TestCaptureCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void arguments_data()
    {
        QTest::addColumn<CaptureSettings>("settings");
        QTest::addColumn<QStringList>("expected");
        const QString p = QStringLiteral("/tmp/floatcap-0/20240315142207.png");
        CaptureSettings defaults;
        QTest::newRow("defaults") << defaults << QStringList{"-t", "png", "-i", p};
        CaptureSettings loud = defaults;
        // Works the other way round from most options: turning the setting off is what adds a
        // flag, here -x. is_dpi does the same with -r, so the defaults pass neither.
        loud.is_silent = 0;
        QTest::newRow("is_silent 0") << loud << QStringList{"-x", "-t", "png", "-i", p};
        CaptureSettings noDpi = loud;
        noDpi.is_dpi = 0;
        QTest::newRow("is_silent 0, is_dpi 0")
            << noDpi << QStringList{"-r", "-x", "-t", "png", "-i", p};
        CaptureSettings delay = defaults;
        delay.is_delay = 1;
        delay.delay_value = 3;
        QTest::newRow("delay 3") << delay << QStringList{"-T", "3", "-t", "png", "-i", p};
        // Only is_delay decides whether -T is passed. A value of 0 must not be mistaken for "no
        // delay set", so the list still holds "-T", "0".
        CaptureSettings delayZero = delay;
        delayZero.delay_value = 0;
        QTest::newRow("delay 0 still passes -T 0")
            << delayZero << QStringList{"-T", "0", "-t", "png", "-i", p};
        CaptureSettings screen = defaults;
        screen.is_screen_mode = 1;
        QTest::newRow("screen mode") << screen << QStringList{"-S", "-t", "png", "-i", p};
        CaptureSettings all;
        all.is_silent = 0;
        all.is_dpi = 0;
        all.is_delay = 1;
        all.delay_value = 3;
        all.is_image_shadow = 1;
        all.is_screen_mode = 1;
        // The lists are compared element by element, so this row also fixes the order: mode,
        // shadow, delay, -r, -x, type, and the path last. It is the only row that covers -o.
        QTest::newRow("all on") << all << QStringList{"-S", "-o", "-T",  "3",  "-r",
                                                      "-x", "-t", "png", "-i", p};
        // The settings are ints, and for is_silent any value but 0 should count as on; a
        // comparison with 1 would wrongly add -x here.
        CaptureSettings silentTwo = defaults;
        silentTwo.is_silent = 2;
        QTest::newRow("is_silent 2 is still on") << silentTwo << QStringList{"-t", "png", "-i", p};
        // The path keeps its .png ending in this row and the next, which shows that -t follows
        // image_format alone and that the path is passed on untouched.
        CaptureSettings jpeg = defaults;
        jpeg.image_format = 1;
        QTest::newRow("format 1") << jpeg << QStringList{"-t", "jpeg", "-i", p};
        CaptureSettings tiff = defaults;
        tiff.image_format = 2;
        QTest::newRow("format 2") << tiff << QStringList{"-t", "tiff", "-i", p};
        CaptureSettings outOfRange = defaults;
        outOfRange.image_format = 7;
        QTest::newRow("format 7 captures as png")
            << outOfRange << QStringList{"-t", "png", "-i", p};
        // Copied from delay, so is_delay is already 1. The number goes out unclamped, as "-2".
        CaptureSettings negativeDelay = delay;
        negativeDelay.delay_value = -2;
        QTest::newRow("negative delay written as is")
            << negativeDelay << QStringList{"-T", "-2", "-t", "png", "-i", p};
    }
    void arguments()
    {
        QFETCH(CaptureSettings, settings);
        QFETCH(QStringList, expected);
        QCOMPARE(captureArguments(settings, QStringLiteral("/tmp/floatcap-0/20240315142207.png")),
                 expected);
    }

    // The same area again: the rectangle instead of the overlay, with the same options.
    void argumentsForARegion()
    {
        // With a rectangle, "-R" and its value take the place of "-i", and the path stays last.
        // The value is x, y, width and height: QRect(10, 20, 300, 200) gives "10,20,300,200", not
        // the right and bottom edges 309 and 219.
        CaptureSettings delayed;
        delayed.is_delay = 1;
        delayed.delay_value = 2;
        const QString p = QStringLiteral("/tmp/floatcap-0/20240315142207.png");
        QCOMPARE(captureArguments(delayed, p, QRect(10, 20, 300, 200)),
                 (QStringList{"-T", "2", "-t", "png", "-R", "10,20,300,200", p}));
    }

    // What floatcap-grab says of where the picture lay; anything else is no placement.
    void placement_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("placement");
        // The pointer lies on the last pixel inside the region: 10 + 200 - 1 = 209 and 20 + 150 -
        // 1 = 169.
        QTest::newRow("region and pointer") << "region 10 20 200 150\npointer 209 169\n"
                                            << "region 10,20 200x150 pointer 209,169";
        // A negative x is a valid place, as on a monitor to the left of the origin, and the
        // pointer line may be absent.
        QTest::newRow("region only") << "region -1920 0 1920 1080\n"
                                     << "region -1920,0 1920x1080";
        QTest::newRow("nothing said") << ""
                                      << "";
        QTest::newRow("an empty region") << "region 10 20 0 150\n"
                                         << "";
        // The pointer line has one number where two are needed, so neither part may be set.
        QTest::newRow("not numbers") << "region a b c d\npointer 1\n"
                                     << "";
    }
    void placement()
    {
        QFETCH(QString, output);
        QFETCH(QString, placement);
        const PicturePlacement parsed = parseCapturePlacement(output);
        // Region and pointer are optional separately. Each one present adds its text, so a single
        // string comparison also catches a part that should have been absent.
        QStringList said;
        if (parsed.region)
            said << QStringLiteral("region %1,%2 %3x%4")
                        .arg(parsed.region->x())
                        .arg(parsed.region->y())
                        .arg(parsed.region->width())
                        .arg(parsed.region->height());
        if (parsed.pointer)
            said << QStringLiteral("pointer %1,%2")
                        .arg(parsed.pointer->x())
                        .arg(parsed.pointer->y());
        QCOMPARE(said.join(QLatin1Char(' ')), placement);
    }

    void extensions_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("ext");
        QTest::newRow("0") << 0 << "png";
        QTest::newRow("1") << 1 << "jpeg";
        QTest::newRow("2") << 2 << "tiff";
        QTest::newRow("3") << 3 << "gif";
        // Valid formats run from 0 to 3; a number on either side falls back to png, as format 7
        // does in the arguments.
        QTest::newRow("4 is out of range") << 4 << "png";
        QTest::newRow("-1 is out of range") << -1 << "png";
    }
    void extensions()
    {
        QFETCH(int, format);
        QFETCH(QString, ext);
        QCOMPARE(captureExtension(format), ext);
    }

    void names_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("name");
        QTest::newRow("afternoon")
            << QDateTime(QDate(2024, 3, 15), QTime(14, 22, 7)) << "20240315142207.png";
        // This day is a Monday in ISO week 1 of 2025, so a name built from the week-based year
        // would begin with 2025.
        QTest::newRow("30 December keeps its calendar year")
            << QDateTime(QDate(2024, 12, 30), QTime(9, 0, 0)) << "20241230090000.png";
        // The opposite case: this Friday still belongs to ISO week 53 of 2026. The time also
        // checks the leading zeros, 00:00:01 giving 000001.
        QTest::newRow("1 January 2027")
            << QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1)) << "20270101000001.png";
    }
    void names()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The folder is new and empty, so no suffix is added. It is passed with its trailing
        // slash.
        QCOMPARE(captureName(time, "png", dir.path() + '/'), name);
    }

    void secondCaptureInOneSecondGetsTheNextFreeName()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + '/';
        const QDateTime t(QDate(2024, 3, 15), QTime(14, 22, 7));
        // The temporary QFile closes at the end of the statement and leaves an empty file behind;
        // its existence is enough to take the name. Numbering then starts at -2.
        QFile(folder + "20240315142207.png").open(QIODevice::WriteOnly);
        QCOMPARE(captureName(t, "png", folder), QString("20240315142207-2.png"));
        QFile(folder + "20240315142207-2.png").open(QIODevice::WriteOnly);
        QCOMPARE(captureName(t, "png", folder), QString("20240315142207-3.png"));
        // Only the whole name counts as taken, extension included, so two png files of that second
        // leave the gif without a suffix.
        QCOMPARE(captureName(t, "gif", folder), QString("20240315142207.gif"));
    }

    void privateFolderIsCreatedWithMode0700()
    {
        const std::optional<QString> dir = privateTempDirectory();
        QVERIFY(dir);
        // Callers can append a file name directly only if the slash is there.
        QVERIFY(dir->endsWith('/'));
        QVERIFY(dir->contains(QStringLiteral("floatcap-%1").arg(getuid())));
        struct stat info
        {};
        QCOMPARE(stat(QFile::encodeName(*dir).constData(), &info), 0);
        // st_mode also holds the file type, so the mask keeps just the permission bits.
        QCOMPARE(int(info.st_mode & 0777), 0700);
    }

    // TMPDIR naming a folder that is not there puts the folder under /tmp, not at the root.
    void privateFolderWithoutTmpdirIsUnderTmp()
    {
        const QByteArray saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", saved + "/gone");
        const std::optional<QString> dir = privateTempDirectory();
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the later tests with the changed TMPDIR.
        qputenv("TMPDIR", saved);
        QCOMPARE(dir.value_or(QString()), QStringLiteral("/tmp/floatcap-%1/").arg(getuid()));
    }

    void privateFolderRefusesSymlinksAndFiles()
    {
        QTemporaryDir dir;
        const QString link = dir.path() + "/link";
        // The link leads to a perfectly good folder, so a refusal can only be about the link
        // itself.
        QVERIFY(QFile::link(dir.path(), link));
        QString error;
        QVERIFY(!privateDirectoryAt(link, &error));
        QVERIFY(error.contains("symbolic link"));
        const QString file = dir.path() + "/file";
        QFile(file).open(QIODevice::WriteOnly);
        QVERIFY(!privateDirectoryAt(file, &error));
        QVERIFY(error.contains("not a folder"));
    }

    void privateFolderNarrowsWideModes()
    {
        QTemporaryDir dir;
        const QString wide = dir.path() + "/wide";
        QVERIFY(QDir().mkdir(wide));
        // The mode is set by chmod because the umask narrows what mkdir creates but does not
        // affect chmod. The folder must be accepted and go from 0777 to 0700.
        chmod(QFile::encodeName(wide).constData(), 0777);
        QVERIFY(privateDirectoryAt(wide));
        struct stat info
        {};
        stat(QFile::encodeName(wide).constData(), &info);
        QCOMPARE(int(info.st_mode & 0777), 0700);
    }
};

QTEST_GUILESS_MAIN(TestCaptureCommand)
#include "test_capturecommand.moc"
