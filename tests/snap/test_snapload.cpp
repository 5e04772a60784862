// SPDX-License-Identifier: GPL-3.0-or-later
#include <platform/clipboard.h>
#include <snap/snapwindow.h>
#include <testsupport/desktop.h>

#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

namespace {
// The largest difference of any premultiplied channel (a transparent pixel has no colour);
// -1 when the sizes differ. Colour-space tags, which QImage compares too, are no pixels.
int largestDifference(const QImage &a, const QImage &b)
{
    // The loops below index b by a's width and height, so the sizes have to agree before any pixel
    // is read. The -1 lies below every real difference, so a caller that only checks an upper
    // limit would let it pass.
    if (a.size() != b.size())
        return -1;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Premultiplying scales red, green and blue by alpha, so 0x00ff0000 and 0x00000000
            // both become 0 and count as equal.
            const QRgb p = qPremultiply(a.pixel(x, y)), q = qPremultiply(b.pixel(x, y));
            // The shifts take blue, green, red and alpha in turn, so a wrong alpha counts as much
            // as a wrong colour: 200 against 198 in one channel gives 2.
            for (int shift : {0, 8, 16, 24})
                largest = std::max(largest,
                                   std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        }
    return largest;
}
} // namespace

// A snap holds exactly the pixels a second decoder reads from its file, whichever way the
// file was written, and serves them to the clipboard.
class TestSnapLoad : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString opaque_;
    QString translucent_;

