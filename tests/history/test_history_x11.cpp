// SPDX-License-Identifier: GPL-3.0-or-later
// The history through the real floatcap on an X desktop: a capture, then its entry chosen from
// the tray menu with the keyboard, with its file present and after it was deleted.
#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <unistd.h>

using namespace testsupport;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestHistoryX11 : public QObject
{
    Q_OBJECT
    QImage desktop_;
    std::unique_ptr<Program> app_;
    QString path_;

    int logLines(const QRegularExpression &line) { return int(app_->log().count(line)); }
    QString name() const { return QRegularExpression::escape(QFileInfo(path_).fileName()); }
    // "item %@,%@,%@,%@": the entry, its title, the capture name, its tool tip.
    QRegularExpression entryLine() const
    {
        return QRegularExpression("item QAction\\(0x[0-9a-f]+\\),1\\. \\(200x150\\)," + name() +
                                  "," + name() + "\\n");
    }
    // "item %@,%@": the full-size item and its title, the capture name.
    QRegularExpression fullSizeItemLine() const
    {
        return QRegularExpression("item QAction\\(0x[0-9a-f]+\\)," + name() + "\\n");
    }

    // Opens the tray menu, goes down to "Recent Captures" and into the history, and chooses
    // the newest entry, or the full-size item of its submenu "original".
    bool chooseNewest(bool fullSizeItem)
    {
        const QRect icon = trayIconFrame();
        if (icon.isEmpty())
            return false;
        xdotool(
            {"mousemove", QString::number(icon.center().x()), QString::number(icon.center().y())});
        xdotool({"click", "1"});
        if (!waitUntil([] { return openMenuCount() == 1; }))
            return false;
        // Out of the menu's way, so that only the keyboard chooses.
        xdotool({"mousemove", "1900", "1000"});
        // Capture, Capture Same Area, Open..., Recent Captures.
        xdotool({"key", "Down", "Down", "Down", "Down", "Right"});
        if (!waitUntil([] { return openMenuCount() == 2; }))
            return false;
        if (fullSizeItem) {
            xdotool({"key", "Right"});
            if (!waitUntil([] { return openMenuCount() == 3; }))
                return false;
        }
        xdotool({"key", "Return"});
        return waitUntil([] { return openMenuCount() == 0; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        desktop_ = testPicture(1920, 1080);
        const QString picture = QDir::tempPath() + "/desktop.png";
        QVERIFY(writePng(desktop_, picture));
        showOnRoot(picture);
        writeFloatcapSettings({{"is_autohide", 1}, {"image_format", 1}}); // JPEG capture files
        app_ = std::make_unique<Program>(builtProgram("floatcap"), QStringList{});
        QVERIFY(app_->waitForLog("hot key Ctrl+Shift+5 registered"));
        QVERIFY(waitUntil([] { return !trayIconFrame().isEmpty(); }));

        const QString before = capturePathSetting();
        xdotool({"mousemove", "100", "100"});
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(app_->waitForLog("keyboard grabbed"));
        xdotool({"mousedown", "1"});
        xdotool({"mousemove", "200", "180"});
        xdotool({"mousemove", "300", "250"});
        xdotool({"mouseup", "1"});
        QVERIFY(app_->waitForLog("captured "));
        QVERIFY(waitUntil([] { return int(snapWindows().size()) == 1; }));
        path_ = capturePathAfter(before);
        QVERIFY2(path_.endsWith(".jpeg"), qPrintable(path_));
    }

    void choosingAnEntryWhoseFileExistsWritesNothing()
    {
        const QByteArray before = fileBytes(path_);
        const QDateTime modified = QFileInfo(path_).lastModified();
        QVERIFY(chooseNewest(false));
        QVERIFY(waitUntil([&] { return logLines(entryLine()) == 1; }));
        QVERIFY(waitUntil([] { return int(snapWindows().size()) == 2; }));
        QCOMPARE(fileBytes(path_), before);
        QCOMPARE(QFileInfo(path_).lastModified(), modified);
    }

    void choosingAfterDeletionWritesPng_data()
    {
        QTest::addColumn<bool>("fullSizeItem");
        QTest::addColumn<int>("snaps");
        QTest::newRow("entry") << false << 3;
        QTest::newRow("full-size item") << true << 4;
    }
    void choosingAfterDeletionWritesPng()
    {
        QFETCH(bool, fullSizeItem);
        QFETCH(int, snaps);
        QVERIFY(QFile::remove(path_));
        const QRegularExpression line = fullSizeItem ? fullSizeItemLine() : entryLine();
        const int before = logLines(line);
        QVERIFY(chooseNewest(fullSizeItem));
        QVERIFY(waitUntil([&] { return logLines(line) == before + 1; }));
        QVERIFY(waitUntil([&] { return int(snapWindows().size()) == snaps; }));
        QCOMPARE(capturePathSetting(), path_);
        QCOMPARE(magickFormat(path_), QStringLiteral("PNG"));
        const QImage written = magickDecode(path_);
        QCOMPARE(written.size(), QSize(200, 150));
        // The JPEG capture, decoded and written again without further loss.
        QVERIFY(meanDifference(written, desktop_.copy(100, 100, 200, 150)) < 8.0);
    }

    // Another user held the capture folder's name when floatcap started and gave it up later:
    // the history then opens captures from the private folder, never from the shared one.
    void historyNeverUsesTheSharedFolder()
    {
        if (getuid() != 0)
            QSKIP("needs root to make a folder as another user");
        app_.reset();
        const QString shared = QDir::tempPath() + "/";
        const QString folder = shared + QStringLiteral("floatcap-%1").arg(getuid());
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        app_ = std::make_unique<Program>(builtProgram("floatcap"), QStringList{});
        QVERIFY(app_->waitForLog("hot key Ctrl+Shift+5 registered"));
        QVERIFY(waitUntil([] { return !trayIconFrame().isEmpty(); }));
        QVERIFY(QDir().rmdir(folder));

        const int snapsBefore = int(snapWindows().size());
        const QString before = capturePathSetting();
        xdotool({"mousemove", "100", "100"});
        xdotool({"key", "ctrl+shift+5"});
        QVERIFY(app_->waitForLog("keyboard grabbed"));
        xdotool({"mousedown", "1"});
        xdotool({"mousemove", "200", "180"});
        xdotool({"mousemove", "300", "250"});
        xdotool({"mouseup", "1"});
        QVERIFY(waitUntil([&] { return int(snapWindows().size()) == snapsBefore + 1; }));
        path_ = capturePathAfter(before);
        QCOMPARE(QFileInfo(path_).path(), folder);

        // A picture planted in the shared folder under the capture's name, the capture gone.
        const QString planted = shared + QFileInfo(path_).fileName();
        QVERIFY(writePng(testPicture(40, 30), planted));
        const QByteArray plantedBytes = fileBytes(planted);
        QVERIFY(QFile::remove(path_));
        QVERIFY(chooseNewest(false));
        QVERIFY(waitUntil([&] { return int(snapWindows().size()) == snapsBefore + 2; }));
        QCOMPARE(capturePathSetting(), path_);
        QCOMPARE(magickDecode(path_).size(), QSize(200, 150));
        QCOMPARE(fileBytes(planted), plantedBytes);
    }

    void cleanupTestCase() { app_.reset(); }
};

QTEST_MAIN(TestHistoryX11)
#include "test_history_x11.moc"
