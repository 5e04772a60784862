// SPDX-License-Identifier: GPL-3.0-or-later
#include <login/loginitem.h>
#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using testsupport::run;
using testsupport::waitUntil;

using Folder = QMap<QString, QByteArray>;

// Writes desktop entries into a user and a system autostart folder, lets LoginItems enable,
// disable or query them, and compares the folders' contents before and after. Before each test
// init() empties the user folder, makes a fresh root with programs to point at, and puts one of
// them on PATH. In the entries' text an @ stands for that root, whose name changes each time, and
// withRoot() fills it in. Most tests pass both folders and the application explicitly through
// items(); two near the end use the default LoginItems, which takes them from the environment.
class TestLoginItems : public QObject
{
    Q_OBJECT
private:
    // Replaced in init(), which also deletes the previous test's folder with its programs and
    // system entries.
    std::unique_ptr<QTemporaryDir> root_;
    // The PATH from before the tests. init() puts its folder in front of this copy, so PATH does
    // not grow from test to test.
    QByteArray path_ = qgetenv("PATH");

    QString at(const QString &relative) const { return root_->filePath(relative); }
    // Lies under XDG_CONFIG_HOME and not under root_, so init() has to empty it separately. It is
    // deleted with all its contents, so the tests need a config home of their own.
    static QString userDir() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart"; }
    QString systemDir() const { return at("xdg/autostart"); }
    // Makes a new object on each call; the folders are read from the environment and root_ at that
    // moment.
    LoginItems items(const QString &application) const
    {
        return LoginItems(userDir(), {systemDir()}, application);
    }
    // The application of most tests: a folder with the program inside, like an unpacked
    // release, whose bin/ is on PATH. Beside it a sibling with a longer name.
    QString application() const { return at("Floatcap"); }

