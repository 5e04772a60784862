// SPDX-License-Identifier: GPL-3.0-or-later
#include <settings/settings.h>
#include <settings/userdefaults.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

using Settings::Key;

// Tests either write the file's raw bytes or go through Settings, then read back with a new store.
// The store's file lies under XDG_CONFIG_HOME and is deleted before every test and data row, so
// that variable must name a scratch folder when this runs.
class TestSettings : public QObject
{
    Q_OBJECT
private:
    static QString file() { return Settings::store().fileName(); }
    // Goes round QSettings so that a test decides the exact bytes, malformed ones included. The
    // file is closed on return, before the caller reads it.
    static void writeFile(const QByteArray &content)
    {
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

    void firstLaunchWritesTheSixteenDefaults()
    {
        initUserDefaults();
        QSettings store = Settings::store();
        // Counts what the file really holds, so a key written without being registered would show
        // up as a seventeenth.
        QCOMPARE(store.allKeys().size(), 16);
        for (const Settings::KeyInfo &row : Settings::kKeys)
            if (row.registered)
                QCOMPARE(Settings::intValue(row.key), row.defaultValue);
        QVERIFY(!store.contains("capture_path"));
        // Spelt out because the loop above takes its expected values from the table itself and
        // would not notice a wrong number there.
        QCOMPARE(Settings::intValue(Key::TransValue), 100);
        QCOMPARE(Settings::intValue(Key::IsSilent), 1);
    }

    void presentKeysOfAnyTypeAreLeftAlone()
    {
        // The third key is present with an empty value, which must count as present and not be
        // filled in.
        writeFile("[General]\nis_menubar=0\ntrans_value=hello\nis_escape=\n");
        initUserDefaults();
        QSettings store = Settings::store();
        // Compared as text, since a read as a number would turn "hello" into 0 and hide whether it
        // was kept.
        QCOMPARE(store.value("is_menubar").toString(), QString("0"));
        QCOMPARE(store.value("trans_value").toString(), QString("hello"));
        QCOMPARE(store.value("is_escape").toString(), QString());
        // Absent from the file above, so it shows that the call did fill the gaps.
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
        // 4294967297 is 2^32 + 1; its low 32 bits are 1.
        QTest::newRow("64-bit narrows to 32") << QByteArray("4294967297") << 1;
        // QSettings reads an unquoted comma as a list of strings, which has no value as a number.
        QTest::newRow("list") << QByteArray("1, 2") << 0;
    }
    void wholeNumberRead()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, expected);
        writeFile("[General]\ndelay_value=" + stored + "\n");
        QCOMPARE(Settings::intValue(Key::DelayValue), expected);
    }

    // Neither a file nor initUserDefaults() comes before this, so the 0 stands for a missing key
    // and not for a stored default.
    void absentKeyReadsZero() { QCOMPARE(Settings::intValue(Key::WaylandNative), 0); }

    void garbageFileStillReads()
    {
        // The size is given because the first byte is zero and would otherwise end the array at
        // once.
        writeFile(QByteArray("\x00\x01\xff[[[=\n==\n\xfe", 12));
        initUserDefaults();
        QCOMPARE(Settings::intValue(Key::IsMenubar), 1);
    }

    void textRead_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QByteArray("Ctrl+Alt+P") << QString("Ctrl+Alt+P");
        QTest::newRow("quoted") << QByteArray("\"Ctrl+K, Ctrl+P\"") << QString("Ctrl+K, Ctrl+P");
        // QSettings splits this into "Ctrl+K" and "Ctrl+P"; text() has to join them again with a
        // comma and a space, so that it reads the same as the quoted row.
        QTest::newRow("unquoted comma")
            << QByteArray("Ctrl+K, Ctrl+P") << QString("Ctrl+K, Ctrl+P");
        QTest::newRow("empty") << QByteArray("") << QString();
    }
    void textRead()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        writeFile("[General]\ncapture_shortcut=" + stored + "\n");
        QCOMPARE(Settings::text(Key::CaptureShortcut), expected);
    }

    void capturePathIsWritten()
    {
        QVERIFY(Settings::capturePath().isEmpty());
        Settings::setCapturePath("/tmp/x y/20240315142207.png");
        // The write need not be finished when setCapturePath() returns, so wait before opening the
        // file.
        Settings::waitForCapturePath();
        QFile f(file());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("20240315142207.png"));
        QCOMPARE(Settings::capturePath(), QString("/tmp/x y/20240315142207.png"));
    }

    // capture_path is written beside the store's own QSettings, never through them: every other
    // key stays, and the store reads the path back as given.
    void capturePathJoinsTheOtherKeys_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("path");
        QTest::newRow("no file") << QByteArray() << QStringLiteral("/tmp/a.png");
        QTest::newRow("replaces the old path")
            << QByteArray("[General]\ncapture_path=/tmp/old.png\nis_menubar=0\n")
            << QStringLiteral("/tmp/new.png");
        // Quotes, comma, equals sign and semicolon can all have a meaning in this file format, and
        // the key has to land in [General] although another group ends the file.
        QTest::newRow("after other keys")
            << QByteArray("[General]\nis_menubar=0\n\n[group]\nkey=1\n")
            << QStringLiteral("/home/u/Bilder/Über, \"quoted\" = 1;.png");
        // There is no [General] section yet for the key to go into.
        QTest::newRow("groups only")
            << QByteArray("[group]\nkey=1\n") << QStringLiteral("/tmp/x y/20240315142207.png");
    }
    void capturePathJoinsTheOtherKeys()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, path);
        // An empty `before` stands for no file at all, not for an empty one.
        if (!before.isEmpty())
            writeFile(before);
        const QStringList keys = Settings::store().allKeys();
        // Read once here first, as the running program has, to be told of the change.
        QVERIFY(Settings::capturePath() != path);
        Settings::setCapturePath(path);
        Settings::waitForCapturePath();
        QCOMPARE(Settings::capturePath(), path);
        QSettings store = Settings::store();
        for (const QString &key : keys)
            if (key != QLatin1String("capture_path"))
                QVERIFY2(store.contains(key), qPrintable(key));
        // With the loop above, this rules out stray keys too. In "after other keys" two keys
        // become three; in "replaces the old path" two stay two.
        QCOMPARE(store.allKeys().size(), keys.size() + (keys.contains("capture_path") ? 0 : 1));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
