/*
 * Runs the settings code against its real file and needs no display. The file is removed before
 * each slot, which then writes content of its own, has the defaults filled in or starts from
 * nothing, and reads the result back. The slots check that missing keys are filled without
 * touching present ones, that odd values still read as whole numbers, and that the capture path
 * reaches the disk at once.
 */
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <app/settings.h>

class TestSettings : public QObject
{
    Q_OBJECT
private:
    static QString file() { return Settings::store().fileName(); }
    static void writeFile(const QByteArray &content)
    {
        // init removes the file but not its folder, which may not exist on the first run.
        QDir().mkpath(QFileInfo(file()).path());
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private Q_SLOTS:
    void init() { QFile::remove(file()); }

    void storeLivesInTheXdgConfigFolder()
    {
        QCOMPARE(file(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/floatcap/floatcap.conf");
    }

    void firstLaunchWritesTheFifteenDefaults()
    {
        initUserDefaults();
        QSettings store = Settings::store();
        QCOMPARE(store.allKeys().size(), 15);
        for (const SettingDefault &d : kSettingDefaults)
            QCOMPARE(Settings::intValue(QString::fromLatin1(d.key)), d.value);
        QVERIFY(!store.contains("capture_path"));
        QCOMPARE(Settings::intValue("trans_value"), 100);
        QCOMPARE(Settings::intValue("is_silent"), 1);
    }

    void presentKeysOfAnyTypeAreLeftAlone()
    {
        writeFile("[General]\nis_menubar=0\ntrans_value=hello\nis_escape=\n");
        initUserDefaults();
        QSettings store = Settings::store();
        // Compared as text, so hello is seen to survive although it is no number; is_silent,
        // absent from the file, is filled in.
        QCOMPARE(store.value("is_menubar").toString(), QString("0"));
        QCOMPARE(store.value("trans_value").toString(), QString("hello"));
        QCOMPARE(store.value("is_escape").toString(), QString());
        QCOMPARE(store.value("is_silent").toInt(), 1);
    }

    void wholeNumberRead_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << QByteArray("42") << 42;
        QTest::newRow("negative") << QByteArray("-5") << -5;
        QTest::newRow("text") << QByteArray("abc") << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("fraction truncates") << QByteArray("3.7") << 3;
        // 4294967297 is 2^32 + 1, and its low 32 bits are 1.
        QTest::newRow("64-bit narrows to 32") << QByteArray("4294967297") << 1;
        // QSettings splits an unquoted value at commas, and the list of two has no whole number to
        // give.
        QTest::newRow("list") << QByteArray("1, 2") << 0;
    }
    void wholeNumberRead()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        writeFile("[General]\nvalue=" + stored + "\n");
        QCOMPARE(Settings::intValue("value"), expected);
    }

    void absentKeyReadsZero() { QCOMPARE(Settings::intValue("no_such_key"), 0); }

    void garbageFileStillReads()
    {
        // The length is given because the first byte is zero: taken as a C string, the content
        // would be empty.
        writeFile(QByteArray("\x00\x01\xff[[[=\n==\n\xfe", 12));
        initUserDefaults();
        QCOMPARE(Settings::intValue("is_menubar"), 1);
    }

    void capturePathIsFlushedAtOnce()
    {
        QVERIFY(Settings::capturePath().isEmpty());
        Settings::setCapturePath("/tmp/x y/20240315142207.png");
        QFile f(file());
        // Read past QSettings, which would also give back a value not yet written to disk.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("20240315142207.png"));
        QCOMPARE(Settings::capturePath(), QString("/tmp/x y/20240315142207.png"));
    }

    void processWideValuesStartAsDefined()
    {
        QCOMPARE(QString(image_format_exts[2]), QString("tiff"));
        QCOMPARE(snap_alpha, 1.0f);
        QCOMPARE(zoom_ratio, 0.1);
        QCOMPARE(hover_alpha_rate, 0.9);
        QCOMPARE(press_alpha_rate, 0.4);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
