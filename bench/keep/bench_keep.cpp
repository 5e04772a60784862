// SPDX-License-Identifier: GPL-3.0-or-later
// Twenty remembered 4K snaps: the time from starting floatcap until the screen shows every one
// as the user sees it (the part of each that no snap above it covers holds its picture's
// pixels, read back from the X server), and the state folder's size against the pictures' own.
// Twice: the snaps cascaded as `floatcap FILE...` opens them, and lying on one another as
// whole-screen captures do. Run on a real X display (see bench/README.md): bench_keep [ROUNDS]

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegion>
#include <QSet>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <vector>
#include <xcb/xcb.h>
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
        while (timer_.elapsed() < timeoutMs) {
            process_.waitForReadyRead(20);
            log_ += process_.readAllStandardError();
            if (log_.count(text.toUtf8()) >= count)
                return timer_.nsecsElapsed() / 1e6;
        }
        return -1;
    }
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
    // Milliseconds from the start until `condition` holds, polled at once after each look at
    // the log; -1 on timeout.
    double timeUntil(const std::function<bool()> &condition, int timeoutMs = 60000)
    {
        while (timer_.elapsed() < timeoutMs) {
            if (condition())
                return timer_.nsecsElapsed() / 1e6;
            process_.waitForReadyRead(1);
            log_ += process_.readAllStandardError();
        }
        return -1;
    }
    void kill()
    {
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

// What the X server shows: floatcap's snap windows, and whether their pixels are on screen.
class Screen
{
public:
    Screen() : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        root_ = screen->root;
        size_ = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    }
    ~Screen() { xcb_disconnect(c_); }
    Screen(const Screen &) = delete;
    Screen &operator=(const Screen &) = delete;

    // The snap windows shown, bottom first, in the root's pixels.
    QList<QRect> snaps() const
    {
        QList<QRect> rects;
        const auto tree = reply(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (!tree)
            return rects;
        const xcb_window_t *tops = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            // A window manager's frame holds the client.
            QList<xcb_window_t> candidates{tops[i]};
            if (const auto inner =
                    reply(xcb_query_tree_reply(c_, xcb_query_tree(c_, tops[i]), nullptr)))
                candidates.append(
                    QList<xcb_window_t>(xcb_query_tree_children(inner.get()),
                                        xcb_query_tree_children(inner.get()) +
                                            xcb_query_tree_children_length(inner.get())));
            for (const xcb_window_t window : candidates)
                if (const std::optional<QRect> rect = snapRect(window))
                    rects.append(*rect);
        }
        return rects;
    }

    // Whether the part of each snap that shows holds `picture`'s pixels: one row of each
    // uncovered part, and the middle row of the top one.
    bool shows(const QList<QRect> &snaps, const QImage &picture) const
    {
        struct Sample
        {
            QRect rows;
            QPoint origin;
            xcb_get_image_cookie_t cookie;
        };
        std::vector<Sample> samples;
        for (qsizetype k = 0; k < snaps.size(); ++k) {
            QRegion shown = QRegion(snaps[k].intersected(size_));
            for (qsizetype above = k + 1; above < snaps.size(); ++above)
                shown -= snaps[above];
            if (shown.isEmpty())
                continue;
            const QRect part = *shown.begin();
            QList<QRect> rows{QRect(part.x(), part.y(), part.width(), 1)};
            if (k == snaps.size() - 1)
                rows.append(QRect(part.x(), part.center().y(), part.width(), 1));
            for (const QRect &row : rows)
                samples.push_back(
                    {row, snaps[k].topLeft(),
                     xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(row.x()),
                                   int16_t(row.y()), uint16_t(row.width()), 1, ~0u)});
        }
        bool all = !samples.empty();
        for (const Sample &sample : samples) {
            const auto image = reply(xcb_get_image_reply(c_, sample.cookie, nullptr));
            if (!image || xcb_get_image_data_length(image.get()) < sample.rows.width() * 4) {
                all = false;
                continue;
            }
            const auto *pixels = reinterpret_cast<const quint32 *>(xcb_get_image_data(image.get()));
            const int y = sample.rows.y() - sample.origin.y();
            for (int i = 0; all && i < sample.rows.width(); ++i) {
                const int x = sample.rows.x() + i - sample.origin.x();
                all = (pixels[i] & 0xffffff) == (picture.pixel(x, y) & 0xffffff);
            }
        }
        return all;
    }

private:
    template <typename T> static std::unique_ptr<T, decltype(&free)> reply(T *r)
    {
        return {r, &free};
    }

    std::optional<QRect> snapRect(xcb_window_t window) const
    {
        const auto cls = reply(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64),
            nullptr));
        const auto state = reply(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr));
        if (!cls || !state || state->map_state != XCB_MAP_STATE_VIEWABLE ||
            QByteArray(static_cast<const char *>(xcb_get_property_value(cls.get())),
                       xcb_get_property_value_length(cls.get()))
                    .split('\0')
                    .value(0) != "floatcap")
            return std::nullopt;
        const auto geometry =
            reply(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        const auto at = reply(xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr));
        // The main window and the menus are no snaps: snaps show 3840x2160 pictures here.
        if (!geometry || !at || geometry->width < 1000)
            return std::nullopt;
        return QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
    }

    xcb_connection_t *c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    QRect size_;
};

} // namespace

