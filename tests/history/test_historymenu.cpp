// SPDX-License-Identifier: GPL-3.0-or-later
#include <history/historymenu.h>
#include <testsupport/desktop.h>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace testsupport;

namespace {

// Drives HistoryMenu directly, with no floatcap running: pictures made in memory go in through
// addHistory, and the tests look at the menu's items, the files written and the pixels drawn. Desk
// supplies the menu, a temporary capture folder and an opener that records its calls in place of
// opening a window. Single-coloured pictures let areaOfColour find and measure what a menu has
// drawn. The size rules are also tested alone, without a menu.
const QColor kPictureColour(200, 30, 160);
const QString kName = QStringLiteral("20240315142207.png");

// A capture file's bytes: one colour, in the format named ("png", "jpeg", "tiff", "gif").
QByteArray encodedPicture(QSize size, const char *format = "png", QColor colour = kPictureColour)
{
    // The picture is always made as a PNG first. Other formats are piped through ImageMagick's
    // convert, so Qt needs no writer for them.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "png");
    if (qstrcmp(format, "png") == 0)
        return png;
    return run("convert", {"png:-", QStringLiteral("%1:-").arg(format)}, 15000, png).out;
}

QByteArray fileBytes(const QString &path)
{
    // A missing file and an empty one both give an empty array.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bounding box of the pixels of one colour in a rendered widget.
QRect areaOfColour(const QImage &shot, QColor colour)
{
    // Only exact matches count, so blended pixels at an edge fall outside the box. With no match
    // the result is an empty rectangle of size 0x0, which lets callers poll until the picture
    // appears.
    const QRgb wanted = colour.rgb();
    QRect area;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == wanted)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The history submenu as the application makes it, with a stand-in for opening a snap that
// records every path it was asked to open and whether a file was there.
struct Desk
{
    // Given a directory, the desk uses it as it is, without creating it, and it must end in a
    // slash because path() simply appends the name. The default is a folder that goes away with
    // the desk.
    Desk(const QString &captureDirectory = {})
        : directory(captureDirectory.isEmpty() ? temporary.path() + QLatin1Char('/')
                                               : captureDirectory)
    {
        // The fixed items are there before the history is made, as the tests check that entries go
        // in above them.
        menu.addSeparator();
        menu.addAction(QStringLiteral("Clear History"));
        history = std::make_unique<HistoryMenu>(&menu, directory);
        history->setHistoryMax(50);
        // Returning false for a missing file is what makes the history write the picture and ask
        // again. found keeps each answer in step with opened, so a test can tell the first try
        // from the second.
        history->setOpener([this](const QString &path) {
            opened << path;
            found << QFileInfo::exists(path);
            return found.last();
        });
    }

    // The separator shows up as an empty string, hence the QString() in the expected lists.
    QStringList titles() const
    {
        QStringList list;
        for (const QAction *action : menu.actions())
            list << action->text();
        return list;
    }
    QAction *entry(int index) const { return menu.actions().value(index); }
    // The entry must exist, since its submenu is followed without a check; entry() itself gives
    // null for an index out of range.
    QAction *fullSizeItem(int index) const { return entry(index)->menu()->actions().value(0); }
    QString path(const QString &name) const { return directory + name; }

    // Declared before directory, whose initial value is taken from it: members are initialised in
    // the order of declaration.
    QTemporaryDir temporary;
    QString directory;
    QMenu menu;
    // Works on menu through a pointer, so it is declared after it and destroyed before it.
    std::unique_ptr<HistoryMenu> history;
    QStringList opened;
    QList<bool> found;
};

} // namespace

class TestHistoryMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The box is 100x80 and fractions are dropped: 1440x900 scaled by 100/1440 gives 62.5, so 62,
    // and 1000x810 scaled by 80/810 gives 98.7, so 98. A side that would drop to 0 is kept at 1,
    // and an empty picture gives an invalid size.
    void thumbnailRule_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("1440x900 is 100 wide") << QSize(1440, 900) << QSize(100, 62);
        QTest::newRow("1920x1080 is 100 wide") << QSize(1920, 1080) << QSize(100, 56);
        QTest::newRow("1000x800 fills the box") << QSize(1000, 800) << QSize(100, 80);
        QTest::newRow("1000x810 is 80 high") << QSize(1000, 810) << QSize(98, 80);
        QTest::newRow("100x100 is 80 square") << QSize(100, 100) << QSize(80, 80);
        QTest::newRow("500x1000 is 80 high") << QSize(500, 1000) << QSize(40, 80);
        QTest::newRow("a sliver keeps one row") << QSize(3840, 20) << QSize(100, 1);
        QTest::newRow("a needle keeps one column") << QSize(1, 4000) << QSize(1, 80);
        QTest::newRow("no picture, no thumbnail") << QSize(0, 0) << QSize();
    }
    void thumbnailRule()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        QCOMPARE(History::thumbnailSize(picture), thumbnail);
    }

    // The picture is only ever made smaller, by the tighter of the two limits: 500x2000 in 960x540
    // is scaled by 540/2000 to 135x540, while 300x200 fits and stays as it is.
    void fullSizeItemSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("a small picture keeps its size") << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("4K fits half a 1080p screen") << QSize(3840, 2160) << QSize(960, 540);
        QTest::newRow("a tall picture fits the height") << QSize(500, 2000) << QSize(135, 540);
    }
    void fullSizeItemSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QCOMPARE(History::fullSizeItemSize(picture, QSize(960, 540)), shown);
    }

    void firstCaptureStandsAboveTheFixedItems()
    {
        Desk desk;
        QVERIFY(desk.history->addHistory(HeldFile::ofBytes(encodedPicture({1440, 900})), kName));
        QCOMPARE(desk.titles(), (QStringList{"1. (1440x900)", QString(), "Clear History"}));
        QAction *entry = desk.entry(0);
        QCOMPARE(entry->toolTip(), kName);
        QCOMPARE(entry->menu()->windowTitle(), QStringLiteral("original"));
        QCOMPARE(entry->menu()->actions().size(), 1);
        QCOMPARE(desk.fullSizeItem(0)->text(), kName);
        QVERIFY(desk.menu.actions().at(1)->isSeparator());
    }

    // The newest capture takes the top place and the number 1, and the older one is renumbered.
    // The tool tips show that each entry keeps its own name through this.
    void secondCaptureIsNumberOne()
    {
        Desk desk;
        desk.history->addHistory(HeldFile::ofBytes(encodedPicture({1440, 900})),
                                 "20240315142207.png");
        desk.history->addHistory(HeldFile::ofBytes(encodedPicture({1920, 1080})),
                                 "20240315142300.png");
        QCOMPARE(desk.titles(),
                 (QStringList{"1. (1920x1080)", "2. (1440x900)", QString(), "Clear History"}));
        QCOMPARE(desk.entry(0)->toolTip(), QStringLiteral("20240315142300.png"));
        QCOMPARE(desk.entry(1)->toolTip(), QStringLiteral("20240315142207.png"));
    }

    // The width of each picture is its turn, so the titles tell which captures are left. Entry n
    // must be 52 - n wide: 51 for the first and 2 for the fiftieth, which leaves out capture 1.
    // The 52 titles are 50 entries, the separator and the fixed item.
    void fiftyFirstCaptureTrimsTheOldest()
    {
        Desk desk;
        for (int i = 1; i <= 51; ++i)
            desk.history->addHistory(HeldFile::ofBytes(encodedPicture({i, 10})),
                                     QStringLiteral("%1.png").arg(i));
        const QStringList titles = desk.titles();
        QCOMPARE(titles.size(), 52);
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(titles.at(n - 1), QStringLiteral("%1. (%2x10)").arg(n).arg(52 - n));
        QCOMPARE(titles.mid(50), (QStringList{QString(), "Clear History"}));
        QCOMPARE(desk.entry(49)->toolTip(), QStringLiteral("2.png"));
    }

    void clearingSevenEntriesNumbersFromOneAgain()
    {
        Desk desk;
        for (int i = 0; i < 7; ++i)
            desk.history->addHistory(HeldFile::ofBytes(encodedPicture({640, 480})),
                                     QStringLiteral("%1.png").arg(i));
        desk.history->clearHistory();
        QCOMPARE(desk.titles(), (QStringList{QString(), "Clear History"}));
        // Clearing an empty history must leave the fixed items alone as well.
        desk.history->clearHistory();
        QCOMPARE(desk.titles(), (QStringList{QString(), "Clear History"}));
        desk.history->addHistory(HeldFile::ofBytes(encodedPicture({800, 600})), kName);
        QCOMPARE(desk.titles(), (QStringList{"1. (800x600)", QString(), "Clear History"}));
    }

    // Each row has one thing wrong: the bad names come with a good picture, the bad bytes with a
    // good name. The names matter because they are joined to the capture folder, and one with a
    // slash or ".." would point outside it.
    void refusedCaptures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        const QByteArray picture = encodedPicture({64, 48});
        QTest::newRow("name with a slash") << picture << "shots/20240315142207.png";
        QTest::newRow("name leaving the folder") << picture << "../20240315142207.png";
        QTest::newRow("parent folder") << picture << "..";
        QTest::newRow("empty name") << picture << "";
        QTest::newRow("bytes that are no picture") << QByteArray("not a picture") << kName;
        QTest::newRow("no bytes") << QByteArray() << kName;
    }
    void refusedCaptures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        Desk desk;
        QVERIFY(!desk.history->addHistory(HeldFile::ofBytes(bytes), name));
        // A refusal must leave no half-made entry behind in the menu.
        QCOMPARE(desk.titles(), (QStringList{QString(), "Clear History"}));
    }

    void choosingAnExistingFileWritesNothing_data()
    {
        QTest::addColumn<bool>("fullSize");
        QTest::addColumn<QString>("logLine");
        // The entry's line holds its title, the capture name and the tool tip; the full-size
        // item's line has no tool tip. The pattern lets more text follow the address inside
        // QAction's brackets.
        QTest::newRow("entry") << false
                               << "^item QAction\\(0x[0-9a-f]+.*\\),1\\. \\(1440x900\\),"
                                  "20240315142207\\.png,20240315142207\\.png$";
        QTest::newRow("full-size item")
            << true << "^item QAction\\(0x[0-9a-f]+.*\\),20240315142207\\.png$";
    }
    void choosingAnExistingFileWritesNothing()
    {
        QFETCH(bool, fullSize);
        QFETCH(QString, logLine);
        Desk desk;
        // The file on disk is green while the history holds another colour, so writing the held
        // picture over it would change the bytes compared below.
        QImage onDisk(1440, 900, QImage::Format_RGB32);
        onDisk.fill(Qt::green);
        QVERIFY(writePng(onDisk, desk.path(kName)));
        const QByteArray before = fileBytes(desk.path(kName));
        desk.history->addHistory(HeldFile::ofBytes(encodedPicture({1440, 900})), kName);

        // Has to be set before the choice is made. It is also a check: QTest fails the test if no
        // such message comes.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(logLine));
        if (fullSize)
            desk.history->selectSubHistory(desk.fullSizeItem(0));
        else
            desk.history->selectHistory(desk.entry(0));
        // One call to the opener is enough when the file is there.
        QCOMPARE(desk.opened, QStringList{desk.path(kName)});
        QCOMPARE(fileBytes(desk.path(kName)), before);
    }

    void choosingAfterDeletionWritesPng_data()
    {
        QTest::addColumn<bool>("fullSize");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("entry of a jpeg capture")
            << false << QByteArray("jpeg") << "20240315142207.jpeg";
        QTest::newRow("full-size item of a jpeg capture")
            << true << QByteArray("jpeg") << "20240315142207.jpeg";
        QTest::newRow("entry of a tiff capture")
            << false << QByteArray("tiff") << "20240315142207.tiff";
        QTest::newRow("entry of a gif capture")
            << false << QByteArray("gif") << "20240315142207.gif";
    }
    void choosingAfterDeletionWritesPng()
    {
        QFETCH(bool, fullSize);
        QFETCH(QByteArray, format);
        QFETCH(QString, name);
        Desk desk;
        const QColor colour(0, 0, 255); // survives JPEG and a GIF palette unchanged
        desk.history->addHistory(
            HeldFile::ofBytes(encodedPicture({320, 200}, format.constData(), colour)), name);
        // Adding a capture writes nothing by itself, so the file is as good as deleted without a
        // removal.
        QVERIFY(!QFile::exists(desk.path(name)));

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^item "));
        if (fullSize)
            desk.history->selectSubHistory(desk.fullSizeItem(0));
        else
            desk.history->selectHistory(desk.entry(0));
        // The opener is called twice with the same path: the first call finds no file, the picture
        // is written, and the second call finds it.
        QCOMPARE(desk.opened, (QStringList{desk.path(name), desk.path(name)}));
        QCOMPARE(desk.found, (QList<bool>{false, true}));
        // The content is PNG although the name still ends in jpeg, tiff or gif, because the path
        // must stay the one the entry stands for.
        QCOMPARE(magickFormat(desk.path(name)), QStringLiteral("PNG"));
        const QImage written = magickDecode(desk.path(name));
        QCOMPARE(written.size(), QSize(320, 200));
        const QColor middle = written.pixelColor(160, 100);
        QVERIFY2(qAbs(middle.blue() - 255) <= 2 && middle.red() <= 2 && middle.green() <= 2,
                 qPrintable(middle.name()));
        // Hidden files are listed too, so a temporary file left over from the writing would show
        // up here.
        QCOMPARE(QDir(desk.directory).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // The capture folder does not exist, so the picture cannot be written. The opener is still
    // asked a second time, finds nothing again, and the missing folder must not be created on the
    // way.
    void failedRewriteOpensNothing()
    {
        QTemporaryDir parent;
        Desk desk(parent.path() + QStringLiteral("/gone/"));
        desk.history->addHistory(HeldFile::ofBytes(encodedPicture({320, 200})), kName);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^item "));
        desk.history->selectHistory(desk.entry(0));
        QCOMPARE(desk.found, (QList<bool>{false, false}));
        QVERIFY(!QFileInfo::exists(parent.path() + QStringLiteral("/gone")));
    }

    void menuShowsTheThumbnailAtItsSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("16:10 capture") << QSize(1440, 900) << QSize(100, 62);
        QTest::newRow("portrait capture") << QSize(500, 1000) << QSize(40, 80);
        QTest::newRow("small square capture") << QSize(100, 100) << QSize(80, 80);
    }
    void menuShowsTheThumbnailAtItsSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        Desk desk;
        desk.history->addHistory(HeldFile::ofBytes(encodedPicture(picture)), kName);
        desk.menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&desk.menu, kPatience));
        // The thumbnail is decoded in the background and arrives in the open menu.
        QTRY_COMPARE_WITH_TIMEOUT(areaOfColour(desk.menu.grab().toImage(), kPictureColour).size(),
                                  thumbnail, kPatience);
        // Size alone would not show where the thumbnail is drawn; it must lie wholly within its
        // own entry.
        const QRect area = areaOfColour(desk.menu.grab().toImage(), kPictureColour);
        QVERIFY(desk.menu.actionGeometry(desk.entry(0)).contains(area));
    }

    // Run again at QT_SCALE_FACTOR=2 (test_historymenu_hidpi): the thumbnail of a picture red
    // on its left half and blue on its right takes the menu's device pixels, each one red or
    // blue, and none blended from a smaller thumbnail drawn larger.
    void thumbnailIsSharpAtTheScreensScale()
    {
        QImage picture(1440, 900, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // Fills the first 720 of each row's 1440 pixels, so the border between the colours falls
        // on the thumbnail's exact middle.
        for (int y = 0; y < picture.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(picture.scanLine(y)), 720, qRgb(255, 0, 0));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "png");

        Desk desk;
        desk.history->addHistory(HeldFile::ofBytes(png), kName);
        desk.menu.popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(&desk.menu, kPatience));
        const qreal ratio = desk.menu.devicePixelRatio();
        // The logical size is rounded down first and then scaled: at ratio 2 this gives 200x124,
        // not the 125 rows that 900 * 200 / 1440 would. Red then takes 100x124 of it.
        const QSize device = (QSizeF(100, 62) * ratio).toSize();
        QImage shot;
        // Each round grabs the menu afresh, and shot keeps the grab that passed, so the checks
        // below look at the very frame that was measured.
        QTRY_VERIFY_WITH_TIMEOUT(
            (shot = desk.menu.grab().toImage(),
             areaOfColour(shot, Qt::red).size() == QSize(device.width() / 2, device.height())),
            kPatience);
        const QRect red = areaOfColour(shot, Qt::red);
        const QRect blue = areaOfColour(shot, Qt::blue);
        // Blue must be as large as red and start in the next column, which leaves no room for a
        // blended column between them.
        QCOMPARE(blue, red.translated(red.width(), 0));
        for (int y = red.top(); y <= red.bottom(); ++y)
            for (int x = red.left(); x <= blue.right(); ++x)
                QVERIFY2(shot.pixel(x, y) == qRgb(255, 0, 0) || shot.pixel(x, y) == qRgb(0, 0, 255),
                         qPrintable(QStringLiteral("%1,%2: %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(QColor(shot.pixel(x, y)).name())));
    }

    // Within 400x400 the 4K picture is limited by its width, 2160 * 400 / 3840 = 225, and the tall
    // one by its height, 300 * 400 / 3000 = 40.
    void fullSizeItemShowsThePictureAsLargeAsFits_data()
    {
        // Half of the offscreen screen, 800x800, is 400x400.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("small capture at its own size") << QSize(120, 90) << QSize(120, 90);
        QTest::newRow("4K capture within half the screen") << QSize(3840, 2160) << QSize(400, 225);
        QTest::newRow("tall capture within half the screen") << QSize(300, 3000) << QSize(40, 400);
    }
    void fullSizeItemShowsThePictureAsLargeAsFits()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        Desk desk;
        desk.history->addHistory(HeldFile::ofBytes(encodedPicture(picture)), kName);
        QMenu *original = desk.entry(0)->menu();
        original->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(original, kPatience));
        const QSize screen = original->screen()->availableGeometry().size();
        // The sizes expected above hold only for this screen, so another one fails here with a
        // clear cause.
        QCOMPARE(screen, QSize(800, 800));

        // Compared at once, without the polling the thumbnails need: the picture must be there as
        // soon as the submenu is shown.
        QCOMPARE(areaOfColour(original->grab().toImage(), kPictureColour).size(), shown);
        // The submenu as a whole, with its text and margins around the picture, has to fit on the
        // screen too.
        QVERIFY(original->width() <= screen.width());
        QVERIFY(original->height() <= screen.height());
    }
};

QTEST_MAIN(TestHistoryMenu)
#include "test_historymenu.moc"
