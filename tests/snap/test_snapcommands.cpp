// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapsession.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;
using namespace snaptest;

namespace {

// Few colours, so that every format but JPEG must give them back exactly.
QImage blocksPicture()
{
    // The constructor leaves the pixels uninitialised, so the fills below have to cover them all:
    // eight bands of 25 make up the full width of 200. Hue ends at 7 * 45 = 315 and value at 100 +
    // 7 * 20 = 240, both within what fromHsv accepts.
    QImage image(200, 100, QImage::Format_ARGB32);
    QPainter p(&image);
    for (int i = 0; i < 8; ++i)
        p.fillRect(i * 25, 0, 25, 100, QColor::fromHsv(i * 45, 200, 100 + i * 20));
    // The white block spans x 40 to 159 and y 30 to 69. It stays clear of pixel (12, 17), which
    // the hover test compares with the screen to tell whether the close button is drawn there.
    p.fillRect(40, 30, 120, 40, Qt::white);
    return image;
}

// Compares red, green and blue separately and ignores alpha. A difference equal to the tolerance
// still passes. Only every third pixel of every third row is read, for a 200 x 100 picture 67 * 34
// = 2278 points, so a flaw one pixel wide can go unnoticed.
bool closeTo(const QImage &a, const QImage &b, int tolerance)
{
    // This has to come first: the loops take their bounds from a alone and would read outside a
    // smaller b.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); y += 3)
        for (int x = 0; x < a.width(); x += 3) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance ||
                qAbs(qBlue(p) - qBlue(q)) > tolerance)
                return false;
        }
    return true;
}

} // namespace