// The files as snaps, remembered, floatcap killed; false when they did not open or were not
// kept. `oneByOne`: each file a request of its own, so that they lie on one another.
bool remember(const QStringList &files, bool oneByOne)
{
    QDir(stateFolder()).removeRecursively();
    Floatcap first(oneByOne ? QStringList() : files);
    bool opened = true;
    if (oneByOne) {
        opened = first.waitFor(QStringLiteral("started"), 1) >= 0;
        for (qsizetype i = 0; opened && i < files.size(); ++i)
            opened = QProcess::execute(QStringLiteral(FLOATCAP_PROGRAM), {files[i]}) == 0 &&
                     first.waitFor(QStringLiteral("snap painted"), int(i) + 1) >= 0;
    }
    if (!opened || first.waitFor(QStringLiteral("snap painted"), kSnaps) < 0 ||
        !first.waitUntil([] { return keptSnaps() == kSnaps; })) {
        QTextStream(stderr) << "bench_keep: the snaps did not open or were not kept\n"
                            << first.log();
        return false;
    }
    first.kill();
    return true;
}

struct Starts
{
    std::vector<double> shown;
    std::vector<double> started;
};

// Starts floatcap `rounds` times, each time until the screen shows every snap as the user sees
// it; empty when they did not come back.
Starts restart(int rounds, const QImage &picture)
{
    Starts starts;
    const Screen screen;
    for (int round = 0; round < rounds; ++round) {
        Floatcap again({});
        const double shown = again.timeUntil([&] {
            const QList<QRect> snaps = screen.snaps();
            return snaps.size() == kSnaps && screen.shows(snaps, picture);
        });
        const double up = again.waitFor(QStringLiteral("started"), 1);
        if (shown < 0) {
            QTextStream(stderr) << "bench_keep: not every snap came back\n" << again.log();
            return {};
        }
        starts.shown.push_back(shown);
        starts.started.push_back(up);
        again.kill();
    }
    return starts;
}

void report(const char *how, const Starts &starts)
{
    out << "  " << how << ": start until the screen shows every snap: median "
        << median(starts.shown) << " ms, slowest "
        << *std::max_element(starts.shown.begin(), starts.shown.end())
        << " ms (goal: at most 500 ms); until \"started\": median " << median(starts.started)
        << " ms\n";
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString fixtures =
        qEnvironmentVariable("FLOATCAP_FIXTURES", QStringLiteral(FLOATCAP_FIXTURES_DIR));
    const QByteArray png = readFile(fixtures + QStringLiteral("/desk4k.png"));
    const QImage picture = QImage::fromData(png).convertToFormat(QImage::Format_RGB32);
    if (png.isEmpty() || picture.isNull()) {
        QTextStream(stderr) << "bench_keep: desk4k.png not found; set FLOATCAP_FIXTURES\n";
        return 1;
    }
    QDir().mkpath(QDir::tempPath() + QStringLiteral("/pictures"));
    QStringList files;
    qint64 pictureBytes = 0;
    const auto writeFiles = [&] {
        files.clear();
        pictureBytes = 0;
        for (int i = 0; i < kSnaps; ++i) {
            const QString path = QDir::tempPath() + QStringLiteral("/pictures/snap%1.png").arg(i);
            QFile file(path);
            const QByteArray bytes = withComment(png, i);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
            pictureBytes += bytes.size();
            files << path;
        }
        return true;
    };

    // A start with nothing remembered, for comparison.
    std::vector<double> empty;
    for (int round = 0; round < rounds; ++round) {
        Floatcap bare({});
        empty.push_back(bare.waitFor(QStringLiteral("started"), 1));
    }

    // Twenty snaps opened as a user opens files, remembered, the program killed, the files
    // removed: the snaps come back from the state folder alone.
    if (!writeFiles() || !remember(files, false))
        return 1;
    for (const QString &file : files)
        QFile::remove(file);
    const Starts cascaded = restart(rounds, picture);
    if (cascaded.shown.empty())
        return 1;
    const auto [bytes, disk] = folderSize(stateFolder());

    // Twenty whole-screen pictures on one another: only the top one shows.
    if (!writeFiles() || !remember(files, true))
        return 1;
    for (const QString &file : files)
        QFile::remove(file);
    const Starts stacked = restart(rounds, picture);
    if (stacked.shown.empty())
        return 1;

    out << kSnaps << " remembered 3840x2160 snaps, " << rounds << " starts each:\n";
    report("cascaded as `floatcap FILE...` opens them", cascaded);
    report("on one another", stacked);
    out << "  a start with nothing remembered, until \"started\": median " << median(empty)
        << " ms\n";
    out << "  the pictures' own bytes: " << pictureBytes << "\n";
    out << "  state folder: " << bytes << " bytes in its files ("
        << QString::number(100.0 * double(bytes - pictureBytes) / double(pictureBytes), 'f', 3)
        << " % more), " << disk << " on disk ("
        << QString::number(100.0 * double(disk - pictureBytes) / double(pictureBytes), 'f', 3)
        << " % more; goal: at most 1 %)\n";
    return 0;
}
