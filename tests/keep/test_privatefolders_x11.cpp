// SPDX-License-Identifier: GPL-3.0-or-later
// The real floatcap on an X desktop with links, files and other users' folders planted where
// its private folders go: each is refused, said once, and the user's own files it points to
// come out byte for byte as they went in.
#include <testsupport/desktop.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Puts an obstacle where one of the program's private folders or files goes, starts the real
// program on it, and checks what is logged, what the user is told and what is left on disk. Each
// table row carries a Plant value, which picks what is planted before the start and which extra
// checks run at the end. Planting must come first, since the program meets the obstacle while it
// runs. A second start then opens a picture, so the state has to be kept again with the obstacle
// still there. init() rebuilds the Documents folder and clears the three planting places before
// each row, and cleanup() clears those places again.
enum class Plant {
    PicturesLink,
    StateFileLink,
    StateFolderLink,
    OpenFolderWithLink,
    FileForFolder,
    ForeignFolder,
    CaptureFolderLink,
    RuntimeFolderLink,
};

QString stateFolder()
{
    // cleanPath() takes off a trailing slash. With one, lstat() would follow a planted link,
    // symlink() could not create it, and QFileInfo(state).path() would name the folder itself and
    // not its parent.
    return QDir::cleanPath(floatcapStateFolder());
}
QString captureFolder()
{
    // The user id is part of the name, so user 1000 gets floatcap-1000 in the temporary folder
    // that users share.
    return QDir::tempPath() + QStringLiteral("/floatcap-%1").arg(getuid());
}
QString runtimeFolder()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/floatcap");
}
// The user's own folder that the planted links name.
QString documents()
{
    return QDir::homePath() + QStringLiteral("/Documents");
}