// A snap's commands from real key presses and its context menu, under openbox.
class TestSnapCommands : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString picturePath_;
    // The reference that copies and saves are compared with. QImage's == also compares the pixel
    // format, so this must stay in the format the decoding helpers return.
    QImage picture_;

    using Opened = OpenedSnap;

    static Opened open(const QString &path) { return openSnap(path, {700, 600}); }

    // The snap is the only window of its program on screen.
    static bool menuGone(Opened &o)
    {
        // While a menu is up its window is in the list too, so the comparison fails. It also fails
        // once the snap itself is gone, since the list must then hold exactly its id.
        return searchWindows({QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                              QString::number(o.snaps->program().pid())}) == QList<quint64>{o.id};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        picture_ = blocksPicture();
        picturePath_ = dir_.filePath(QStringLiteral("picture.png"));
        QVERIFY(writePng(picture_, picturePath_));
    }

    // Runs before each data row as well as each plain test, so a row of keys() that writes
    // is_escape as 0 does not carry over into the next.
    void init() { writeFloatcapSettings({{"is_escape", 1}}); }

    void keys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("isEscape");
        QTest::addColumn<QRect>("change"); // dx, dy, dw, dh in screen pixels
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("shown");
        // A default QRect has x, y, width and height of 0, so adding it to the geometry in keys()
        // expects no change at all.
        const QRect none;
        QTest::newRow("left moves 1") << "Left" << true << QRect(-1, 0, 0, 0) << false << "";
        QTest::newRow("shift+left moves 10")
            << "shift+Left" << true << QRect(-10, 0, 0, 0) << false << "";
        QTest::newRow("ctrl+right moves 1")
            << "ctrl+Right" << true << QRect(1, 0, 0, 0) << false << "";
        QTest::newRow("alt+up moves 1 up") << "alt+Up" << true << QRect(0, -1, 0, 0) << false << "";
        QTest::newRow("shift+down moves 10 down")
            << "shift+Down" << true << QRect(0, 10, 0, 0) << false << "";
        // One step in makes 200 x 100 into 220 x 110. Half of the growth goes to each side, hence
        // 10 to the left and 5 up, and the centre stays where it was.
        QTest::newRow("ctrl+plus zooms in about the centre")
            << "ctrl+plus" << true << QRect(-10, -5, 20, 10) << false << "Zoom in";
        QTest::newRow("ctrl+keypad plus zooms in")
            << "ctrl+KP_Add" << true << QRect(-10, -5, 20, 10) << false << "Zoom in";
        QTest::newRow("ctrl+equal zooms in, plus being shift+equal")
            << "ctrl+equal" << true << QRect(-10, -5, 20, 10) << false << "Zoom in";
        // The step out is a tenth of the current size as well: 180 x 90, with the corner moving in
        // by 10 and 5.
        QTest::newRow("ctrl+minus zooms out")
            << "ctrl+minus" << true << QRect(10, 5, -20, -10) << false << "Zoom out";
        QTest::newRow("ctrl+asterisk switches the shadow off")
            << "ctrl+asterisk" << true << none << false << "Shadow off";
        QTest::newRow("ctrl+keypad asterisk switches the shadow off")
            << "ctrl+KP_Multiply" << true << none << false << "Shadow off";
        QTest::newRow("ctrl+w closes") << "ctrl+w" << true << none << true << "";
        QTest::newRow("escape closes when set") << "Escape" << true << none << true << "";
        QTest::newRow("escape stays when not set") << "Escape" << false << none << false << "";
        QTest::newRow("ctrl+escape stays when not set")
            << "ctrl+Escape" << false << none << false << "";
        QTest::newRow("ctrl+shift+w is a capital: nothing")
            << "ctrl+shift+w" << true << none << false << "";
        QTest::newRow("plus without ctrl: nothing") << "plus" << true << none << false << "";
        QTest::newRow("w without ctrl: nothing") << "w" << true << none << false << "";
    }
    void keys()
    {
        QFETCH(QString, keys);
        QFETCH(bool, isEscape);
        QFETCH(QRect, change);
        QFETCH(bool, closes);
        QFETCH(QString, shown);
        // Replaces what init() wrote, and has to come before the snap is opened so that the
        // program starts with this row's value.
        writeFloatcapSettings({{"is_escape", isEscape ? 1 : 0}});
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        // The log may already hold messages from opening the snap, so the check at the end counts
        // from here. The bare prefix matches a message of whatever text, which also catches one
        // that the row does not expect.
        const int messagesBefore = o.snaps->program().countLog(QStringLiteral("message '"));
        QVERIFY(key(keys));
        // Rows that close the snap end here, because everything below needs the window to still be
        // there to measure and to take another key.
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(!isMapped(o.id), kPatience);
            return;
        }
        // A 200 x 100 snap at (400, 400) that is zoomed in, for example, is expected at (390, 395)
        // with a size of 220 x 110.
        const QRect expected(o.geometry.x() + change.x(), o.geometry.y() + change.y(),
                             o.geometry.width() + change.width(),
                             o.geometry.height() + change.height());
        if (!shown.isEmpty())
            QVERIFY(o.snaps->program().waitForLog(message(shown)));
        // Where the row expects no change this passes at once, before the key may have been
        // handled, so on its own it proves nothing for those rows. The Left that follows does.
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(o.id), expected, kPatience);
        // Nothing more comes of the key: a second one, Left, is seen to move the snap by 1
        // after all the first one did.
        QVERIFY(key(QStringLiteral("Left")));
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(o.id), expected.translated(-1, 0), kPatience);
        QVERIFY(isMapped(o.id));
        // Left shows no message of its own, as its own row states, so the count may have grown
        // only by the one message this row names.
        QCOMPARE(o.snaps->program().countLog(QStringLiteral("message '")),
                 messagesBefore + (shown.isEmpty() ? 0 : 1));
    }

    void afloatTogglesOnTheSameWindow()
    {
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        // Reads the property anew on each call, so the retrying macros below see the state change
        // when the window manager gets to it.
        auto above = [&] {
            return xprop(o.id, QStringLiteral("_NET_WM_STATE"))
                .contains(QLatin1String("_NET_WM_STATE_ABOVE"));
        };
        // A snap starts afloat, so the first ctrl+a has to take the state away and the second has
        // to bring it back.
        QTRY_VERIFY_WITH_TIMEOUT(above(), kPatience);
        QVERIFY(key(QStringLiteral("ctrl+a")));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Afloat off"))));
        QTRY_VERIFY_WITH_TIMEOUT(!above(), kPatience);
        QVERIFY(key(QStringLiteral("ctrl+a")));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Afloat on"))));
        QTRY_VERIFY_WITH_TIMEOUT(above(), kPatience);
        // Same native window all along, still where it was.
        QVERIFY(isMapped(o.id));
        // Toggling must neither move nor resize the window, and o.id still being mapped shows that
        // it was not replaced by a new one.
        QCOMPARE(windowGeometry(o.id), o.geometry);
    }

    void zoomThenOriginalSizeKeepsTheBottomLeftCorner()
    {
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+plus")));
        // Waits for the zoom to take effect before ctrl+0 is sent, so that the return to the
        // original size starts from 220 x 110.
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(o.id).size(), QSize(220, 110), kPatience);
        QVERIFY(key(QStringLiteral("ctrl+0")));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Original Size"))));
        const QRect zoomed = o.geometry.adjusted(-10, -5, 10, 5);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. For a snap opened
        // at y 400 the zoomed one starts at 395 and ends at row 504, so the original size has to
        // start at 504 + 1 - 100 = 405 and end at row 504 again.
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(o.id),
                                  QRect(zoomed.x(), zoomed.bottom() + 1 - 100, 200, 100),
                                  kPatience);
        // The close button follows the top edge: 25 below it, 5 from the left.
        const QRect now = windowGeometry(o.id);
        QVERIFY(pointerTo(now.x() + 100, now.y() + 50));
        // The centre of the close button, (12, 17) from the snap's corner, the same point that the
        // hover test works out as buttonCentre.
        QVERIFY(pointerTo(now.x() + 12, now.y() + 17));
        QTRY_VERIFY_WITH_TIMEOUT(closeButtonShown(now.topLeft()), kPatience);
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(o.id), kPatience);
    }

    void tinySnapKeepsItsSizeButShowsItsMessages()
    {
        const QString path = dir_.filePath(QStringLiteral("tiny.png"));
        // At 9 x 9 the snap is expected to keep its size through both zooms, yet each command must
        // still be announced.
        QVERIFY(writePng(testPicture(9, 9), path));
        Opened o = open(path);
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+plus")));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Zoom in"))));
        QVERIFY(key(QStringLiteral("ctrl+minus")));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Zoom out"))));
        // Both messages have been seen by now, so both commands were taken, and a single
        // comparison without retries is meant to do.
        QCOMPARE(windowGeometry(o.id), o.geometry);
    }

    void copyAndCutDeliverTheLoadedSizeAfterZooms()
    {
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+plus")));
        QVERIFY(key(QStringLiteral("ctrl+plus")));
        // Each step works on the current size and not on the loaded one: 200 becomes 220, then
        // 242.
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(o.id).width(), 242, kPatience);
        // Puts foreign text on the clipboard first, so that the targets found afterwards can only
        // come from this ctrl+c and not from an earlier copy.
        ClipboardText held = setClipboardText(QStringLiteral("something else"));
        QVERIFY(key(QStringLiteral("ctrl+c")));
        QTRY_COMPARE_WITH_TIMEOUT(dataTargets(), kCopyTargets, kPatience);
        // The full 200 x 100 picture is expected although the snap on screen is 242 wide.
        QCOMPARE(magickDecodeData(clipboardData(QStringLiteral("image/png"))), picture_);
        // countLog looks at the program's whole log and not just at what followed the key. The
        // same total is checked again after the cut, which is how an extra message would show.
        QTRY_COMPARE_WITH_TIMEOUT(o.snaps->program().countLog(message(QStringLiteral("Copy"))), 2,
                                  kPatience);

        // Without this the clipboard would still offer what ctrl+c put there, and the checks after
        // the cut would pass even if ctrl+x copied nothing.
        held = setClipboardText(QStringLiteral("something else"));
        QVERIFY(key(QStringLiteral("ctrl+x")));
        QTRY_VERIFY_WITH_TIMEOUT(!isMapped(o.id), kPatience);
        // Read only after the window has gone, so the picture has to remain available for pasting
        // once its snap is closed.
        QTRY_COMPARE_WITH_TIMEOUT(dataTargets(), kCopyTargets, kPatience);
        QCOMPARE(magickDecodeData(clipboardData(QStringLiteral("image/png"))), picture_);
        QCOMPARE(magickDecodeData(clipboardData(QStringLiteral("image/tiff"))), picture_);
        // Cut shows no message; it would have before the snap went.
        QCOMPARE(o.snaps->program().countLog(message(QStringLiteral("Copy"))), 2);
    }

    // What pasting gets for each target a copy offers, read back as the programs that ask for it
    // would: the picture in four encodings, and the file itself for file managers and chats.
    void copyOffersEveryTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("image/png") << "image/png";
        QTest::newRow("image/tiff") << "image/tiff";
        QTest::newRow("image/bmp") << "image/bmp";
        QTest::newRow("image/jpeg") << "image/jpeg";
        QTest::newRow("text/uri-list") << "text/uri-list";
        QTest::newRow("x-special/gnome-copied-files") << "x-special/gnome-copied-files";
    }
    void copyOffersEveryTarget()
    {
        QFETCH(QString, target);
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        const ClipboardText held = setClipboardText(QStringLiteral("something else"));
        QVERIFY(key(QStringLiteral("ctrl+c")));
        QTRY_VERIFY_WITH_TIMEOUT(dataTargets().contains(target), kPatience);
        const QByteArray data = clipboardData(target);
        const QByteArray url = QUrl::fromLocalFile(picturePath_).toEncoded();
        // The two file targets differ in framing: text/uri-list ends its line with CR LF, while
        // the other starts with the word copy on a line of its own and has no line end after the
        // URL. JPEG is lossy and gets a tolerance of 12 per channel; the remaining encodings must
        // match exactly.
        if (target == QLatin1String("text/uri-list"))
            QCOMPARE(data, url + "\r\n");
        else if (target == QLatin1String("x-special/gnome-copied-files"))
            QCOMPARE(data, "copy\n" + url);
        else if (target == QLatin1String("image/jpeg"))
            QVERIFY(closeTo(magickDecodeData(data), picture_, 12));
        else
            QCOMPARE(magickDecodeData(data), picture_);
    }

    void contextMenu_data()
    {
        QTest::addColumn<QStringList>("keys"); // after the menu is up
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("closes");
        // Items: Copy, Copy Text, Cut, Save..., Quick Save, Zoom In, Zoom Out, Original Size,
        // Afloat, Not Afloat, Shadow, Opacity >, Rotate >, Shrink, Click Through, Mark Up, Revert
        // to Original, Close.
        auto downs = [](int n) { return QStringList(n, QStringLiteral("Down")); };
        // Nothing is selected when the menu opens, so the first Down lands on Copy and the number
        // of Downs equals the item's place in the list above: Zoom In is the sixth. Adding an item
        // to the menu shifts the counts of all those below it.
        QTest::newRow("zoom in") << downs(6) + QStringList{"Return"} << "Zoom in" << QSize(220, 110)
                                 << false;
        QTest::newRow("zoom out") << downs(7) + QStringList{"Return"} << "Zoom out"
                                  << QSize(180, 90) << false;
        QTest::newRow("not afloat lowers a floating snap")
            << downs(10) + QStringList{"Return"} << "Afloat off" << QSize(200, 100) << false;
        QTest::newRow("shadow toggles")
            << downs(11) + QStringList{"Return"} << "Shadow off" << QSize(200, 100) << false;
        QTest::newRow("close") << downs(18) + QStringList{"Return"} << "" << QSize() << true;
    }
    void contextMenu()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(QSize, size);
        QFETCH(bool, closes);
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        QVERIFY(pointerTo(o.geometry.x() + 150, o.geometry.y() + 20));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        // The keys must wait for the menu. A Down sent too early would reach the snap itself,
        // where arrow keys move it.
        QVERIFY(waitForMenu(*o.snaps, o.id));
        for (const QString &k : keys)
            QVERIFY(key(k));
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(!isMapped(o.id), kPatience);
            return;
        }
        QVERIFY(o.snaps->program().waitForLog(message(shown)));
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(o.id).size(), size, kPatience);
    }

    void contextMenuNotAfloatNeverRaises()
    {
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        QVERIFY(pointerTo(o.geometry.x() + 150, o.geometry.y() + 20));
        // The first round takes the floating state off. The second chooses the same item on a snap
        // that no longer floats, which must change nothing instead of toggling it back.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
            QVERIFY(waitForMenu(*o.snaps, o.id));
            for (int i = 0; i < 10; ++i)
                QVERIFY(key(QStringLiteral("Down")));
            QVERIFY(key(QStringLiteral("Return")));
            // The next round's click and keys must not meet the old menu, so wait until the snap
            // is the program's only visible window again.
            QVERIFY(waitUntil([&] { return menuGone(o); }));
        }
        // Left, seen to move the snap, comes after all the menu did.
        QVERIFY(key(QStringLiteral("Left")));
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(o.id), o.geometry.translated(-1, 0), kPatience);
        QTRY_VERIFY_WITH_TIMEOUT(!xprop(o.id, QStringLiteral("_NET_WM_STATE"))
                                      .contains(QLatin1String("_NET_WM_STATE_ABOVE")),
                                 kPatience);
        // Two choices but one message: the second round had nothing to change and so must not
        // announce anything.
        QCOMPARE(o.snaps->program().countLog(message(QStringLiteral("Afloat off"))), 1);
    }

    void hoverFollowsThePointerOnceTheMenuCloses_data()
    {
        QTest::addColumn<QPoint>("pointer"); // while the menu is up, from the snap's top-left
        // The eight Downs of the first row reach Original Size. On a snap that was never zoomed
        // this leaves the geometry alone, so the button position worked out from o.geometry still
        // holds.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("hovered");
        // The menu opens at (150, 80), its items running down below the snap.
        QTest::newRow("item chosen, pointer gone beside the menu")
            << QPoint(-60, 160) << QStringList(8, QStringLiteral("Down")) + QStringList{"Return"}
            << false;
        QTest::newRow("closed, pointer on the menu below the snap")
            << QPoint(180, 140) << QStringList{"Escape"} << false;
        QTest::newRow("closed, pointer back on the snap")
            << QPoint(60, 50) << QStringList{"Escape"} << true;
    }
    void hoverFollowsThePointerOnceTheMenuCloses()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QStringList, keys);
        QFETCH(bool, hovered);
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        const QPoint origin = o.geometry.topLeft();
        // The button starts 5 from the left, its bottom edge is 25 below the top, and it is 15
        // square. Half of that, rounded down, is 7, which gives (12, 17).
        const QPoint buttonCentre = origin + QPoint(5 + 7, 25 - 15 + 7);
        QVERIFY(pointerTo(origin.x() + 150, origin.y() + 80));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        QVERIFY(waitUntil(keyboardGrabbed));
        // This point is 50 below the snap's bottom edge, so the pointer has left the snap in every
        // row before it goes to its final place. In the last row it therefore really comes back.
        QVERIFY(pointerTo(origin.x() + 100, origin.y() + 150));
        QVERIFY(pointerTo(origin.x() + pointer.x(), origin.y() + pointer.y()));
        for (const QString &k : keys)
            QVERIFY(key(k));
        QVERIFY(waitUntil([] { return !keyboardGrabbed(); }));
        // The close button and the hover opacity show exactly while the pointer is over it.
        const auto state = [&] {
            const bool button = grabRoot().pixel(buttonCentre) != picture_.pixel(12, 17);
            const double opacity = xprop(o.id, QStringLiteral("_NET_WM_WINDOW_OPACITY"))
                                       .section(QLatin1Char(' '), -1)
                                       .toDouble() /
                                   0xffffffffu;
            // Button and opacity have to agree in the same reading; one of them being right is not
            // enough.
            return button == hovered && qAbs(opacity - (hovered ? 0.9 : 1.0)) < 0.005;
        };
        QVERIFY2(waitUntil(state),
                 qPrintable(xprop(o.id, QStringLiteral("_NET_WM_WINDOW_OPACITY"))));
    }

    void contextMenuOpacitySetsTheWindowOpacity()
    {
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        QVERIFY(pointerTo(o.geometry.x() + 150, o.geometry.y() + 20));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        // Twelve Downs reach Opacity and Right enters its submenu with the first item already
        // selected, so three more Downs are enough for the fourth.
        QVERIFY(waitForMenu(*o.snaps, o.id));
        // Opacity >, then its fourth item, 50%.
        for (const char *k :
             {"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down",
              "Down", "Down", "Right", "Down", "Down", "Down", "Return"})
            QVERIFY(key(QLatin1String(k)));
        // Of the full 32-bit scale: 0.45 while the pointer is over the snap, half once it left.
        const auto opacityIs = [&](double opacity) {
            // The property holds a whole number, so allow for rounding: 0.45 of the scale is
            // 1932735282.75, and either neighbour is accepted. A double holds 32-bit values
            // exactly, so the parsing adds no error.
            return qAbs(xprop(o.id, QStringLiteral("_NET_WM_WINDOW_OPACITY"))
                            .section(QLatin1Char(' '), -1)
                            .toDouble() -
                        opacity * 0xffffffffu) < 2;
        };
        // The chosen half times the 0.9 that applies under the pointer, which is still over the
        // snap after the menu closes.
        QTRY_VERIFY2_WITH_TIMEOUT(opacityIs(0.45),
                                  qPrintable(xprop(o.id, QStringLiteral("_NET_WM_WINDOW_OPACITY"))),
                                  kPatience);
        QVERIFY(pointerTo(o.geometry.x() + 400, o.geometry.y() + 300));
        QTRY_VERIFY2_WITH_TIMEOUT(opacityIs(0.5),
                                  qPrintable(xprop(o.id, QStringLiteral("_NET_WM_WINDOW_OPACITY"))),
                                  kPatience);
    }

    void saveWritesTheFormatOfTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("format");
        QTest::newRow(".JPG") << "a.JPG"
                              << "a.JPG"
                              << "JPEG";
        QTest::newRow(".Jpeg") << "b.Jpeg"
                               << "b.Jpeg"
                               << "JPEG";
        QTest::newRow(".png") << "c.png"
                              << "c.png"
                              << "PNG";
        // GIF holds at most 256 colours. The picture has nine, the eight bands and white, so it
        // can be compared exactly like the lossless formats.
        QTest::newRow(".GIF") << "d.GIF"
                              << "d.GIF"
                              << "GIF";
        QTest::newRow(".tiff") << "e.tiff"
                               << "e.tiff"
                               << "TIFF";
        QTest::newRow(".tif") << "f.tif"
                              << "f.tif"
                              << "TIFF";
        // BMP3 is ImageMagick's name for a BMP with the version 3 header, so these two rows pin
        // down the header as well as the format.
        QTest::newRow(".bmp") << "i.bmp"
                              << "i.bmp"
                              << "BMP3";
        QTest::newRow(".BMP") << "j.BMP"
                              << "j.BMP"
                              << "BMP3";
        QTest::newRow(".webp") << "k.webp"
                               << "k.webp"
                               << "WEBP";
        // The chosen filter's, which is the snap's own format until the user picks another.
        QTest::newRow("no extension: the filter's added") << "g"
                                                          << "g.png"
                                                          << "PNG";
        // The extension is appended and does not replace the unknown one: h.txt becomes h.txt.png.
        QTest::newRow("unknown extension: the filter's added") << "h.txt"
                                                               << "h.txt.png"
                                                               << "PNG";
    }
    void saveWritesTheFormatOfTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, savedAs);
        QFETCH(QString, format);
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+plus"))); // saving ignores the zoom
        QVERIFY(key(QStringLiteral("ctrl+s")));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Save"))));
        QVERIFY(waitForSaveDialog());
        const QString typed = dir_.filePath(QStringLiteral("saved/") + name);
        const QString path = dir_.filePath(QStringLiteral("saved/") + savedAs);
        QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("saved"))));
        QVERIFY(typeIntoSaveDialog(typed));
        // The log names the file as a URL. Waiting for this line keeps the checks below from
        // reading a file that is not there yet or is only half written.
        QVERIFY(o.snaps->program().waitForLog(
            QStringLiteral("file saved '%1'").arg(QUrl::fromLocalFile(path).toString())));
        QCOMPARE(magickFormat(path), format);
        const QImage saved = magickDecode(path);
        if (format == QLatin1String("JPEG"))
            QVERIFY(closeTo(saved, picture_, 12));
        else
            QCOMPARE(saved, picture_);
        // Where an extension was added, nothing may have been left under the name as it was typed.
        if (typed != path)
            QVERIFY(!QFile::exists(typed));
    }

    void secondSaveProposesTheFirstName()
    {
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        const QString folder = dir_.filePath(QStringLiteral("again"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(key(QStringLiteral("ctrl+s")));
        QVERIFY(waitForSaveDialog());
        QVERIFY(typeIntoSaveDialog(folder + QStringLiteral("/typed.png")));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("typed.png'")));
        // The first dialog has to be gone before the second is asked for, or waitForSaveDialog()
        // could be satisfied by the old one and Return would go to the wrong window.
        QTRY_VERIFY_WITH_TIMEOUT(searchWindows({QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--name"), QStringLiteral("^Save$")})
                                     .isEmpty(),
                                 kPatience);
        QVERIFY(key(QStringLiteral("ctrl+s")));
        QVERIFY(waitForSaveDialog());
        QVERIFY(key(QStringLiteral("Return")));
        // The second dialog proposes the folder of the last save, but with the name of the opened
        // picture and not typed.png.
        const QString proposed = folder + QStringLiteral("/picture.png");
        QVERIFY(o.snaps->program().waitForLog(
            QStringLiteral("file saved '%1'").arg(QUrl::fromLocalFile(proposed).toString())));
        QCOMPARE(magickDecode(proposed), picture_);
    }

    void cancellingSavesNothing()
    {
        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+s")));
        QVERIFY(waitForSaveDialog());
        QVERIFY(key(QStringLiteral("Escape")));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("Cancel button was pressed.")));
        // A single look at the log is enough only because the cancel line has already been seen;
        // checked earlier, this would pass before the dialog had reacted.
        QVERIFY(!o.snaps->program().log().contains(QStringLiteral("file saved")));
        QVERIFY(isMapped(o.id));
    }

    void saveIntoAFolderThatCannotBeWrittenFails()
    {
        const QString folder = dir_.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString kept = folder + QStringLiteral("/kept.png");
        // The file has to be created before the folder is made immutable, since no entry can be
        // added afterwards.
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the old content");
        file.close();
        // Tests run as root, for whom permissions are no obstacle; an immutable folder is.
        if (run(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}).exitCode != 0)
            QSKIP("chattr +i does not work on this file system");
        // Runs on every way out, a failed QVERIFY included; otherwise the folder could not be
        // deleted with dir_. It is set up only once chattr has succeeded, and being declared
        // before the snap, it runs after the snap has been destroyed.
        auto unlock = qScopeGuard([&] {
            run(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        });

        Opened o = open(picturePath_);
        QVERIFY(o.ready());
        QVERIFY(key(QStringLiteral("ctrl+s")));
        QVERIFY(waitForSaveDialog());
        QVERIFY(typeIntoSaveDialog(kept));
        // The dialog asks before replacing the file.
        QVERIFY(waitForSaveDialog(2));
        QVERIFY(key(QStringLiteral("alt+y")));
        QVERIFY(o.snaps->program().waitForLog(message(QStringLiteral("Save failed"))));
        QVERIFY(o.snaps->program().waitForLog(QStringLiteral("cannot save '%1': ").arg(kept)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The flag is on the folder alone, so kept.png itself could still be written in place. The
        // old content shows that the failed save did not do that.
        QCOMPARE(file.readAll(), QByteArray("the old content"));
        // Hidden files are listed too, so a temporary file left behind by the failed save would
        // show up here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.png"});
    }
};

QTEST_MAIN(TestSnapCommands)
#include "test_snapcommands.moc"
