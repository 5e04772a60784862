// SPDX-License-Identifier: GPL-3.0-or-later
// The private folder every room keeps its files in (the state folder, the capture folder,
// dragged/, the runtime folder): what it refuses, what it repairs, and its files written and
// removed without following a link.
#include <platform/privatefolder.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Tries PrivateFolder on a real file system, against links, FIFOs, sockets and wrong modes planted
// in its way. Before each case init() builds a new temporary root with a folder "elsewhere" beside
// the private one; planted links lead there, and its notes must come through unchanged. The
// helpers plant and inspect with plain system and Qt calls, so the results do not rest on the
// class under test. Where errno is compared, it is read straight after the call that set it.
mode_t modeOf(const QString &path)
{
    struct stat info
    {};
    // lstat reports on a link itself, not on what it names. The mask drops the file type and keeps
    // the permission bits; 0 stands for a path that could not be examined.
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // The marker differs from the notes, so a file that has vanished or cannot be opened fails the
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool link(const QString &target, const QString &at)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
}

// A socket listening at `path`; its descriptor, -1 when it could not be made.
int listening(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name that exactly fills sun_path is turned away too. The address starts zeroed and the
    // name is copied without its terminator, so one byte must be left over for it.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The short queue of 4 matters to the case that fills it with connections nobody accepts.
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
        ::listen(fd, 4) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

class TestPrivateFolder : public QObject
{
    Q_OBJECT
    // A fresh one for each case; its removal removes links, never what they name.
    std::unique_ptr<QTemporaryDir> root_;
    // Where the planted links lead; set anew by init() for each case.
    QString elsewhere_;
    const QByteArray notes_ = "Call the dentist on Monday.\n";

private Q_SLOTS:
    void init()
    {
        // Replacing the pointer also deletes the folder of the case before.
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        elsewhere_ = root_->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere_));
        // What mkpath gives depends on the umask, and the mode is compared later. A repair that
        // went through a link would turn this 0755 into 0700.
        QVERIFY(::chmod(QFile::encodeName(elsewhere_).constData(), 0755) == 0);
        QVERIFY(writeAll(elsewhere_ + QStringLiteral("/notes.txt"), notes_));
    }

    void refusedOrRepaired_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::addColumn<int>("refusal");
        // 0 leaves the mode unchecked, as for the links, where modeOf() would describe the link
        // and not a folder.
        QTest::addColumn<int>("modeAfter");

        using R = PrivateFolder::Refusal;
        QTest::newRow("absent: made private") << "none" << int(R::None) << 0700;
        QTest::newRow("a link") << "link" << int(R::Link) << 0;
        QTest::newRow("a link, named with a slash") << "link/" << int(R::Link) << 0;
        QTest::newRow("a file") << "file" << int(R::NotFolder) << 0644;
        QTest::newRow("the user's, open to all: repaired") << "0777" << int(R::None) << 0700;
        // Refused and left as it was: the mode stays 0777, where the same mode on the user's own
        // folder is repaired.
        QTest::newRow("another user's") << "foreign" << int(R::Foreign) << 0777;
    }
    void refusedOrRepaired()
    {
        QFETCH(QString, plant);
        QFETCH(int, refusal);
        QFETCH(int, modeAfter);
        const QString path = root_->filePath(QStringLiteral("floatcap"));
        // Both link rows plant the same link and differ only in the path opened. A trailing slash
        // makes the system follow a link that it would otherwise report as one.
        if (plant.startsWith(QLatin1String("link"))) {
            QVERIFY(link(elsewhere_, path));
        } else if (plant == QLatin1String("file")) {
            QVERIFY(writeAll(path, notes_));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        } else if (plant == QLatin1String("0777") || plant == QLatin1String("foreign")) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0777) == 0);
            if (plant == QLatin1String("foreign")) {
                if (geteuid() != 0)
                    QSKIP("only root can give a folder to another user");
                QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
            }
        }

        const PrivateFolder folder =
            PrivateFolder::open(plant == QLatin1String("link/") ? path + QLatin1Char('/') : path);
        QCOMPARE(int(folder.refusal()), refusal);
        QCOMPARE(folder.isOpen(), refusal == int(PrivateFolder::Refusal::None));
        // An open folder's path ends in a slash, ready for a name to be added. An error starts
        // with the path without it, also when the path was given with one.
        if (folder.isOpen())
            QCOMPARE(folder.path(), path + QLatin1Char('/'));
        else
            QVERIFY2(folder.error().startsWith(path + QLatin1Char(':')),
                     qPrintable(folder.error()));
        if (modeAfter != 0)
            QCOMPARE(modeOf(path), mode_t(modeAfter));
        // Nothing a link names is touched.
        QCOMPARE(modeOf(elsewhere_), mode_t(0755));
        QCOMPARE(readAll(elsewhere_ + QStringLiteral("/notes.txt")), notes_);
        // The same rules for a folder inside.
        if (folder.isOpen()) {
            QVERIFY(link(elsewhere_, path + QStringLiteral("/pictures")));
            QCOMPARE(folder.folder(QStringLiteral("pictures")).refusal(),
                     PrivateFolder::Refusal::Link);
            // The name leads back to this very folder, which is fine in itself, so it is refused
            // for its form and not for what it reaches.
            QCOMPARE(folder.folder(QStringLiteral("../floatcap")).refusal(),
                     PrivateFolder::Refusal::Unusable);
            // Nothing has made this one yet, so folder() has to create it.
            QVERIFY(folder.folder(QStringLiteral("dragged")).isOpen());
        }
    }

    void filesNeverFollowLinks()
    {
        const PrivateFolder folder = PrivateFolder::open(root_->filePath(QStringLiteral("state")));
        QVERIFY(folder.isOpen());
        const QString notes = elsewhere_ + QStringLiteral("/notes.txt");
        QVERIFY(link(notes, folder.path() + QStringLiteral("state.jsonl")));
        QVERIFY(link(elsewhere_, folder.path() + QStringLiteral("gone")));
        // It has no writer, so a plain blocking open for reading would hang the test here.
        QVERIFY(::mkfifo(QFile::encodeName(folder.path() + QStringLiteral("fifo")).constData(),
                         0600) == 0);

        // Read: neither through a link nor from a FIFO, which would block.
        QVERIFY(!folder.read(QStringLiteral("state.jsonl"), 1024));
        // ELOOP is what open gives for a link when told not to follow it.
        QCOMPARE(errno, ELOOP);
        QVERIFY(!folder.read(QStringLiteral("fifo"), 1024));
        QVERIFY(!folder.fileSize(QStringLiteral("state.jsonl")));
        // Write: the link is replaced by the file, what it named stays as it was.
        QCOMPARE(folder.write(QStringLiteral("state.jsonl"), "new"), 0);
        QVERIFY(!QFileInfo(folder.path() + QStringLiteral("state.jsonl")).isSymLink());
        // A failed read becomes an empty array here and so cannot pass for "new".
        QCOMPARE(folder.read(QStringLiteral("state.jsonl"), 1024).value_or(QByteArray()),
                 QByteArray("new"));
        QCOMPARE(folder.fileSize(QStringLiteral("state.jsonl")), qint64(3));
        QCOMPARE(readAll(notes), notes_);
        // Remove: the link itself.
        QCOMPARE(folder.remove(QStringLiteral("gone")), 0);
        QCOMPARE(readAll(notes), notes_);
        // Connect: to a socket there, never through a link to one elsewhere.
        const int there = listening(folder.path() + QStringLiteral("instance"));
        const int away = listening(elsewhere_ + QStringLiteral("/instance"));
        QVERIFY(there >= 0 && away >= 0);
        QVERIFY(link(elsewhere_ + QStringLiteral("/instance"),
                     folder.path() + QStringLiteral("linked")));
        // Nobody calls accept: a connection to a Unix stream socket succeeds as soon as it is in
        // the listener's queue, so one thread is enough.
        const int connected = folder.connect(QStringLiteral("instance"));
        QVERIFY(connected >= 0);
        QCOMPARE(folder.connect(QStringLiteral("linked")), -1);
        QCOMPARE(folder.connect(QStringLiteral("absent")), -1);
        QCOMPARE(errno, ENOENT);
        // A listener that takes none: once its queue is full a connection is refused, not
        // waited for.
        const int stuck = listening(folder.path() + QStringLiteral("stuck"));
        QVERIFY(stuck >= 0);
        QList<int> queued;
        int next = 0;
        // With a queue of 4 the refusal comes well before 16. The bound only ends the loop if no
        // connection is ever refused; next then holds a descriptor and the comparison with -1
        // fails.
        while (queued.size() < 16 && (next = folder.connect(QStringLiteral("stuck"))) >= 0)
            queued << next;
        QCOMPARE(next, -1);
        QCOMPARE(errno, EAGAIN);
        for (const int fd : queued)
            ::close(fd);
        ::close(stuck);
        // Closing a socket leaves its file behind. Each one made in this folder has to be removed,
        // or it would appear in the list of names at the end.
        QCOMPARE(folder.remove(QStringLiteral("stuck")), 0);
        for (const int fd : {connected, there, away})
            ::close(fd);
        QCOMPARE(folder.remove(QStringLiteral("instance")), 0);
        QCOMPARE(folder.remove(QStringLiteral("linked")), 0);
        // No name reaches outside the folder.
        QCOMPARE(folder.write(QStringLiteral("../elsewhere/notes.txt"), "x"), EINVAL);
        // From the state folder this path does lead to the notes, so EINVAL shows that the name
        // was refused, not that the file was missing.
        QCOMPARE(folder.remove(QStringLiteral("../elsewhere/notes.txt")), EINVAL);
        QCOMPARE(readAll(notes), notes_);
        // Nothing half-written is left beside what was written.
        QStringList names = folder.names();
        // Sorted because the order of a folder's entries is not fixed. Only the FIFO and the
        // written file should remain; a leftover temporary file would show as a third name.
        names.sort();
        QCOMPARE(names, QStringList({QStringLiteral("fifo"), QStringLiteral("state.jsonl")}));
    }

    void readGivesAllOrNothing()
    {
        const PrivateFolder folder = PrivateFolder::open(root_->filePath(QStringLiteral("state")));
        QVERIFY(folder.isOpen());
        QByteArray big(3 * 1024 * 1024, Qt::Uninitialized);
        // The pattern repeats every 251 bytes, which does not divide the usual block sizes: data
        // shifted by 4096 bytes would be 80 places off in the pattern and fail the comparison.
        for (qsizetype i = 0; i < big.size(); ++i)
            big[i] = char(i * 7 % 251);
        QCOMPARE(folder.write(QStringLiteral("big"), big), 0);
        // The limit equals the file's size, so a file of exactly the limit must still be read
        // whole.
        QCOMPARE(folder.read(QStringLiteral("big"), big.size()).value_or(QByteArray()), big);
        QVERIFY(!folder.read(QStringLiteral("missing"), 1024));
        QCOMPARE(errno, ENOENT);
        // Root reads whatever the mode says.
        if (::geteuid() != 0) {
            // Done last, as the file cannot be read afterwards. Removing it with the temporary
            // folder still works, since that depends on the folder's mode and not the file's.
            QVERIFY(::chmod(QFile::encodeName(folder.path() + QStringLiteral("big")).constData(),
                            0) == 0);
            QVERIFY(!folder.read(QStringLiteral("big"), big.size()));
            QCOMPARE(errno, EACCES);
        }
    }
};

QTEST_GUILESS_MAIN(TestPrivateFolder)
#include "test_privatefolder.moc"