    // An executable that leaves a mark when something starts it.
    QString makeProgram(const QString &relative) const
    {
        const QString path = at(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // An empty path tells the caller that the program could not be written.
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The mark's path is in single quotes for the shell, so it may hold spaces. The mark lies
        // in the root whatever folder the program is in.
        file.write("#!/bin/sh\necho started > '" + at("started").toUtf8() + "'\n");
        // Without the execute bit the file would be no program, neither for gio nor for a search
        // on PATH.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    // A failed QVERIFY in here marks the test as failed but returns from this helper alone; the
    // test function itself goes on.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Replaces each @ in the text, so an entry cannot use that sign for anything else.
    QByteArray withRoot(QByteArray text) const { return text.replace('@', root_->path().toUtf8()); }
    // A missing file and an empty one both give empty bytes; tests that must tell them apart ask
    // QFile::exists().
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Maps file names to bytes, hidden files included, so a temporary file left behind shows up in
    // a comparison. Subfolders are left out, and a missing folder gives an empty map.
    static Folder contents(const QString &dir)
    {
        Folder folder;
        for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
            folder.insert(name, readFile(dir + '/' + name));
        return folder;
    }
    // A validator that could not run counts as a failure, and its output goes to the test log.
    static bool validates(const QString &path)
    {
        const testsupport::Result result = run("desktop-file-validate", {path});
        if (result.exitCode != 0)
            qWarning("desktop-file-validate: %s%s", result.out.constData(), result.err.constData());
        return result.finished && result.exitCode == 0;
    }
    // GLib as the second reader of the entry: it must start our program.
    bool glibStarts(const QString &path) const
    {
        // The mark of an earlier start has to go, or it would pass for this one.
        QFile::remove(at("started"));
        const testsupport::Result result = run("gio", {"launch", path});
        if (result.exitCode != 0)
            qWarning("gio launch: %s", result.err.constData());
        // The launched program runs on its own, so its mark may appear after gio has returned and
        // is waited for.
        return result.exitCode == 0 && waitUntil([this] { return QFile::exists(at("started")); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here stops the whole run, so a missing tool is named once and not met as a
        // puzzling failure in single tests.
        QVERIFY2(run("desktop-file-validate", {"--help"}).finished,
                 "desktop-file-validate is needed");
        QVERIFY2(run("gio", {"help"}).finished, "gio is needed as a second reader of entries");
    }

    void init()
    {
        // enableRefusesCleanly() leaves a plain file under this name, which removeRecursively()
        // would not take away. The result is ignored, as usually no such file exists.
        QFile::remove(userDir());
        QVERIFY(QDir(userDir()).removeRecursively());
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        QVERIFY(!makeProgram("Floatcap/bin/floatcap").isEmpty());
        QVERIFY(!makeProgram("Floatcap-grab/bin/floatcap").isEmpty());
        QVERIFY(QDir().mkpath(at("links")));
        // A link from outside the application folder to the program inside, for the case where an
        // entry starts it by another path.
        QVERIFY(QFile::link(at("Floatcap/bin/floatcap"), at("links/fc")));
        qputenv("PATH", at("Floatcap/bin").toUtf8() + ':' + path_);
    }

    void enableWritesAnEntryThatStartsTheProgram_data()
    {
        // The folder names hold characters that have a meaning in an Exec line, so the written
        // entry has to quote or escape them.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("glibCanStart");
        QTest::newRow("plain path") << "bin" << true;
        QTest::newRow("spaces and quotes") << R"(my "snap" tools/it's here)" << true;
        QTest::newRow("backslash, dollar, backtick") << R"(a\b$c`d)" << true;
        QTest::newRow("non-ASCII") << "Bildschirmfotos ä" << true;
        // GLib looks the program up before it reads %% as %, so it cannot start these.
        QTest::newRow("percent") << "100% sure %u" << false;
    }
    void enableWritesAnEntryThatStartsTheProgram()
    {
        QFETCH(QString, folder);
        QFETCH(bool, glibCanStart);
        const QString program = makeProgram(folder + "/floatcap");
        // Here the application is the program file itself, not the folder around it.
        LoginItems login = items(program);
        QVERIFY(!login.isEnableLoginItem());

        QVERIFY(login.enableLoginItem());
        const QString entry = userDir() + "/floatcap.desktop";
        QVERIFY(validates(entry));
        QVERIFY(login.isEnableLoginItem());
        if (glibCanStart)
            QVERIFY(glibStarts(entry));

        // Enabling twice must leave one entry: the second call finds the first one's and adds no
        // floatcap-2.desktop.
        QVERIFY(login.enableLoginItem());
        QCOMPARE(contents(userDir()).keys(), QStringList{"floatcap.desktop"});
        QVERIFY(login.disableLoginItem());
        QVERIFY(!login.isEnableLoginItem());
        QVERIFY(contents(userDir()).isEmpty());
    }

    void disableWithoutAnEntryChangesNothing()
    {
        writeFile(userDir() + "/other.desktop",
                  "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/sh\n");
        // It starts our program but is hidden, so it does not count as enabled and disabling has
        // nothing to remove.
        writeFile(userDir() + "/floatcap.desktop",
                  withRoot("[Desktop Entry]\nName=Floatcap\nExec=@/Floatcap/bin/floatcap\n"
                           "Hidden=true\n"));
        // The path begins with the same letters as the application's, so comparing bare text
        // prefixes would take it for ours.
        writeFile(systemDir() + "/grab.desktop",
                  withRoot("[Desktop Entry]\nName=Grab\nExec=@/Floatcap-grab/bin/floatcap\n"));
        const Folder user = contents(userDir());
        const Folder system = contents(systemDir());
        LoginItems login = items(application());

        // Nothing to disable is a success, not an error.
        QVERIFY(login.disableLoginItem());
        QCOMPARE(contents(userDir()), user);
        QCOMPARE(contents(systemDir()), system);
        QVERIFY(!login.isEnableLoginItem());
    }

    void oneDisableRemovesOnlyTheFirstMatch()
    {
        const QByteArray ours = withRoot("[Desktop Entry]\nName=F\nExec=@/Floatcap/bin/floatcap\n");
        writeFile(userDir() + "/0-other.desktop", "[Desktop Entry]\nName=O\nExec=/bin/sh\n");
        // Written before a-first.desktop, so the order of the names and not of the writing decides
        // which goes first.
        writeFile(userDir() + "/b-second.desktop", ours);
        writeFile(userDir() + "/a-first.desktop", ours);
        LoginItems login = items(application());

        QVERIFY(login.disableLoginItem());
        QCOMPARE(contents(userDir()).keys(), (QStringList{"0-other.desktop", "b-second.desktop"}));
        // The second matching entry still starts the program, so the item stays enabled until
        // another call removes that one too.
        QVERIFY(login.isEnableLoginItem());
        QVERIFY(login.disableLoginItem());
        QCOMPARE(contents(userDir()).keys(), QStringList{"0-other.desktop"});
        QVERIFY(!login.isEnableLoginItem());
    }

    void entryCountsAsTheApplications_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("counts");
        // The entry may name the application's own path, a folder here, and not just a program in
        // it.
        QTest::newRow("the application itself") << QByteArray("Exec=@/Floatcap\n") << true;
        QTest::newRow("a program inside it")
            << QByteArray("Exec=@/Floatcap/bin/floatcap --autostart %U\n") << true;
        QTest::newRow("quoted, with arguments")
            << QByteArray("Exec=\"@/Floatcap/bin/floatcap\" -x\n") << true;
        QTest::newRow("single-quoted, as launchers allow")
            << QByteArray("Exec='@/Floatcap/bin/floatcap' -x\n") << true;
        // Found through PATH, where init() put Floatcap/bin in front.
        QTest::newRow("bare name on PATH") << QByteArray("Exec=floatcap\n") << true;
        // links/ lies outside the application, so this counts because the link is resolved.
        QTest::newRow("link to the program") << QByteArray("Exec=@/links/fc\n") << true;
        QTest::newRow("Hidden=false") << QByteArray("Exec=@/Floatcap\nHidden=false\n") << true;
        QTest::newRow("sibling with a longer name")
            << QByteArray("Exec=@/Floatcap-grab/bin/floatcap\n") << false;
        QTest::newRow("parent folder") << QByteArray("Exec=@\n") << false;
        QTest::newRow("Hidden=true") << QByteArray("Exec=@/Floatcap\nHidden=true\n") << false;
        // The path lies inside the application, but no such program exists, so the entry would
        // start nothing.
        QTest::newRow("program is gone") << QByteArray("Exec=@/Floatcap/bin/gone\n") << false;
        QTest::newRow("bare name not on PATH") << QByteArray("Exec=floatcap-gone\n") << false;
        // Taken from the root this path would lead to our program, but a relative path is not
        // resolved.
        QTest::newRow("relative path") << QByteArray("Exec=Floatcap/bin/floatcap\n") << false;
        QTest::newRow("unterminated quote")
            << QByteArray("Exec=\"@/Floatcap/bin/floatcap\n") << false;
        QTest::newRow("field code as program") << QByteArray("Exec=%U @/Floatcap\n") << false;
        // The program is env; what it would start in turn is not looked for among its arguments.
        QTest::newRow("started through env")
            << QByteArray("Exec=env A=1 @/Floatcap/bin/floatcap\n") << false;
    }
    void entryCountsAsTheApplications()
    {
        QFETCH(QByteArray, keys);
        QFETCH(bool, counts);
        const QString path = userDir() + "/item.desktop";
        writeFile(path, withRoot("[Desktop Entry]\nType=Application\nName=Item\n" + keys));
        LoginItems login = items(application());

        QCOMPARE(login.isEnableLoginItem(), counts);
        QVERIFY(login.disableLoginItem());
        // Disabling deletes the file exactly when it counted as ours, and it reports success
        // either way.
        QCOMPARE(!QFile::exists(path), counts);
    }

    void malformedEntriesAreSkippedAndKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no group header") << QByteArray("Type=Application\nExec=@/Floatcap\n");
        QTest::newRow("key before the header")
            << QByteArray("Exec=@/Floatcap\n[Desktop Entry]\nName=F\n");
        QTest::newRow("another group first")
            << QByteArray("[Other]\nA=b\n[Desktop Entry]\nExec=@/Floatcap\n");
        // The length 4 is given because the bytes include a zero, at which a plain C string would
        // end.
        QTest::newRow("binary junk")
            << QByteArray("[Desktop Entry]\nExec=@/Floatcap\n") + QByteArray("\x7f\0\x01\xff", 4);
        // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. The Exec line after them is sound,
        // but the whole entry is passed over.
        QTest::newRow("not UTF-8")
            << QByteArray("[Desktop Entry]\nName=\xff\xfe\nExec=@/Floatcap\n");
        QTest::newRow("missing Exec") << QByteArray("[Desktop Entry]\nType=Application\nName=F\n");
        // The second Exec names our application. Neither the first nor the last value wins; the
        // entry is skipped.
        QTest::newRow("repeated key")
            << QByteArray("[Desktop Entry]\nExec=/bin/sh\nExec=@/Floatcap\n");
        QTest::newRow("line without a key")
            << QByteArray("[Desktop Entry]\nExec=@/Floatcap\njust words\n");
        QTest::newRow("empty file") << QByteArray();
    }
    void malformedEntriesAreSkippedAndKept()
    {
        QFETCH(QByteArray, content);
        const QString path = userDir() + "/floatcap.desktop";
        const QByteArray written = withRoot(content);
        writeFile(path, written);
        // The same content also takes the next name, in the system folder, so enabling has to
        // avoid floatcap.desktop and floatcap-2.desktop alike.
        writeFile(systemDir() + "/floatcap-2.desktop", written);
        LoginItems login = items(application());

        QVERIFY(!login.isEnableLoginItem());
        QVERIFY(login.disableLoginItem());
        QVERIFY(login.enableLoginItem());
        QVERIFY(login.isEnableLoginItem());
        QVERIFY(login.disableLoginItem());
        QVERIFY(!login.isEnableLoginItem());
        // The entry written by enabling is gone again, and the malformed one has neither been
        // overwritten nor deleted.
        QCOMPARE(contents(userDir()), Folder({{"floatcap.desktop", written}}));
        QCOMPARE(contents(systemDir()), Folder({{"floatcap-2.desktop", written}}));
    }

    void enableLeavesOtherProgramsNamesAlone_data()
    {
        QTest::addColumn<bool>("inSystemDir");
        QTest::addColumn<QByteArray>("content");
        const QByteArray other("[Desktop Entry]\nName=O\nExec=/bin/sh\n");
        const QByteArray copy("[Desktop Entry]\nName=F\nExec=@/Floatcap-grab/bin/floatcap\n");
        QTest::newRow("another program's user entry") << false << other;
        // A user entry of the same name would hide the system one, so a name taken there is
        // avoided as well.
        QTest::newRow("another program's system entry") << true << other;
        QTest::newRow("another copy's user entry") << false << copy;
    }
    void enableLeavesOtherProgramsNamesAlone()
    {
        QFETCH(bool, inSystemDir);
        QFETCH(QByteArray, content);
        const QString dir = inSystemDir ? systemDir() : userDir();
        writeFile(dir + "/floatcap.desktop", withRoot(content));
        const Folder before = contents(dir);
        LoginItems login = items(application());

        QVERIFY(login.enableLoginItem());
        // With floatcap.desktop taken, the next name is floatcap-2.desktop, and it goes into the
        // user folder even when the name is taken in the system folder.
        QVERIFY(QFile::exists(userDir() + "/floatcap-2.desktop"));
        QVERIFY(login.disableLoginItem());
        QCOMPARE(contents(dir), before);
        QVERIFY(!QFile::exists(userDir() + "/floatcap-2.desktop"));
    }

    void systemEntryIsHiddenByAUserEntry()
    {
        const QString system = systemDir() + "/floatcap.desktop";
        const QString user = userDir() + "/floatcap.desktop";
        writeFile(system, withRoot("[Desktop Entry]\nType=Application\nName=Floatcap\n"
                                   "Exec=floatcap --quiet\n"));
        // Read back before anything is called, to show at the end that the system file was never
        // written to.
        const QByteArray systemContent = readFile(system);
        LoginItems login = items(application());
        QVERIFY(login.isEnableLoginItem());

        // A system entry is not deleted. A user entry of the same name hides it, a copy with
        // Hidden=true that keeps the Exec line with its arguments.
        QVERIFY(login.disableLoginItem());
        QVERIFY(!login.isEnableLoginItem());
        QVERIFY(readFile(user).contains("\nHidden=true\n"));
        QVERIFY(readFile(user).contains("\nExec=floatcap --quiet\n"));
        QVERIFY(validates(user));

        QVERIFY(login.enableLoginItem());
        QVERIFY(login.isEnableLoginItem());
        // Enabling again takes the Hidden key out of the user entry.
        QVERIFY(!readFile(user).contains("Hidden"));
        // Removing the user entry now would bring the system one back.
        QVERIFY(login.disableLoginItem());
        QVERIFY(!login.isEnableLoginItem());
        QVERIFY(readFile(user).contains("\nHidden=true\n"));
        QCOMPARE(readFile(system), systemContent);
    }

    // Just the value 1 enables; the other rows, -1 and 2 among them, disable.
    void checkValueOneEnables_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("1 enables") << 1 << true;
        QTest::newRow("0 disables") << 0 << false;
        QTest::newRow("-1 disables") << -1 << false;
        QTest::newRow("2 disables") << 2 << false;
    }
    void checkValueOneEnables()
    {
        QFETCH(int, value);
        QFETCH(bool, enabled);
        LoginItems login = items(application());
        // Starts from the opposite state, so that a call which did nothing would fail the row.
        if (!enabled)
            QVERIFY(login.enableLoginItem());
        applyLoginCheck(login, value);
        QCOMPARE(login.isEnableLoginItem(), enabled);
    }

    void defaultsAreTheSessionsFolderAndProgram_data()
    {
        QTest::addColumn<QByteArray>("appImage");
        QTest::addColumn<bool>("startsAppImage");
        QTest::newRow("running executable") << QByteArray() << false;
        QTest::newRow("AppImage") << QByteArray("@/Floatcap-x86_64.AppImage") << true;
        // The variable names a file that does not exist, so the running executable is used
        // instead.
        QTest::newRow("stale AppImage variable") << QByteArray("@/gone.AppImage") << false;
        QTest::newRow("relative AppImage variable") << QByteArray("Floatcap.AppImage") << false;
    }
    void defaultsAreTheSessionsFolderAndProgram()
    {
        QFETCH(QByteArray, appImage);
        QFETCH(bool, startsAppImage);
        const QString image = QString::fromUtf8(withRoot(appImage));
        // Puts a program at exactly the path in `image`; in the other rows nothing is made, so
        // gone.AppImage stays missing.
        if (startsAppImage)
            QVERIFY(!makeProgram(QFileInfo(image).fileName()).isEmpty());
        // Must be set before applicationPath() is asked and before the default LoginItems is made.
        qputenv("APPIMAGE", image.toUtf8());
        const QString expected = startsAppImage ? image : QCoreApplication::applicationFilePath();
        QCOMPARE(LoginItems::applicationPath(), expected);

        LoginItems login;
        QVERIFY(login.enableLoginItem());
        const QByteArray entry = readFile(userDir() + "/floatcap.desktop");
        // Cleared as soon as the entry has been read, so the checks below can leave the test early
        // without handing the variable on to the next one.
        qunsetenv("APPIMAGE");
        // The path must stand in the Exec line unquoted, so the test's own path must hold no
        // character that needs quoting.
        QVERIFY2(entry.contains("\nExec=" + expected.toUtf8() + '\n'), entry.constData());
        QVERIFY(login.disableLoginItem());
        QVERIFY(contents(userDir()).isEmpty());
    }

    void defaultSystemFoldersComeFromXdgConfigDirs()
    {
        // The first folder of the list is written to, so it has to be absolute and writable.
        const QString dir = qEnvironmentVariable("XDG_CONFIG_DIRS").section(':', 0, 0);
        QVERIFY(QDir::isAbsolutePath(dir));
        const QString system = dir + "/autostart/floatcap.desktop";
        // Names the test program itself, which is the default application while APPIMAGE is not
        // set.
        writeFile(system, "[Desktop Entry]\nType=Application\nName=Floatcap\nExec=" +
                              QCoreApplication::applicationFilePath().toUtf8() + '\n');
        LoginItems login;
        // The results are stored first and checked after the system entry is removed. That file
        // lies outside root_, so a check that failed earlier would leave it for the next tests to
        // find.
        const bool found = login.isEnableLoginItem();
        const bool hidden = login.disableLoginItem() && !login.isEnableLoginItem();
        QFile::remove(system);
        QVERIFY(found);
        QVERIFY(hidden);
        QVERIFY(readFile(userDir() + "/floatcap.desktop").contains("\nHidden=true\n"));
    }

    void enableRefusesCleanly_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("folderIsAFile");
        // The program exists and can run; the equals sign in its path is what makes enabling
        // refuse.
        QTest::newRow("equals sign in the path") << "a=b/floatcap" << false;
        QTest::newRow("autostart folder is a file") << "bin/floatcap" << true;
    }
    void enableRefusesCleanly()
    {
        QFETCH(QString, program);
        QFETCH(bool, folderIsAFile);
        // A plain file now has the autostart folder's name, so no entry can be created in it.
        if (folderIsAFile)
            writeFile(userDir(), "not a folder");
        // Holds the plain file's text in that row and nothing in the other, where there is no such
        // file to read.
        const QByteArray before = readFile(userDir());
        LoginItems login = items(makeProgram(program));

        QVERIFY(!login.enableLoginItem());
        QVERIFY(!login.isEnableLoginItem());
        QCOMPARE(readFile(userDir()), before);
        // A refusal must leave nothing half written, not even a temporary file.
        QVERIFY(contents(userDir()).isEmpty());
    }
};

// A core application is enough here, and applicationFilePath() needs one to exist.
QTEST_GUILESS_MAIN(TestLoginItems)
#include "test_loginitems.moc"
