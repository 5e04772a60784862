// SPDX-License-Identifier: GPL-3.0-or-later
// The state file's format and the placement rule of reopened snaps, without a display.
#include <keep/statefile.h>

#include <QTest>

using namespace keep;

namespace {

// Runs states through encode() and decode(), some built as objects and some written by hand as
// JSON lines, and checks what is read, what is dropped and what is reported. decode() adds a line
// to `skipped` for what it leaves out, so the tests read that list beside the result. The
// hand-written cases start from this sound snap line, whose %1 is the slot where snapWith() puts a
// markup field or nothing. Picture names and the fitting of frames to screens are checked on their
// own, with plain values from tables.
const QByteArray kSnapLine =
    "{\"snap\":{\"picture\":\"0123456789abcdef0123456789abcdef01234567.png\","
    "\"frame\":{\"x\":10,\"y\":20,\"width\":200,\"height\":100},\"opacity\":1,\"afloat\":true,"
    "\"shadow\":false,\"name\":\"a.png\"%1}}";

QByteArray snapWith(const QByteArray &markup)
{
    // A copy, because replace() changes the array in place. The comma comes with the field, so an
    // empty markup gives an object without the field and still valid JSON.
    QByteArray line = kSnapLine;
    return "{\"floatcap_state\":1}\n" +
           line.replace("%1", markup.isEmpty() ? QByteArray() : ",\"markup\":" + markup) + '\n';
}

// The points are a flat list of x and y in turn: [1,2,30,40] is the line from (1,2) to (30,40).
QByteArray lineShape(const QByteArray &points = "[1,2,30,40]")
{
    return "{\"tool\":\"line\",\"colour\":\"#ffe51c23\",\"width\":4,\"points\":" + points + "}";
}

} // namespace

class TestStateFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writtenStateReadsBackTheSame()
    {
        State state;
        // The two snaps differ in each field, and the second leaves the last look fields at their
        // defaults. The first has a negative and a fractional frame value, which rounding to whole
        // numbers would change.
        state.snaps = {
            {QStringLiteral("0123456789abcdef0123456789abcdef01234567.png"),
             SnapLook{QRectF(-120.5, 33.25, 640, 480.5), 0.3, false, true, {3, true}, true, true},
             QStringLiteral("2026-12-24 21.14.03.png")},
            {QStringLiteral("fedcba9876543210fedcba9876543210fedcba98.jpeg"),
             SnapLook{QRectF(0, 0, 1, 1), 1.0, true, false}, QString()}};
        // The history's file name has a space, an ampersand and a letter beyond ASCII, so it also
        // checks the text encoding on the way out and back.
        state.history = {{QStringLiteral("fedcba9876543210fedcba9876543210fedcba98.jpeg"),
                          QStringLiteral("2026-12-24 21.14.03 ü & co.jpeg")}};
        QStringList skipped;
        const State read = decode(encode(state), &skipped);
        QVERIFY2(skipped.isEmpty(), qPrintable(skipped.join('\n')));
        // Must stand before the loop: QCOMPARE leaves the test on a mismatch, so the indexing
        // below never runs past the end.
        QCOMPARE(read.snaps.size(), 2);
        for (qsizetype i = 0; i < 2; ++i) {
            QCOMPARE(read.snaps[i].picture, state.snaps[i].picture);
            QCOMPARE(read.snaps[i].look.frame, state.snaps[i].look.frame);
            QCOMPARE(read.snaps[i].look.opacity, state.snaps[i].look.opacity);
            QCOMPARE(read.snaps[i].look.afloat, state.snaps[i].look.afloat);
            QCOMPARE(read.snaps[i].look.shadow, state.snaps[i].look.shadow);
            // Uses QVERIFY with ==, so a mismatch is reported without the two values.
            QVERIFY(read.snaps[i].look.orientation == state.snaps[i].look.orientation);
            QCOMPARE(read.snaps[i].look.shrunk, state.snaps[i].look.shrunk);
            QCOMPARE(read.snaps[i].look.clickThrough, state.snaps[i].look.clickThrough);
            QCOMPARE(read.snaps[i].name, state.snaps[i].name);
        }
        QCOMPARE(read.history.size(), 1);
        QCOMPARE(read.history[0].captureName, state.history[0].captureName);
        QCOMPARE(read.history[0].picture, state.history[0].picture);
    }

    void shapesReadBackTheSame()
    {
        using markup::Tool;
        const QColor red(0xe5, 0x1c, 0x23);
        KeptSnap snap{QStringLiteral("0123456789abcdef0123456789abcdef01234567.png"),
                      SnapLook{QRectF(0, 0, 100, 100), 1.0, true, false}, QString()};
        // The point counts follow the tool: a pen stroke has three here, text and marker one, the
        // others two. Text alone carries a string and the marker alone a number, 3. The ellipse
        // has alpha 128, so a colour written without its alpha would fail.
        snap.shapes = {
            {Tool::Pen, {{1.5, 2}, {3, 4}, {5, 6.25}}, red, 4, {}, 0},
            {Tool::Highlighter, {{1, 1}, {9, 9}}, Qt::yellow, 6, {}, 0},
            {Tool::Arrow, {{0, 0}, {-20, 30}}, Qt::blue, 2, {}, 0},
            {Tool::Ellipse, {{5, 5}, {50, 40}}, QColor(1, 2, 3, 128), 8, {}, 0},
            {Tool::Text, {{7, 8}}, Qt::black, 4, QStringLiteral("مرحبا – hello"), 0},
            {Tool::Marker, {{30, 30}}, red, 4, {}, 3},
            {Tool::Mosaic, {{10, 10}, {60, 30}}, red, 4, {}, 0},
        };
        QStringList skipped;
        const State read = decode(encode(State{{snap}, {}}), &skipped);
        QVERIFY2(skipped.isEmpty(), qPrintable(skipped.join('\n')));
        QCOMPARE(read.snaps.size(), 1);
        // Compares the whole lists, so the order of the shapes counts as well.
        QCOMPARE(read.snaps[0].shapes, snap.shapes);
    }

    void aStateFromBeforeMarkupReadsAsItWas()
    {
        QStringList skipped;
        // An empty argument leaves the markup field out altogether; it does not write an empty
        // list.
        const State read = decode(snapWith({}), &skipped);
        QVERIFY2(skipped.isEmpty(), qPrintable(skipped.join('\n')));
        QCOMPARE(read.snaps.size(), 1);
        QVERIFY(read.snaps[0].shapes.isEmpty());
        // And one without markup writes no field an older Floatcap would not know.
        QVERIFY(!encode(read).contains("markup"));
    }

    // The snap stays in every row; what is unsound of its markup goes, told in one line.
    void hostileMarkup_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<int>("shapes");
        QTest::addColumn<QString>("told");
        // The parameter types fix what goes into the row. The table needs exactly the column
        // types, and a bare string literal would not match.
        const auto row = [](const char *name, const QByteArray &markup, int shapes,
                            const QString &told) {
            QTest::newRow(name) << markup << shapes << told;
        };
        // Builds the list by hand, with a comma before each shape but the first.
        QByteArray many = "[";
        for (int i = 0; i < 100000; ++i)
            many += (i ? "," : "") + lineShape();
        many += "]";
        // Of 100,000 shapes 90,000 are reported as left out, so this row holds as long as
        // kMaxShapes is 10,000.
        row("100,000 shapes", QByteArray(many), kMaxShapes,
            QStringLiteral("90000 shapes beyond the first"));
        // One sound shape stands beside the bad one, so the row shows that a bad point costs its
        // own shape and not its neighbour.
        row("a point that is no number",
            QByteArray("[" + lineShape() + "," + lineShape("[1,null,3,4]") + "]"), 1,
            QStringLiteral("a point is out"));
        // 1e300 is a valid, finite number in JSON, so a range check has to catch it, not the
        // parser.
        row("a huge coordinate", QByteArray("[" + lineShape("[1,2,1e300,4]") + "]"), 0,
            QStringLiteral("a point is out"));
        row("a megabyte of text",
            QByteArray("[{\"tool\":\"text\",\"colour\":\"#ff000000\",\"width\":4,\"points\":[1,2],"
                       "\"text\":\"" +
                       QByteArray(1024 * 1024, 'a') + "\"}]"),
            0, QStringLiteral("its text is empty or longer"));
        row("an unknown tool",
            QByteArray(
                "[{\"tool\":\"laser\",\"colour\":\"#ff000000\",\"width\":4,\"points\":[1,2,3,4]}]"),
            0, QStringLiteral("its tool is none"));
        row("select is no shape",
            QByteArray("[{\"tool\":\"select\",\"colour\":\"#ff000000\",\"width\":4,\"points\":[1,2,"
                       "3,4]}]"),
            0, QStringLiteral("its tool is none"));
        // Six numbers make three points, while a line has two.
        row("a line of three points", QByteArray("[" + lineShape("[1,2,3,4,5,6]") + "]"), 0,
            QStringLiteral("its points are not"));
        row("a width of none",
            QByteArray(
                "[{\"tool\":\"pen\",\"colour\":\"#ff000000\",\"width\":0,\"points\":[1,2]}]"),
            0, QStringLiteral("its width is out"));
        row("no colour",
            QByteArray("[{\"tool\":\"pen\",\"colour\":\"red-ish\",\"width\":4,\"points\":[1,2]}]"),
            0, QStringLiteral("its colour is none"));
        // An object in place of the list costs the whole markup, again with a single line of
        // report.
        row("markup that is no list", QByteArray(("{\"tool\":\"pen\"}")), 0,
            QStringLiteral("its markup is no list"));
    }
    void hostileMarkup()
    {
        QFETCH(QByteArray, markup);
        QFETCH(int, shapes);
        QFETCH(QString, told);
        QStringList skipped;
        const State read = decode(snapWith(markup), &skipped);
        QCOMPARE(read.snaps.size(), 1);
        QCOMPARE(read.snaps[0].shapes.size(), shapes);
        // One line per snap, however much was dropped: the 90,000 surplus shapes do not give
        // 90,000 lines.
        QCOMPARE(skipped.size(), 1);
        QVERIFY2(skipped[0].contains(told), qPrintable(skipped[0]));
    }

    // Damage in these fields costs the whole snap, unlike damage in its markup. Rows with `read`
    // false leave the last two columns unused.
    void olderAndDamagedTurns_data()
    {
        QTest::addColumn<QString>("fields"); // after the frame
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("an older state without them") << "" << true << 0 << false;
        QTest::newRow("turned and mirrored")
            << R"(,"turns":1,"mirrored":true)" << true << 1 << true;
        // Four quarter turns are refused, not wrapped round to 0; the valid range is 0 to 3.
        QTest::newRow("turns beyond 3") << R"(,"turns":4)" << false << 0 << false;
        // A fraction is refused, not cut down to 1.
        QTest::newRow("half a turn's fraction") << R"(,"turns":1.5)" << false << 0 << false;
        QTest::newRow("mirrored as text") << R"(,"mirrored":"yes")" << false << 0 << false;
        QTest::newRow("shrunk as a number") << R"(,"shrunk":1)" << false << 0 << false;
        QTest::newRow("click_through as text") << R"(,"click_through":"on")" << false << 0 << false;
    }
    void olderAndDamagedTurns()
    {
        QFETCH(QString, fields);
        QFETCH(bool, read);
        QFETCH(int, turns);
        QFETCH(bool, mirrored);
        // This snap line has no name field, and the first row still reads without a report, so the
        // name is optional.
        const QByteArray bytes =
            QStringLiteral("{\"floatcap_state\":1}\n{\"snap\":{\"picture\":"
                           "\"0123456789abcdef0123456789abcdef01234567.png\",\"frame\":{\"x\":1,"
                           "\"y\":2,\"width\":30,\"height\":40},\"opacity\":1,\"afloat\":true,"
                           "\"shadow\":false%1}}\n")
                .arg(fields)
                .toUtf8();
        QStringList skipped;
        const State state = decode(bytes, &skipped);
        // A snap is either read without a report or dropped with exactly one.
        QCOMPARE(state.snaps.size(), read ? 1 : 0);
        QCOMPARE(skipped.size(), read ? 0 : 1);
        if (read) {
            QCOMPARE(state.snaps[0].look.orientation.quarterTurns, turns);
            QCOMPARE(state.snaps[0].look.orientation.mirrored, mirrored);
        }
    }

    void pictureNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        // Forty lowercase hexadecimal digits, a dot and a short suffix.
        QTest::newRow("kept") << "0123456789abcdef0123456789abcdef01234567.png" << true;
        QTest::newRow("capitals") << "0123456789ABCDEF0123456789abcdef01234567.png" << false;
        // The digits and suffix are sound here, so the whole text has to be matched; finding the
        // pattern somewhere inside would accept a path that leaves its folder.
        QTest::newRow("a path") << "../0123456789abcdef0123456789abcdef01234567.png" << false;
        QTest::newRow("no suffix") << "0123456789abcdef0123456789abcdef01234567" << false;
        QTest::newRow("long suffix") << "0123456789abcdef0123456789abcdef01234567.pngpng" << false;
        QTest::newRow("empty") << "" << false;
    }
    void pictureNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, kept);
        QCOMPARE(isPictureName(name), kept);
    }

    void fittedFrames_data()
    {
        // Desktop coordinates: y up from the primary screen's bottom. A second screen stands
        // to the right of the first.
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QRectF>("fitted");
        QTest::newRow("on a screen") << QRectF(100, 100, 300, 200) << QRectF(100, 100, 300, 200);
        // From -150 to 150, so 150 of its 300 units still show and the frame is left alone.
        QTest::newRow("half off, enough shows")
            << QRectF(-150, 100, 300, 200) << QRectF(-150, 100, 300, 200);
        // Spans x 1800 to 2100 over the border at 1920. It is not pushed onto either screen.
        QTest::newRow("across both screens")
            << QRectF(1800, 100, 300, 200) << QRectF(1800, 100, 300, 200);
        // Just 10 units show, from 0 to 10, so the frame moves right to x 0; its y stays.
        QTest::newRow("a sliver left") << QRectF(-290, 100, 300, 200) << QRectF(0, 100, 300, 200);
        // The second screen ends at 3840, so x becomes 3540 and the right edges meet.
        QTest::newRow("far right, nearest the second")
            << QRectF(9000, 500, 300, 200) << QRectF(3840 - 300, 500, 300, 200);
        // A frame of 3000 cannot fit into 1080, so the top edges are aligned: y is -1920, and with
        // y going up the excess hangs out below.
        QTest::newRow("below, taller than the screen")
            << QRectF(100, -5000, 300, 3000) << QRectF(100, 1080 - 3000, 300, 3000);
        // With y going up, (0,0) is the lower left corner of the first screen, the nearest place
        // where the frame shows whole.
        QTest::newRow("small and gone") << QRectF(-50, -50, 10, 10) << QRectF(0, 0, 10, 10);
    }
    void fittedFrames()
    {
        QFETCH(QRectF, frame);
        QFETCH(QRectF, fitted);
        // Two screens of the same size side by side, sharing the edge at x 1920.
        const QList<QRectF> screens = {QRectF(0, 0, 1920, 1080), QRectF(1920, 0, 1920, 1080)};
        QCOMPARE(fittedFrame(frame, screens), fitted);
    }
};

// Needs no GUI application, so it runs without a display.
QTEST_GUILESS_MAIN(TestStateFile)
#include "test_statefile.moc"