private Q_SLOTS:
    void initTestCase()
    {
        QImage picture = testPicture(301, 77);
        opaque_ = dir_.filePath(QStringLiteral("opaque.png"));
        QVERIFY(writePng(picture, opaque_));
        // The opaque file is already written, so the same picture can now be given its alpha. It
        // rises by 3 a column and wraps at 256: column 0 is fully transparent, column 85 has 255,
        // column 86 has 258 & 0xff = 2.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y,
                                 (picture.pixel(x, y) & 0xffffff) | uint((x * 3) & 0xff) << 24);
        translucent_ = dir_.filePath(QStringLiteral("translucent.png"));
        QVERIFY(writePng(picture, translucent_));
    }

    void pixelsMatchASecondDecoder_data()
    {
        // Picks the source picture: the translucent one if true, the opaque one if false.
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QStringList>("convert"); // ImageMagick options, then the output
        QTest::addColumn<int>("tolerance");
        // The units digit of -quality picks the PNG row filter.
        QTest::newRow("rgb, no filter") << false << QStringList{"-quality", "90", "out.png"} << 0;
        QTest::newRow("rgb, sub") << false << QStringList{"-quality", "91", "out.png"} << 0;
        QTest::newRow("rgb, up") << false << QStringList{"-quality", "92", "out.png"} << 0;
        QTest::newRow("rgb, average") << false << QStringList{"-quality", "93", "out.png"} << 0;
        QTest::newRow("rgb, paeth") << false << QStringList{"-quality", "94", "out.png"} << 0;
        QTest::newRow("rgba, average") << true << QStringList{"-quality", "93", "out.png"} << 0;
        QTest::newRow("rgba, paeth") << true << QStringList{"-quality", "94", "out.png"} << 0;
        QTest::newRow("rgba, adaptive") << true << QStringList{"-quality", "95", "out.png"} << 0;
        QTest::newRow("interlaced") << false << QStringList{"-interlace", "PNG", "out.png"} << 0;
        // The prefix before the colon names ImageMagick's output format apart from the file's
        // suffix. The tolerance lets a channel be one level off, since 16 bits have to be brought
        // down to 8 before the comparison.
        QTest::newRow("16 bits") << true << QStringList{"-depth", "16", "PNG64:out.png"} << 1;
        QTest::newRow("palette") << false << QStringList{"-colors", "200", "PNG8:out.png"} << 0;
        QTest::newRow("grey") << false << QStringList{"-colorspace", "Gray", "out.png"} << 0;
        QTest::newRow("jpeg") << false << QStringList{"-quality", "95", "out.jpg"} << 0;
        QTest::newRow("gif") << false << QStringList{"out.gif"} << 0;
        QTest::newRow("tiff") << true << QStringList{"out.tiff"} << 1;
    }
    void pixelsMatchASecondDecoder()
    {
        QFETCH(bool, alpha);
        QFETCH(QStringList, convert);
        QFETCH(int, tolerance);
        // Taking the output off the list leaves only the options in convert, which then go between
        // the input and the output on the command line.
        QString output = convert.takeLast();
        // Splits an optional format prefix from the name: "PNG64:out.png" has its colon at 5, so
        // mid(6) is "out.png" and left(6) is "PNG64:". Without a colon the index is -1, so mid(0)
        // is the whole name and left(0) adds no prefix.
        const qsizetype colon = output.indexOf(QLatin1Char(':'));
        const QString file = dir_.filePath(output.mid(colon + 1));
        output = output.left(colon + 1) + file;
        const Result r =
            run(QStringLiteral("convert"),
                QStringList{alpha ? translucent_ : opaque_} + convert + QStringList{output});
        // Several rows write the same out.png, so a failed conversion could leave an earlier row's
        // picture in place to be tested again.
        QCOMPARE(r.exitCode, 0);
        SnapWindow snap(file, SnapWindow::Opening::New);
        QVERIFY(snap.isLoaded());
        // The reference is decoded from the converted file, not taken from the source picture.
        // What JPEG or a reduced palette loses is therefore lost on both sides, and only the two
        // decoders are compared.
        QImage expected = magickDecode(file);
        QVERIFY(!expected.isNull());
        const int difference = largestDifference(
            snap.originalImage().convertToFormat(QImage::Format_ARGB32), expected);
        // The lower bound is needed because -1, for sizes that differ, would pass the tolerance
        // alone.
        QVERIFY2(difference >= 0 && difference <= tolerance,
                 qPrintable(QString::number(difference)));
    }

    // Tall pictures go through the decoder's rows in many steps, the last one short.
    void tallPicturesMatchASecondDecoder_data()
    {
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<int>("height");
        // The width stays at 257 throughout; the rows differ only in height and alpha.
        QTest::newRow("rgb, 1001 rows") << false << 1001;
        QTest::newRow("rgba, 1001 rows") << true << 1001;
        QTest::newRow("rgb, 2 rows") << false << 2;
    }
    void tallPicturesMatchASecondDecoder()
    {
        QFETCH(bool, alpha);
        QFETCH(int, height);
        QImage picture = testPicture(257, height);
        // Here alpha depends on the row as well as the column: it is 0 at the top left, 1 one
        // column on and 7 one row down. Neighbouring rows thus differ in alpha, so rows that were
        // swapped or repeated would show.
        if (alpha)
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(
                        x, y, (picture.pixel(x, y) & 0xffffff) | uint((x + y * 7) & 0xff) << 24);
        const QString written = dir_.filePath(QStringLiteral("tall-written.png"));
        QVERIFY(writePng(picture, written));
        // ImageMagick's adaptive filters: every row filter, mixed.
        const QString file = dir_.filePath(QStringLiteral("tall.png"));
        // The rows share tall.png, so the exit code must be checked before the file is opened, or
        // a stale picture could be read.
        QCOMPARE(run(QStringLiteral("convert"),
                     {written, QStringLiteral("-quality"), QStringLiteral("95"), file})
                     .exitCode,
                 0);
        SnapWindow snap(file, SnapWindow::Opening::New);
        QVERIFY(snap.isLoaded());
        const QImage expected = magickDecode(file);
        QVERIFY(!expected.isNull());
        // Comparing with exactly 0 also rejects the -1 for sizes that differ.
        QCOMPARE(largestDifference(snap.originalImage().convertToFormat(QImage::Format_ARGB32),
                                   expected),
                 0);
    }

    // Every paste asks again; the encodings are made once and the same bytes served.
    void clipboardEncodesOnce()
    {
        const QImage picture = testPicture(120, 80);
        const ClipboardImage data(std::make_shared<ClipboardPicture>(picture));
        // The order counts in this comparison, so PNG has to be offered first.
        QCOMPARE(data.formats(),
                 QStringList({"image/png", "image/tiff", "image/jpeg", "image/bmp"}));
        // The picture is offered only in its encoded forms, neither as Qt's own image type nor as
        // text.
        QVERIFY(!data.hasImage() && !data.hasText());
        const QByteArray png = data.data(QStringLiteral("image/png"));
        const QByteArray tiff = data.data(QStringLiteral("image/tiff"));
        QCOMPARE(data.data(QStringLiteral("image/png")).constData(), png.constData());
        QCOMPARE(data.data(QStringLiteral("image/tiff")).constData(), tiff.constData());
        // PNG and TIFF are decoded and held to the exact picture; for JPEG and BMP only the offer
        // in formats() is checked.
        QCOMPARE(magickDecodeData(png), picture);
        QCOMPARE(magickDecodeData(tiff), picture);
    }
};

QTEST_MAIN(TestSnapLoad)
#include "test_snapload.moc"
