// SPDX-License-Identifier: GPL-3.0-or-later
// Twenty remembered 4K snaps: the time from starting floatcap until every one has painted, and
// the state folder's size against the pictures' own. Run on a real X display (see
// bench/README.md): bench_keep [ROUNDS]

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <sys/stat.h>
#include <vector>
#include <zlib.h>

namespace {

// Measures how fast a start brings back twenty remembered snaps, and how much larger the state
// folder is than the pictures themselves. The main function writes twenty distinct PNGs, times
// starts without files, opens all the pictures in one process and kills it once they are recorded.
// The later starts get no file names, so their snaps must come from the state folder. The starts
// for comparison must therefore run first, on an empty state folder, and the folder is measured
// last, after the final process is killed. Progress is read from phrases in the child's standard
// error.
constexpr int kSnaps = 20;
QTextStream out(stdout);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// An unreadable file and an empty one both give an empty array: main takes that as a missing
// picture, keptSnaps() as no snaps yet.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The PNG with a text chunk of its own before IEND: the same pixels, bytes of its own, as
// twenty different captures have.
QByteArray withComment(const QByteArray &png, int number)
{
    // The explicit length 8 keeps the zero byte that separates a tEXt keyword from its text. For
    // number 7, data holds 4 + 8 + 1 = 13 bytes.
    const QByteArray data = "tEXt" + QByteArray("Comment\0", 8) + QByteArray::number(number);
    QByteArray chunk(4, '\0');
    // A PNG chunk's length leaves out the four type bytes, so number 7 gives 9.
    qToBigEndian<quint32>(quint32(data.size() - 4), chunk.data());
    chunk += data;
    QByteArray crc(4, '\0');
    // The checksum covers the type and the content but not the length field, which is why data
    // starts with the type.
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()))),
        crc.data());
    chunk += crc;
    QByteArray result = png;
    // IEND has no content, so it fills the last 12 bytes: length, type and checksum, four each.
    // The PNG must end there, with nothing after it.
    return result.insert(result.size() - 12, chunk);
}

QString stateFolder()
{
    return qEnvironmentVariable("XDG_STATE_HOME",
                                QDir::homePath() + QStringLiteral("/.local/state")) +
           QStringLiteral("/floatcap/");
}

int keptSnaps()
{
    // A state file that does not exist yet counts as 0, so this can be polled while the program is
    // still writing.
    return int(readFile(stateFolder() + QStringLiteral("state.jsonl")).count("{\"snap\":"));
}

// floatcap, its standard error read line by line as it comes.
class Floatcap
{
public:
    explicit Floatcap(const QStringList &files)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("floatcap.*.debug=true"));
        process_.setProcessEnvironment(env);
        // Started before the process, so launching it is part of every time reported.
        timer_.start();
        process_.start(QStringLiteral(FLOATCAP_PROGRAM), files);
    }
    ~Floatcap()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
    // Milliseconds from the start until the log has said `text` `count` times; -1 on timeout.
    double waitFor(const QString &text, int count, int timeoutMs = 60000)
    {
        // The limit runs from the program's start, not from this call, so a later call has only
        // the remaining time.
        while (timer_.elapsed() < timeoutMs) {
            process_.waitForReadyRead(20);
            log_ += process_.readAllStandardError();
            // Counts over the whole log so far, so a phrase split between reads, or read during an
            // earlier wait, is still found.
            if (log_.count(text.toUtf8()) >= count)
                return timer_.nsecsElapsed() / 1e6;
        }
        return -1;
    }
    // Unlike waitFor(), this has a clock of its own and can test something outside the log.
    // Reading between checks paces the polling and keeps log_ complete.
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 60000)
    {
        QElapsedTimer limit;
        limit.start();
        while (limit.elapsed() < timeoutMs) {
            if (condition())
                return true;
            process_.waitForReadyRead(20);
            log_ += process_.readAllStandardError();
        }
        return false;
    }
    void kill()
    {
        // On Unix this is SIGKILL: the program gets no chance to save on exit, so only what it has
        // already written can come back.
        process_.kill();
        process_.waitForFinished(5000);
    }
    QByteArray log() const { return log_; }

private:
    QProcess process_;
    QElapsedTimer timer_;
    QByteArray log_;
};

