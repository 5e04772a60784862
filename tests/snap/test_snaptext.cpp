// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapsession.h"

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;
using namespace snaptest;

namespace {

// The long-page, menu and row tests read this target first, under a retry; the row test then asks
// for UTF8_STRING and TEXT as well.
const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");
// Put on the clipboard ahead of a reading. Tests that expect no copy compare with it at the end,
// so it must differ from every text drawn in the pictures.
const QString kBefore = QStringLiteral("what the clipboard held before");
// Reading a picture takes a second or two; a loaded machine may take many more.
constexpr int kReadingMs = 60000;

// A page long enough that reading it takes the engine seconds.
constexpr int kLongPageLines = 80;

QString longPageLine(int i)
{
    return QStringLiteral("Line %1 of a long page that keeps the engine busy for a while.").arg(i);
}

QImage longPage()
{
    QStringList page;
    for (int i = 0; i < kLongPageLines; ++i)
        page << longPageLine(i);
    return textPicture(page, QStringLiteral("DejaVu Sans"), 11, QColor(0x20, 0x20, 0x20),
                       Qt::white);
}

} // namespace

// Copy Text on real snaps: Ctrl+Shift+C or the context menu, the clipboard read back by xclip.
class TestSnapText : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;

    using Opened = OpenedSnap;

    // The name becomes the file name, and the data tags are passed in as names, so a tag with a
    // slash would point into a directory that does not exist. If the picture cannot be written, a
    // default Opened comes back; callers check ready() before they use anything in it. The tests
    // follow the program through its log, hence kMessageLog in every start.
    Opened open(const QImage &picture, const QString &name, const QStringList &environment = {})
    {
        const QString path = dir_.filePath(name + QStringLiteral(".png"));
        if (!writePng(picture, path))
            return {};
        return openSnap(path, {600, 500}, kMessageLog + environment);
    }

    // Opens the snap's context menu with a right click and waits until it shows.
    static bool openMenu(const Opened &o)
    {
        // The steps run in order and stop at the first that fails. Exactly one popup is awaited,
        // so a menu or tool tip still open from before would make this fail or pass too early.
        const QPoint centre = o.geometry.center();
        return pointerTo(centre.x(), centre.y()) &&
               xdotool({QStringLiteral("click"), QStringLiteral("3")}) &&
               waitUntil([&] { return popups(o).size() == 1; });
    }

    // The program's popups on screen (menus, tool tips): its mapped override-redirect windows.
    static QList<quint64> popups(const Opened &o)
    {
        // The search by process id also finds the snap's own window. A window that is not
        // override-redirect is dropped, and a window that vanishes between the search and xwininfo
        // simply gives no match.
        QList<quint64> found;
        for (quint64 id : searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                         QString::number(o.snaps->program().pid())}))
            if (run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)})
                    .out.contains("Override Redirect State: yes"))
                found << id;
        return found;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    // Runs after each test and each data row, failed ones included, so that the one-second
    // ocr_time_limit of the time limit test does not carry over into other readings.
    void cleanup() { writeFloatcapSettings({}, SettingsWrite::Replace); }

    // Each row pairs a picture with the exact text expected on the clipboard: lines joined by one
    // newline, with none at the end. The tag also serves as the picture's file name.
    void ctrlShiftCCopiesTheText_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("text"); // empty: no text to find
        const QColor ink(0x20, 0x20, 0x20), paper(Qt::white);
        const QString sans = QStringLiteral("DejaVu Sans"),
                      mono = QStringLiteral("DejaVu Sans Mono");
        const QString line = QStringLiteral("Snaps float above every window until you close them.");
        QTest::newRow("light, 12 px") << textPicture({line}, sans, 12, ink, paper) << line;
        const QStringList terminal = {QStringLiteral("user@desk:~$ make check"),
                                      QStringLiteral("All 42 tests passed in 3.5 seconds")};
        QTest::newRow("dark terminal, two lines")
            << textPicture(terminal, mono, 12, QColor(0xd0, 0xd0, 0xd0), QColor(0x1e, 0x1e, 0x1e))
            << terminal.join(QLatin1Char('\n'));
        const QString sharp = QStringLiteral("Press the keys again to read the words once more.");
        QTest::newRow("twice the pixels") << textPicture({sharp}, sans, 11, ink, paper, 2) << sharp;
        // Set with a line's space between lines: still one line per line.
        const QStringList wide = {QStringLiteral("Widely spaced lines read as they are set."),
                                  QString(), QStringLiteral("Each one is still a single line."),
                                  QString(), QStringLiteral("No empty line comes between them.")};
        // Five entries are drawn, two of them empty; the expected text joins only entries 0, 2 and
        // 4, so it has three lines and no empty one.
        QTest::newRow("widely spaced lines")
            << textPicture(wide, sans, 12, ink, paper)
            << QStringList{wide[0], wide[2], wide[4]}.join(QLatin1Char('\n'));
        // A paragraph's end still leaves its empty line.
        const QStringList paragraphs = {QStringLiteral("The first paragraph ends here."),
                                        QStringLiteral("Its second line is short."), QString(),
                                        QStringLiteral("A new paragraph starts here.")};
        // Here the empty entry stays in the expected text, as two newlines in a row. Unlike the
        // row above, the first two lines stand close together, so the gap before the third is
        // wider than the usual line spacing.
        QTest::newRow("two paragraphs")
            << textPicture(paragraphs, sans, 12, ink, paper) << paragraphs.join(QLatin1Char('\n'));
        // One flat colour without any drawing. The empty text beside it sends the test down its
        // "No Text Found" branch.
        QImage blank(320, 160, QImage::Format_RGB32);
        blank.fill(QColor(0x3a, 0x6e, 0xa5));
        QTest::newRow("no text") << blank << QString();
    }
    void ctrlShiftCCopiesTheText()
    {
        QFETCH(QImage, picture);
        QFETCH(QString, text);
        Opened o = open(picture, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(o.ready());
        // After the snap's own copy of its picture.
        const ClipboardText held = setClipboardText(kBefore);
        QVERIFY(key(QStringLiteral("ctrl+shift+c")));
        // Seen within the default wait, this shows that the key press started a reading; only the
        // result gets the long kReadingMs.
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Reading Text…"))));
        if (text.isEmpty()) {
            QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("No Text Found")),
                                                  kReadingMs));
            // Compared once, without a retry: the result is already logged, and the clipboard is
            // expected not to have changed at all.
            QCOMPARE(clipboardData(QStringLiteral("UTF8_STRING")), kBefore.toUtf8());
            return;
        }
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Text Copied")), kReadingMs));
        // The log line and the clipboard reach the test by separate ways, so the first read is
        // retried. Once it matches, the same copy is on offer and the other targets are read just
        // once.
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(clipboardData(kUtf8Text)), text, kPatience);
        QCOMPARE(QString::fromUtf8(clipboardData(QStringLiteral("UTF8_STRING"))), text);
        QCOMPARE(QString::fromUtf8(clipboardData(QStringLiteral("TEXT"))), text);
        QVERIFY(isMapped(o.id));
    }

    // Copy Text reads the picture as it is marked up: words under a mosaic are gone.
    void readsThePictureWithItsMarkup()
    {
        const QString line = QStringLiteral("The password is hunter2 and nobody should read it.");
        Opened o = open(textPicture({line}, QStringLiteral("DejaVu Sans"), 12,
                                    QColor(0x20, 0x20, 0x20), Qt::white),
                        QStringLiteral("mosaic"));
        QVERIFY(o.ready());
        // Read as it was taken first.
        QVERIFY(key(QStringLiteral("ctrl+shift+c")));
        // This first reading proves that the engine can read the line at all. Without it, "No Text
        // Found" further down could come from an unreadable picture instead of the mosaic.
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Text Copied")), kReadingMs));
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(clipboardData(kUtf8Text)), line, kPatience);
        QVERIFY(key(QStringLiteral("ctrl+e")));
        // The tool key that follows means the mosaic only once markup is on, so the test waits for
        // the log to say so.
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("markup on")));
        // One pixel inside the corners, so that both press and release land on the snap while the
        // mosaic still covers the words.
        const QPoint from = o.geometry.topLeft() + QPoint(1, 1);
        const QPoint to = o.geometry.bottomRight() - QPoint(1, 1);
        QVERIFY(key(QStringLiteral("m")));
        QVERIFY(pointerTo(from.x(), from.y()));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        for (int i = 1; i <= 8; ++i) {
            // Multiplied before it is divided, so the last step lands exactly on the far corner.
            // With 400 pixels to cross, the steps are at 50, 100 and so on up to 400.
            const QPoint at = from + (to - from) * i / 8;
            QVERIFY(pointerTo(at.x(), at.y()));
        }
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        // The clipboard still holds the line from the first reading. It is replaced here so that
        // the last comparison can tell whether the second reading copied anything.
        const ClipboardText held = setClipboardText(kBefore);
        QVERIFY(key(QStringLiteral("ctrl+shift+c")));
        // The first reading ended in "Text Copied", so this message can only come from the second.
        QVERIFY(
            o.snaps->program().waitForLog(message(QStringLiteral("No Text Found")), kReadingMs));
        QCOMPARE(clipboardData(QStringLiteral("UTF8_STRING")), kBefore.toUtf8());
    }

    // The item after Copy. The engine is made at the first reading, not before, and kept.
    void contextMenuCopiesTheText()
    {
        const QString line = QStringLiteral("Choose a folder for saved pictures, then press Save.");
        // Logged when the engine is made. Counting it shows both when that happens and that it
        // happens once: none after opening, one after the first reading, still one after the
        // second.
        const QString engineMade = QStringLiteral("text engine ready");
        Opened o = open(textPicture({line}, QStringLiteral("DejaVu Sans"), 13,
                                    QColor(0x20, 0x20, 0x20), Qt::white),
                        QStringLiteral("menu"));
        QVERIFY(o.ready());
        QVERIFY(!o.snaps->program().log().contains(engineMade));
        ClipboardText held = setClipboardText(kBefore);
        QVERIFY(openMenu(o));
        // The first Down selects Copy, the second Copy Text, and Return triggers it. An item added
        // above these would make the test pick the wrong one.
        for (const char *k : {"Down", "Down", "Return"})
            QVERIFY(key(QLatin1String(k)));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Reading Text…"))));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Text Copied")), kReadingMs));
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(clipboardData(kUtf8Text)), line, kPatience);
        QCOMPARE(o.snaps->program().countLog(engineMade), 1);

        // The same line is expected twice, so the old copy has to go first; otherwise the check
        // below would pass without a second reading.
        held = setClipboardText(kBefore);
        QVERIFY(key(QStringLiteral("ctrl+shift+c")));
        // The first reading's message is still in the log, so its presence proves nothing here;
        // only a count of two shows that the second reading ended.
        QVERIFY(waitUntil(
            [&] {
                return o.snaps->program().countLog(message(QStringLiteral("Text Copied"))) == 2;
            },
            kReadingMs));
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(clipboardData(kUtf8Text)), line, kPatience);
        QCOMPARE(o.snaps->program().countLog(engineMade), 1);
    }

    // The snap follows a real-speed drag while a long page is read.
    void theSnapMovesWhileItReads()
    {
        Opened o = open(longPage(), QStringLiteral("moving"));
        QVERIFY(o.ready());
        const ClipboardText held = setClipboardText(kBefore);
        QVERIFY(key(QStringLiteral("ctrl+shift+c")));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Reading Text…"))));
        QVERIFY(pointerTo(o.geometry.center().x(), o.geometry.center().y()));
        QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        // Four steps of 20 by 10 pixels add up to the 80 by 40 by which the window is expected to
        // have moved.
        for (int step = 0; step < 4; ++step)
            QVERIFY(xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                             QStringLiteral("20"), QStringLiteral("10")}));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(o.id).topLeft(),
                                  o.geometry.topLeft() + QPoint(80, 40), kPatience);
        // Checked after the move was seen and before the result is awaited: the window moved while
        // the reading was still going on. This holds only while the page takes longer to read than
        // the drag, so kLongPageLines must not be made much smaller.
        QVERIFY(!o.snaps->program().log().contains(message(QStringLiteral("Text Copied"))));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Text Copied")), kReadingMs));
        // A trailing newline would add an empty last entry and make 81, so the count checks the
        // end of the text too. The lines between the first and the last are checked by number
        // only.
        const QStringList lines = QString::fromUtf8(clipboardData(kUtf8Text)).split(u'\n');
        QCOMPARE(lines.size(), int(kLongPageLines));
        QCOMPARE(lines.first(), longPageLine(0));
        QCOMPARE(lines.last(), longPageLine(kLongPageLines - 1));
    }

    // Closing a snap while it reads ends the reading: the program goes on and the clipboard
    // keeps what it had.
    void closingWhileReadingCancels()
    {
        Opened o = open(longPage(), QStringLiteral("closed"));
        QVERIFY(o.ready());
        const ClipboardText held = setClipboardText(kBefore);
        QVERIFY(key(QStringLiteral("ctrl+shift+c")));
        // The snap is closed only after the reading is known to have begun; closed earlier, there
        // would be nothing to cancel.
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Reading Text…"))));
        QVERIFY(key(QStringLiteral("ctrl+w")));
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(o.id), kPatience);
        // The window goes first and the engine may stop later, so this gets the long wait. The
        // checks below come after it, when the reading is over and can no longer copy its text.
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("reading cancelled"), kReadingMs));
        QVERIFY(o.snaps->program().isRunning());
        QVERIFY(!o.snaps->program().log().contains(message(QStringLiteral("Text Copied"))));
        QCOMPARE(clipboardData(QStringLiteral("UTF8_STRING")), kBefore.toUtf8());
    }

    // A wall of text that no machine reads in a second: with ocr_time_limit at one second the
    // snap says it gave up, and the clipboard keeps what it held.
    void aReadingBeyondItsTimeLimitSaysSo()
    {
        // Each of the 400 lines holds its sentence twice, joined without a newline, so the picture
        // has five times as many lines as the long page, and much longer ones.
        QStringList wall;
        for (int i = 0; i < 400; ++i)
            wall << QStringLiteral("Line %1 of a wall of text, with words enough to keep the "
                                   "engine busy for a while, and then some more words.")
                        .arg(i)
                        .repeated(2);
        // Written before open() starts the program, so that the limit is in the settings from its
        // start.
        writeFloatcapSettings({{QStringLiteral("ocr_time_limit"), 1}});
        Opened o = open(textPicture(wall, QStringLiteral("DejaVu Sans"), 11,
                                    QColor(0x20, 0x20, 0x20), Qt::white),
                        QStringLiteral("wall"));
        QVERIFY(o.ready());
        const ClipboardText held = setClipboardText(kBefore);
        QVERIFY(key(QStringLiteral("ctrl+shift+c")));
        // The wait is far longer than the limit itself, since a loaded machine may be late to
        // start the reading or to report that it gave up.
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Reading Took Too Long")),
                                              kReadingMs));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("gave up reading")));
        QVERIFY(!o.snaps->program().log().contains(message(QStringLiteral("Text Copied"))));
        QCOMPARE(clipboardData(QStringLiteral("UTF8_STRING")), kBefore.toUtf8());
        QVERIFY(isMapped(o.id));
    }

    // Without the language data Floatcap runs as ever; the item is greyed out and says why.
    void withoutLanguageDataTheItemIsDisabled()
    {
        // An existing but empty directory, passed as TESSDATA_PREFIX, hides language data that the
        // machine may have installed.
        const QString empty = dir_.filePath(QStringLiteral("no-tessdata"));
        QVERIFY(QDir().mkpath(empty));
        Opened o = open(textPicture({QStringLiteral("Some words")}, QStringLiteral("DejaVu Sans"),
                                    14, Qt::black, Qt::white),
                        QStringLiteral("nodata"), {QStringLiteral("TESSDATA_PREFIX=") + empty});
        QVERIFY(o.ready());
        const ClipboardText held = setClipboardText(kBefore);
        QVERIFY(key(QStringLiteral("ctrl+shift+c")));
        // The default wait is enough here: the refusal comes without a reading.
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Cannot Read Text"))));
        QVERIFY(o.snaps->program().waitForLog(
            QStringLiteral("the package tesseract-ocr-eng is not installed")));
        QVERIFY(openMenu(o));
        // The pointer on the second item, where the test's own menu of the same two items and
        // style has it: its tool tip opens.
        QMenu same;
        // Texts and order must match the program's own menu, shortcuts included, since they decide
        // the width and height of the items and so where the pointer goes.
        same.addAction(QStringLiteral("Copy\tCtrl+C"));
        const QRect item =
            same.actionGeometry(same.addAction(QStringLiteral("Copy Text\tCtrl+Shift+C")));
        // The item's rectangle is relative to its menu, so the popup's corner on screen is added.
        // The menu is the only popup at this point, which makes the first entry the right one.
        const QPoint at = windowGeometry(popups(o).value(0)).topLeft() + item.center();
        // Two moves, two pixels apart, so that the menu sees the pointer move within the item and
        // not just arrive there.
        QVERIFY(pointerTo(at.x() - 2, at.y()));
        QVERIFY(pointerTo(at.x(), at.y()));
        // The menu and its tool tip make two.
        QVERIFY(waitUntil([&] { return popups(o).size() == 2; }));
        // A click on the greyed item starts nothing.
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        // The click leaves the menu open, because a disabled item does not trigger; Escape closes
        // it, and the snap must still be there at the end.
        QVERIFY(key(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(popups(o).isEmpty(), kPatience);
        // The whole log is searched, so this covers the key press at the start as well as the
        // click.
        QVERIFY(!o.snaps->program().log().contains(message(QStringLiteral("Reading Text…"))));
        QCOMPARE(clipboardData(QStringLiteral("UTF8_STRING")), kBefore.toUtf8());
        QVERIFY(isMapped(o.id));
    }
};

// With Qt Widgets in use this creates a QApplication, which the QMenu in the last test needs.
QTEST_MAIN(TestSnapText)
#include "test_snaptext.moc"
