// SPDX-License-Identifier: GPL-3.0-or-later
// The real floatcap at the edges of what it keeps: three hundred snaps across a restart, and a
// state folder on a disk that is full.
#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

QString stateFile()
{
    return floatcapStateFolder() + QStringLiteral("state.jsonl");
}
QString picturesFolder()
{
    return floatcapStateFolder() + QStringLiteral("pictures/");
}

// The pictures the state file's snaps name.
QStringList keptSnapPictures()
{
    QFile file(stateFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList pictures;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject snap = QJsonDocument::fromJson(line).object().value("snap").toObject();
        if (!snap.isEmpty())
            pictures << snap.value(QStringLiteral("picture")).toString();
    }
    return pictures;
}

// Which file holds the state now: a write replaces it with a new one.
ino_t stateInode()
{
    struct stat info
    {};
    return stat(QFile::encodeName(stateFile()).constData(), &info) == 0 ? info.st_ino : 0;
}

std::unique_ptr<Program> startFloatcap()
{
    auto app = std::make_unique<Program>(builtProgram(QStringLiteral("floatcap")), QStringList{});
    if (!app->waitForLog(QStringLiteral("started")))
        qWarning() << "floatcap did not start:" << app->log();
    return app;
}

bool open(const QStringList &files)
{
    Program opener(builtProgram(QStringLiteral("floatcap")), files);
    return opener.waitForExit() == 0;
}

bool killFloatcap(std::unique_ptr<Program> &app)
{
    const bool killed =
        run(QStringLiteral("kill"), {QStringLiteral("-KILL"), QString::number(app->pid())})
            .exitCode == 0;
    const bool gone = waitUntil([&] { return !app->isRunning(); }) &&
                      waitUntil([] { return snapWindows().isEmpty(); });
    app.reset();
    return killed && gone;
}

// Noise, which no encoder makes small.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, QRandomGenerator::global()->generate() | 0xff000000u);
    return image;
}

// A small file system mounted over a folder for the length of a test.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, const QString &size) : folder_(folder)
    {
        QDir().mkpath(folder_);
        mounted_ =
            run(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=%1,mode=0700").arg(size), QStringLiteral("tmpfs"), folder_})
                .exitCode == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            run(QStringLiteral("umount"), {folder_});
    }
    bool mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
};

} // namespace

class TestKeepLimitsX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        writeFloatcapSettings({{QStringLiteral("is_autohide"), 1}}, SettingsWrite::Replace);
        forgetFloatcapState();
    }

    void threeHundredSnapsAcrossARestart()
    {
        constexpr int kSnaps = 300;
        // Pictures of their own bytes, a few at a time as one opens files from a file manager.
        QStringList files;
        const QString folder = QDir::tempPath() + QStringLiteral("/many/");
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < kSnaps; ++i) {
            QImage picture = testPicture(32, 24);
            picture.setPixel(i % 32, (i / 32) % 24, qRgb(i % 256, 255 - i % 256, i / 256 * 100));
            files << folder + QStringLiteral("snap%1.png").arg(i);
            QVERIFY(writePng(picture, files.last()));
        }
        auto app = startFloatcap();
        for (int i = 0; i < kSnaps; i += 30)
            QVERIFY(open(files.mid(i, 30)));
        QVERIFY(waitUntil([] { return snapWindows().size() == kSnaps; }));
        QVERIFY2(waitUntil([] { return keptSnapPictures().size() == kSnaps; }),
                 qPrintable(app->log()));

        const ino_t before = stateInode();
        QVERIFY(killFloatcap(app));
        app = startFloatcap();
        QVERIFY2(app->waitForLog(QStringLiteral("restored %1 snaps").arg(kSnaps)),
                 qPrintable(app->log()));
        QVERIFY(waitUntil([] { return snapWindows().size() == kSnaps; }));
        // A state written after the start, as one more snap makes it, names them all, each
        // picture there.
        const QString extra = folder + QStringLiteral("extra.png");
        QVERIFY(writePng(testPicture(40, 30), extra));
        QVERIFY(open({extra}));
        QVERIFY(waitUntil([&] { return stateInode() != before; }));
        QVERIFY(waitUntil([] { return keptSnapPictures().size() == kSnaps + 1; }));
        for (const QString &picture : keptSnapPictures())
            QVERIFY2(QFileInfo(picturesFolder() + picture).isFile(), qPrintable(picture));
        QVERIFY(!app->log().contains(QStringLiteral("notice:")));
    }

    void aFullDiskIsSaidOnce()
    {
        if (geteuid() != 0)
            QSKIP("mounting a small disk needs root");
        const SmallDisk disk(QDir::cleanPath(floatcapStateFolder()), QStringLiteral("256k"));
        QVERIFY(disk.mounted());
        const QString small = QDir::tempPath() + QStringLiteral("/small.png");
        QVERIFY(writePng(testPicture(60, 40), small));
        QStringList large;
        for (int i = 0; i < 2; ++i) {
            large << QDir::tempPath() + QStringLiteral("/large%1.png").arg(i);
            QVERIFY(writePng(noise(400, 300), large.last()));
            QVERIFY(QFileInfo(large.last()).size() > 256 * 1024);
        }

        auto app = startFloatcap();
        QVERIFY(open({small}));
        QVERIFY(waitUntil([] { return keptSnapPictures().size() == 1; }));
        const QString told =
            QStringLiteral("notice: Snaps are not being kept for the next start: the disk of");
        const QString failed = QStringLiteral("No space left on device");
        QVERIFY(open({large[0]}));
        QVERIFY2(app->waitForLog(told), qPrintable(app->log()));
        QVERIFY(app->log().contains(failed));
        // A second one that does not fit: logged, not said again.
        const int failures = app->countLog(failed);
        QVERIFY(open({large[1]}));
        QVERIFY(waitUntil([&] { return app->countLog(failed) > failures; }));
        QCOMPARE(app->countLog(told), 1);
        QCOMPARE(snapWindows().size(), 3);

        // The state names only pictures that are there, and nothing half-written is left.
        const QStringList kept = keptSnapPictures();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(QDir(picturesFolder()).entryList(QDir::Files | QDir::Hidden), kept);
        QVERIFY(killFloatcap(app));
        app = startFloatcap();
        QVERIFY2(app->waitForLog(QStringLiteral("restored 1 snaps")), qPrintable(app->log()));
        QVERIFY(!app->log().contains(QStringLiteral("is gone")));
        QVERIFY(killFloatcap(app));
    }
};

QTEST_MAIN(TestKeepLimitsX11)
#include "test_keep_limits_x11.moc"