// The bytes the folder's files hold, and the disk blocks they take, each file once.
std::pair<qint64, qint64> folderSize(const QString &folder)
{
    qint64 bytes = 0, disk = 0;
    QSet<quint64> inodes;
    // Directories are listed too, because their blocks count towards disk, though only regular
    // files add to bytes.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat info
        {};
        // lstat measures a symbolic link itself, not its target. A file with two hard links has
        // one inode number and is added once.
        if (lstat(QFile::encodeName(it.next()).constData(), &info) != 0 ||
            inodes.contains(info.st_ino))
            continue;
        inodes.insert(info.st_ino);
        if (S_ISREG(info.st_mode))
            bytes += info.st_size;
        // st_blocks counts units of 512 bytes whatever the file system's block size: 8 blocks are
        // 4096 bytes.
        disk += qint64(info.st_blocks) * 512;
    }
    return {bytes, disk};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString fixtures =
        qEnvironmentVariable("FLOATCAP_FIXTURES", QStringLiteral(FLOATCAP_FIXTURES_DIR));
    const QByteArray png = readFile(fixtures + QStringLiteral("/desk4k.png"));
    if (png.isEmpty()) {
        QTextStream(stderr) << "bench_keep: desk4k.png not found; set FLOATCAP_FIXTURES\n";
        return 1;
    }
    QDir().mkpath(QDir::tempPath() + QStringLiteral("/pictures"));
    QStringList files;
    qint64 pictureBytes = 0;
    for (int i = 0; i < kSnaps; ++i) {
        const QString path = QDir::tempPath() + QStringLiteral("/pictures/snap%1.png").arg(i);
        QFile file(path);
        const QByteArray bytes = withComment(png, i);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        // Includes the added chunk, 21 bytes for number 7, so the comparison is with the files
        // exactly as they were opened.
        pictureBytes += bytes.size();
        files << path;
    }

    // A start with nothing remembered, for comparison.
    std::vector<double> empty;
    for (int round = 0; round < rounds; ++round) {
        // Destroyed at the end of each round, so the next start does not meet a running instance.
        Floatcap bare({});
        empty.push_back(bare.waitFor(QStringLiteral("started"), 1));
    }

    // Twenty snaps opened as a user opens files, remembered, the program killed.
    {
        Floatcap first(files);
        // Painting does not prove that a snap was recorded, so the kill waits for both.
        if (first.waitFor(QStringLiteral("snap painted"), kSnaps) < 0 ||
            !first.waitUntil([] { return keptSnaps() == kSnaps; })) {
            QTextStream(stderr) << "bench_keep: the snaps did not open or were not kept\n"
                                << first.log();
            return 1;
        }
        first.kill();
    }
    // With the originals gone, the later starts cannot read the pictures from their old paths.
    for (const QString &file : files)
        QFile::remove(file);

    std::vector<double> painted, started;
    for (int round = 0; round < rounds; ++round) {
        Floatcap again({});
        const double all = again.waitFor(QStringLiteral("snap painted"), kSnaps);
        const double up = again.waitFor(QStringLiteral("started"), 1);
        if (all < 0) {
            QTextStream(stderr) << "bench_keep: not every snap came back\n" << again.log();
            return 1;
        }
        painted.push_back(all);
        started.push_back(up);
        again.kill();
    }
    const auto [bytes, disk] = folderSize(stateFolder());
    out << kSnaps << " remembered 3840x2160 snaps, " << rounds << " starts:\n";
    // The list cannot be empty here: there is at least one round, and a failed one has already
    // returned.
    out << "  start until every snap has painted: median " << median(painted) << " ms, slowest "
        << *std::max_element(painted.begin(), painted.end()) << " ms (goal: at most 1000 ms)\n";
    out << "  start until \"started\": median " << median(started) << " ms\n";
    out << "  a start with nothing remembered, until \"started\": median " << median(empty)
        << " ms\n";
    out << "  the pictures' own bytes: " << pictureBytes << "\n";
    // Pictures of 200,000,000 bytes and a folder of 201,000,000 would print 0.500 % more.
    out << "  state folder: " << bytes << " bytes in its files ("
        << QString::number(100.0 * double(bytes - pictureBytes) / double(pictureBytes), 'f', 3)
        << " % more), " << disk << " on disk ("
        << QString::number(100.0 * double(disk - pictureBytes) / double(pictureBytes), 'f', 3)
        << " % more; goal: at most 1 %)\n";
    return 0;
}