// A file that cannot be opened yields a marker text and not empty bytes, so a missing file never
// compares equal to an empty one and the failure message shows why.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Truncates or creates the file, and a short write counts as failure. The parent folder must exist
// already.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// lstat() describes a link itself and not its target. A failure gives 0, which no check here
// expects.
mode_t modeOf(const QString &path)
{
    struct stat info
    {};
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky,
    // so a comparison with 0755 also fails if one of those three was added.
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Looks at the path itself like modeOf(); a path that cannot be read gives uid_t(-1), which
// differs from the owner expected below.
uid_t ownerOf(const QString &path)
{
    struct stat info
    {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

// Whatever is at `path` goes, a link as a link: never what it points to.
void unplant(const QString &path)
{
    const QFileInfo info(path);
    // The link test has to come before isDir(), which follows links: a link to Documents would
    // otherwise reach removeRecursively() and lose the files under test. It also catches a link
    // whose target is gone, for which isFile() and isDir() are both false.
    if (info.isSymLink() || info.isFile())
        QFile::remove(path);
    else if (info.isDir())
        QDir(path).removeRecursively();
}

// Takes the target first, as symlink() does. The call fails if something already stands at `at`,
// so that place must be cleared beforehand.
bool link(const QString &target, const QString &at)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
}

} // namespace

// Lets the enum travel through the test table as a column type. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Plant)

class TestPrivateFoldersX11 : public QObject
{
    Q_OBJECT
    QByteArray notes_ = "Call the dentist on Monday.\n";
    // Filled once by initTestCase() and then used both to write holiday.jpg before each row and to
    // compare it afterwards.
    QByteArray holiday_;
    QString picture_;

    void unplantAll()
    {
        unplant(stateFolder());
        unplant(captureFolder());
        unplant(runtimeFolder());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QImage photo = testPicture(320, 200);
        // The buffer writes straight into holiday_, so the encoded bytes stay there as the
        // reference copy.
        QBuffer buffer(&holiday_);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && photo.save(&buffer, "JPEG"));
        picture_ = QDir::tempPath() + QStringLiteral("/opened.png");
        QVERIFY(writePng(testPicture(90, 70), picture_));
    }

    void init()
    {
        // Leftovers of an interrupted run would make mkpath() or link() fail, so the places are
        // cleared before each row as well as after it.
        unplantAll();
        QDir(documents()).removeRecursively();
        QVERIFY(QDir().mkpath(documents()));
        // Set explicitly because mkpath() depends on the umask, while the test later expects
        // exactly 0755.
        QVERIFY(QFile::setPermissions(
            documents(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(writeAll(documents() + QStringLiteral("/notes.txt"), notes_));
        QVERIFY(writeAll(documents() + QStringLiteral("/holiday.jpg"), holiday_));
    }

    // Runs after a failed or skipped row too, so what one row planted does not reach the next.
    void cleanup() { unplantAll(); }

    void plantedLinksAndFoldersAreRefused_data()
    {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("told");

        // The `logged` text is waited for in the log; the `told` text must stand there exactly
        // once. An empty `told` skips that count.
        const QString notKept = QStringLiteral("notice: Snaps are not being kept");
        QTest::newRow("pictures/ is a link")
            << Plant::PicturesLink << "pictures: is a symbolic link" << notKept;
        // The one row without a notice: a linked state file is replaced by a real one, so keeping
        // goes on.
        QTest::newRow("state.jsonl is a link")
            << Plant::StateFileLink << "state: cannot read" << QString();
        QTest::newRow("the state folder is a link")
            << Plant::StateFolderLink << "floatcap: is a symbolic link" << notKept;
        QTest::newRow("a state folder open to all, a link planted in it")
            << Plant::OpenFolderWithLink << "pictures: is a symbolic link" << notKept;
        QTest::newRow("a file where the state folder goes")
            << Plant::FileForFolder << "floatcap: is not a folder" << notKept;
        QTest::newRow("another user's state folder")
            << Plant::ForeignFolder << "floatcap: belongs to another user" << notKept;
        QTest::newRow("the capture folder is a link")
            << Plant::CaptureFolderLink << "is a symbolic link"
            << "notice: The capture folder cannot be used";
        QTest::newRow("the runtime folder is a link")
            << Plant::RuntimeFolderLink << "the runtime folder is not used"
            << "notice: " + runtimeFolder() + " is not a private folder of yours";
    }
    // Plants, starts the program, waits for the refusal, opens a snap through a second process and
    // then compares the disk with what init() wrote.
    void plantedLinksAndFoldersAreRefused()
    {
        QFETCH(Plant, plant);
        QFETCH(QString, logged);
        QFETCH(QString, told);
        const QString state = stateFolder();
        // The header line alone is a state without snaps, so nothing is reopened and the snap
        // opened below is the first window.
        const QByteArray header = "{\"floatcap_state\":1}\n";
        switch (plant) {
        case Plant::PicturesLink:
            QVERIFY(QDir().mkpath(state));
            QVERIFY(writeAll(state + QStringLiteral("/state.jsonl"), header));
            QVERIFY(link(documents(), state + QStringLiteral("/pictures")));
            break;
        case Plant::StateFileLink:
            // The pictures folder is real here, which leaves the state file as the sole obstacle.
            QVERIFY(QDir().mkpath(state + QStringLiteral("/pictures")));
            QVERIFY(link(documents() + QStringLiteral("/notes.txt"),
                         state + QStringLiteral("/state.jsonl")));
            break;
        case Plant::StateFolderLink:
            // Makes just the parent, because the link itself must take the state folder's name.
            QVERIFY(QDir().mkpath(QFileInfo(state).path()));
            QVERIFY(link(documents(), state));
            break;
        case Plant::OpenFolderWithLink:
            QVERIFY(QDir().mkpath(state));
            // chmod() gives 0777 whatever the umask is; the check at the end expects the program
            // to have brought it down to 0700.
            QVERIFY(::chmod(QFile::encodeName(state).constData(), 0777) == 0);
            QVERIFY(writeAll(state + QStringLiteral("/state.jsonl"), header));
            QVERIFY(link(documents(), state + QStringLiteral("/pictures")));
            break;
        case Plant::FileForFolder:
            QVERIFY(QDir().mkpath(QFileInfo(state).path()));
            QVERIFY(writeAll(state, notes_));
            break;
        case Plant::ForeignFolder:
            // chown() to another user needs root, so without it the row is skipped and not failed.
            if (geteuid() != 0)
                QSKIP("only root can give a folder to another user");
            QVERIFY(QDir().mkpath(state));
            QVERIFY(writeAll(state + QStringLiteral("/state.jsonl"), header));
            QVERIFY(::chmod(QFile::encodeName(state).constData(), 0777) == 0);
            // The id has to differ from the user running the test. Owner, mode 0777 and state file
            // are all compared again at the end.
            QVERIFY(::chown(QFile::encodeName(state).constData(), 65534, 65534) == 0);
            break;
        case Plant::CaptureFolderLink:
            QVERIFY(link(documents(), captureFolder()));
            break;
        case Plant::RuntimeFolderLink:
            QVERIFY(link(documents(), runtimeFolder()));
            break;
        }

        Program app(builtProgram(QStringLiteral("floatcap")), {});
        QVERIFY2(app.waitForLog(QStringLiteral("started")), qPrintable(app.log()));
        // The capture folder comes into play with a capture, so one is requested by a second
        // process. That process exits with 0, and the refusal is awaited in the first one's log.
        if (plant == Plant::CaptureFolderLink) {
            Program capture(builtProgram(QStringLiteral("floatcap")),
                            {QStringLiteral("--capture")});
            QCOMPARE(capture.waitForExit(), 0);
        }
        QVERIFY2(app.waitForLog(logged), qPrintable(app.log()));
        // A snap opened later changes what is kept: the refusal holds and is not said again.
        const int refusals = app.countLog(QStringLiteral("cannot keep the state"));
        Program opener(builtProgram(QStringLiteral("floatcap")), {picture_});
        QCOMPARE(opener.waitForExit(), 0);
        QVERIFY(waitUntil([] { return snapWindows().size() == 1; }));
        // A state that was refused once is tried again when the new snap changes it, so the log
        // line must come again: with 1 line before, at least 2 are awaited. The notice to the user
        // is counted separately below.
        if (refusals > 0)
            QVERIFY2(waitUntil([&] {
                         return app.countLog(QStringLiteral("cannot keep the state")) > refusals;
                     }),
                     qPrintable(app.log()));
        else if (plant == Plant::StateFileLink)
            QVERIFY(waitUntil([&] {
                // isFile() follows links and would be true for the planted one as well, so
                // isSymLink() has to rule that out. The snap line shows that the new file is
                // really in use.
                return QFileInfo(state + QStringLiteral("/state.jsonl")).isFile() &&
                       !QFileInfo(state + QStringLiteral("/state.jsonl")).isSymLink() &&
                       readAll(state + QStringLiteral("/state.jsonl")).contains("{\"snap\":");
            }));
        else
            QVERIFY(floatcapAnswers());
        // Counted after the second change, so a notice repeated because of the new snap would make
        // it 2.
        if (!told.isEmpty())
            QCOMPARE(app.countLog(told), 1);
        QVERIFY(app.isRunning());

        // The user's files, byte for byte, in their folder as it was.
        QCOMPARE(
            QDir(documents()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList({QStringLiteral("holiday.jpg"), QStringLiteral("notes.txt")}));
        QCOMPARE(readAll(documents() + QStringLiteral("/notes.txt")), notes_);
        QCOMPARE(readAll(documents() + QStringLiteral("/holiday.jpg")), holiday_);
        // A chmod() that went through a planted link would show here as 0700.
        QCOMPARE(modeOf(documents()), mode_t(0755));
        switch (plant) {
        case Plant::OpenFolderWithLink:
            // A folder of the user's own is made private; the link in it stays a link.
            QCOMPARE(modeOf(state), mode_t(0700));
            QVERIFY(QFileInfo(state + QStringLiteral("/pictures")).isSymLink());
            break;
        case Plant::FileForFolder:
            QCOMPARE(readAll(state), notes_);
            break;
        case Plant::ForeignFolder:
            // Unlike the user's own open folder, this one keeps its mode: it is refused, not made
            // private.
            QCOMPARE(modeOf(state), mode_t(0777));
            QCOMPARE(ownerOf(state), uid_t(65534));
            QCOMPARE(readAll(state + QStringLiteral("/state.jsonl")), header);
            break;
        // These rows have no check beyond the shared ones above. Naming them instead of using a
        // default lets a compiler warn when a new Plant value is missing here.
        case Plant::StateFolderLink:
        case Plant::PicturesLink:
        case Plant::CaptureFolderLink:
        case Plant::RuntimeFolderLink:
        case Plant::StateFileLink:
            break;
        }
    }
};

QTEST_MAIN(TestPrivateFoldersX11)
#include "test_privatefolders_x11.moc"
