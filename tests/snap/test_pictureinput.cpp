// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile picture files: each one either opens a snap showing what a second decoder reads,
// or is refused with a sentence for the user, and in both cases the process that opened it
// stays within a bounded amount of memory. Each file is opened in a process of its own,
// which reports its outcome and its peak memory, so that a crash, a hang or a memory bomb
// shows as what it is.
#include <snap/snapview.h>
#include <snap/snapwindow.h>
#include <testsupport/desktop.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Typed qint64 so that products such as 4096 * kMiB, which is 4294967296 and too large for a
// 32-bit int, are computed in 64 bits.
constexpr qint64 kMiB = 1024 * 1024;

// What a child reports: "opened WxH", the pixels shown at the sample points, "peak KiB".
int openOne(int argc, char **argv)
{
#if !defined(__SANITIZE_ADDRESS__)
    // A regression must fail this test, not take the machine down with it.
    const rlimit cap{4096 * kMiB, 4096 * kMiB};
    // The cap is on address space and set before Qt starts, so it covers every later allocation.
    // AddressSanitizer builds go without it because their shadow mapping alone reserves far more
    // than 4 GiB.
    setrlimit(RLIMIT_AS, &cap);
#endif
    // argv[2] is the path and each argument after it one "x,y" sample point. A refusal also ends
    // with exit code 0, so openInChild() can take any other code for a failure of the process
    // itself.
    QApplication app(argc, argv);
    {
        // The enclosing block destroys the window before the application object, as widgets
        // require. It does not hide the window's memory from the report, because the figure read
        // below is a high-water mark.
        SnapWindow snap(QFile::decodeName(argv[2]), SnapWindow::Opening::New);
        if (!snap.isLoaded()) {
            printf("refused %s\n", qPrintable(snap.refusal()));
        } else {
            const QSize size = snap.originalImage().size();
            printf("opened %dx%d\n", size.width(), size.height());
            SnapView *view = snap.view();
            // Hidden before any sample is rendered, so that no message in the view can cover a
            // sample point.
            view->hideMessage();
            for (int i = 3; i < argc; ++i) {
                const QStringList xy = QString::fromLatin1(argv[i]).split(QLatin1Char(','));
                // A missing or unreadable part counts as 0: "7" gives the point (7, 0).
                const QPoint at(xy.value(0).toInt(), xy.value(1).toInt());
                // A new QImage holds uninitialized memory, hence the fill. The one-pixel source
                // region is drawn at the target's origin, so the sample ends up at (0, 0). The
                // point is in view coordinates and matches the picture's own only while the view
                // shows it unscaled from the top left corner.
                QImage pixel(1, 1, QImage::Format_ARGB32);
                pixel.fill(Qt::transparent);
                view->render(&pixel, QPoint(), QRegion(QRect(at, QSize(1, 1))));
                // Eight hex digits in the order alpha, red, green, blue: opaque red prints as
                // ffff0000.
                printf("pixel %08x\n", pixel.pixel(0, 0));
            }
        }
    }
    // The peak of this program's own memory: getrusage() would count the test's too, which
    // it inherits across fork and exec.
    QFile status(QStringLiteral("/proc/self/status"));
    // The line looks like "VmHWM:   204800 kB"; cutting the label and trimming leaves the number
    // as the first word. If the file cannot be opened no peak is printed, the parent keeps 0, and
    // initTestCase() fails on it.
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                printf("peak %s\n", line.mid(6).trimmed().split(' ').value(0).constData());
    // Flushed while the application object still exists: if its destruction crashes, the report
    // has already reached the parent and the exit status tells of the crash.
    fflush(stdout);
    return 0;
}

// The defaults describe a child that said nothing: no verdict, no pixels, a peak of 0.
struct Outcome
{
    // False when the child had to be killed for taking too long.
    bool finished = false;
    // Also true for a non-zero exit code and for a child killed after the wait, so tests that want
    // to tell a hang from a crash look at finished first.
    bool crashed = false;
    QString verdict; // "opened WxH" or "refused <sentence>"
    // In the order of the sample points passed to openInChild(); empty for a refused file.
    QList<QRgb> pixels;
    qint64 peakBytes = 0;
    QByteArray errors;
};

// Runs this same test program again with "--open", which main() hands to openOne(), then turns the
// lines it printed into an Outcome. Nothing is asserted here; judging the result is left to the
// caller.
Outcome openInChild(const QByteArray &path, const QList<QPoint> &samples = {})
{
    QProcess child;
    QStringList args{QStringLiteral("--open"), QFile::decodeName(path)};
    for (const QPoint &p : samples)
        args << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    // The options are appended to those already in the variable, with a leading colon as
    // separator, so settings made for the whole test run still reach the child.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // In the sanitizer build an allocation beyond reason fails as malloc does, instead of
    // swapping the machine to death, and freed memory is not held back for long: the peak
    // is Floatcap's, not the sanitizer's.
    environment.insert(
        QStringLiteral("ASAN_OPTIONS"),
        environment.value(QStringLiteral("ASAN_OPTIONS")) +
            QStringLiteral(
                ":allocator_may_return_null=1:max_allocation_size_mb=4096:quarantine_size_mb=16"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), args);
    Outcome outcome;
    outcome.finished = child.waitForFinished(kPatience);
    if (!outcome.finished) {
        // The second wait lets the killed child be reaped, so that its exit status and the output
        // it wrote before are there to be read below.
        child.kill();
        child.waitForFinished(kPatience);
    }
    outcome.crashed = child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0;
    // Only the end is kept, since this text becomes the failure message and a sanitizer report can
    // be very long.
    outcome.errors = child.readAllStandardError().right(4000);
    // Lines are recognized by their first word and others are ignored. The peak arrives in KiB:
    // "peak 204800" becomes 209715200 bytes, or 200 MiB.
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("opened ") || line.startsWith("refused"))
            outcome.verdict = QString::fromUtf8(line);
        else if (line.startsWith("pixel "))
            outcome.pixels << line.mid(6).toUInt(nullptr, 16);
        else if (line.startsWith("peak "))
            outcome.peakBytes = line.mid(5).toLongLong() * 1024;
    }
    qInfo().noquote() << outcome.verdict << "at" << outcome.peakBytes / kMiB << "MiB";
    return outcome;
}

// A failed write is not reported. With no plugin for the format the result is empty, which the
// JPEG, TIFF and WebP makers notice when they look for their format's marks.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit. It has to be right, or a file meant to
// be refused for its size would be refused for its checksum instead.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        // The cast to quint8 matters where char is signed: a byte such as 0x89 would otherwise be
        // sign-extended and flip the upper 24 bits too.
        crc ^= quint8(c);
        // 0u - (crc & 1u) is a mask: all ones when the lowest bit is set, so the polynomial is
        // applied, and zero when it is not.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Length, type, data, checksum. The length counts the data alone while the checksum covers type
// and data, so a 13-byte IHDR takes 4 + 4 + 13 + 4 = 25 bytes. The type must have at least four
// characters, as four are read.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray typed = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(typed), crc.data());
    return chunk + typed + crc;
}

// A PNG whose header says width x height, with all its rows of zeros when they take up to
// 256 MiB (a few compressed rows beyond).
QByteArray pngSaying(quint32 width, quint32 height, int bitDepth = 8, int colour = 2)
{
    // Colour type 6 is RGBA and 2 is RGB; the others, such as palette, have one channel.
    const int channels = colour == 6 ? 4 : colour == 2 ? 3 : 1;
    // Each row starts with a filter byte. 67108864x1 in 8-bit RGB needs 1 + 201326592 bytes and
    // gets its full data; 20000x20000 with a palette needs 400020000, which is past the limit, and
    // gets 64 KiB. At 60000x60000 the product overflows 32 bits, hence qint64.
    const qint64 raw = qint64(height) * (1 + qint64(width) * channels * bitDepth / 8);
    // The last three bytes, for compression, filter method and interlacing, stay 0: the standard
    // methods, not interlaced.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colour);
    // qCompress puts the length in front of a zlib stream.
    const QByteArray rows =
        qCompress(QByteArray(raw <= 256 * kMiB ? qsizetype(raw) : 64 * 1024, '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", rows) +
           pngChunk("IEND", {});
}

// A 64x48 RGB PNG with a text chunk and its data in two IDAT chunks, cut into its chunks
// (the signature first) so that a case can break one of them.
QList<QByteArray> pngInChunks()
{
    const QImage picture = testPicture(64, 48).convertToFormat(QImage::Format_RGB888);
    QByteArray rows;
    // Each row is a zero filter byte and exactly width * 3 bytes, which leaves out any padding
    // QImage puts at the end of a scan line: 48 rows of 193 bytes, 9264 in all.
    for (int y = 0; y < picture.height(); ++y)
        rows += '\0' + QByteArray(reinterpret_cast<const char *>(picture.constScanLine(y)),
                                  picture.width() * 3);
    const QByteArray data = qCompress(rows).mid(4);
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(picture.width()), header.data());
    qToBigEndian<quint32>(quint32(picture.height()), header.data() + 4);
    header[8] = 8;
    header[9] = 2;
    // The positions are part of the contract: brokenChecksumsAreJudgedAsLibpngDoes_data() picks
    // the chunk to break by its index here, from 1 for IHDR to 5 for IEND.
    return {QByteArray("\x89PNG\r\n\x1a\n", 8),
            pngChunk("IHDR", header),
            pngChunk("tEXt", QByteArray("Comment\0a test", 15)),
            pngChunk("IDAT", data.left(data.size() / 2)),
            pngChunk("IDAT", data.mid(data.size() / 2)),
            pngChunk("IEND", {})};
}

// Overwrites sizeof(T) bytes in place and never grows the array, so at + sizeof(T) must lie within
// it. Callers spell out T because it decides the width of the field written.
template <typename T> void putLittle(QByteArray &bytes, qsizetype at, T value)
{
    qToLittleEndian<T>(value, bytes.data() + at);
}
template <typename T> void putBig(QByteArray &bytes, qsizetype at, T value)
{
    qToBigEndian<T>(value, bytes.data() + at);
}

// Finds the baseline frame marker and overwrites the size behind it. After the marker come two
// bytes of length and one of precision, so the height is at +5 and the width at +7. The compressed
// data still holds 16x16 pixels. Empty when there is no such marker.
QByteArray jpegSaying(quint16 width, quint16 height)
{
    QByteArray bytes = encoded(testPicture(16, 16), "JPEG");
    const qsizetype frame = bytes.indexOf("\xff\xc0");
    if (frame < 0)
        return {};
    putBig<quint16>(bytes, frame + 5, height);
    putBig<quint16>(bytes, frame + 7, width);
    return bytes;
}

QByteArray gifSaying(quint16 width, quint16 height)
{
    // One pixel, two colours: the screen and the image both say the size.
    QByteArray bytes = QByteArray::fromHex("474946383961010001008000000000"
                                           "00ffffff2c000000000100010000020244"
                                           "01003b");
    // The screen size follows the six-byte signature. The image block starts at 19, after the
    // 13-byte header and two 3-byte colours; its own size comes after its mark and position, at 24
    // and 26.
    putLittle<quint16>(bytes, 6, width);
    putLittle<quint16>(bytes, 8, height);
    putLittle<quint16>(bytes, 24, width);
    putLittle<quint16>(bytes, 26, height);
    return bytes;
}

QByteArray tiffSaying(quint32 width, quint32 height)
{
    QByteArray bytes = encoded(testPicture(16, 16), "TIFF");
    // "II" means little-endian, the only byte order the reads and writes below handle; anything
    // else gives an empty result.
    if (!bytes.startsWith("II*"))
        return {};
    const quint32 ifd = qFromLittleEndian<quint32>(bytes.constData() + 4);
    const quint16 entries = qFromLittleEndian<quint16>(bytes.constData() + ifd);
    // The directory is a 2-byte count followed by 12-byte entries of tag, type, count and value,
    // with the value at +8. With a directory at 8, entry 1 starts at 8 + 2 + 12 = 22. Tags 256 and
    // 257 are width and height.
    for (quint16 i = 0; i < entries; ++i) {
        const qsizetype entry = ifd + 2 + 12 * i;
        const quint16 tag = qFromLittleEndian<quint16>(bytes.constData() + entry);
        const quint16 type = qFromLittleEndian<quint16>(bytes.constData() + entry + 2);
        if (tag != 256 && tag != 257)
            continue;
        const quint32 value = tag == 256 ? width : height;
        // Type 3 is a 16-bit field, so 200000 is written as 65535 there instead of wrapping round
        // to a small number; otherwise the field takes all 32 bits.
        if (type == 3)
            putLittle<quint16>(bytes, entry + 8, quint16(qMin<quint32>(value, 65535)));
        else
            putLittle<quint32>(bytes, entry + 8, value);
    }
    return bytes;
}

// The info header starts after the 14-byte file header and has width and height at its offsets 4
// and 8, so 18 and 22 in the file.
QByteArray bmpSaying(qint32 width, qint32 height)
{
    QByteArray bytes = encoded(testPicture(16, 16), "BMP");
    putLittle<qint32>(bytes, 18, width);
    putLittle<qint32>(bytes, 22, height);
    return bytes;
}

// RGB32 drops the alpha channel, as only the plain "VP8 " layout has its size at these offsets: 12
// bytes of RIFF header, 8 of chunk header, 3 of frame tag and 3 of start code make 26. Each size
// has 14 bits, so 16383 is the largest.
QByteArray webpSaying(quint16 width, quint16 height)
{
    QByteArray bytes = encoded(testPicture(16, 16).convertToFormat(QImage::Format_RGB32), "WEBP");
    if (bytes.mid(12, 4) != "VP8 ")
        return {};
    putLittle<quint16>(bytes, 26, width);
    putLittle<quint16>(bytes, 28, height);
    return bytes;
}

QByteArray tgaSaying(quint16 width, quint16 height)
{
    // Uncompressed true colour, 32 bits, with a few pixels.
    QByteArray bytes(18, '\0');
    // Type 2 is uncompressed true colour. The 4096 bytes that follow make 1024 pixels of four
    // bytes, far fewer than the header promises.
    bytes[2] = 2;
    putLittle<quint16>(bytes, 12, width);
    putLittle<quint16>(bytes, 14, height);
    bytes[16] = 32;
    return bytes + QByteArray(4096, '\x7f');
}

// A few dozen bytes of text whatever the size: the cost would come only from rendering it.
QByteArray svgSaying(int width, int height)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                          "<rect width='%1' height='%2' fill='red'/></svg>")
        .arg(width)
        .arg(height)
        .toUtf8();
}

// What ImageMagick reads at one point, as 8-bit ARGB.
QRgb magickPixel(const QString &path, QPoint at)
{
    const Result r =
        run(QStringLiteral("convert"),
            {path, QStringLiteral("-crop"), QStringLiteral("1x1+%1+%2").arg(at.x()).arg(at.y()),
             QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("RGBA:-")},
            120000);
    // A failure gives 0, transparent black, which an opaque pixel on screen cannot equal, so a
    // decoder that failed makes the comparison fail too.
    if (r.exitCode != 0 || r.out.size() != 4)
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(r.out.constData());
    return qRgba(p[0], p[1], p[2], p[3]);
}

// The largest difference among the four channels, alpha included: ff102030 against ff112030 gives
// 1. The int casts keep 0x10 - 0x11 at -1 instead of an unsigned wrap.
int channelDifference(QRgb a, QRgb b)
{
    int largest = 0;
    for (int shift : {0, 8, 16, 24})
        largest = qMax(largest, qAbs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return largest;
}

} // namespace

// Test functions write a file, have openInChild() open it, and judge the Outcome. QtTest runs
// initTestCase() first, and the memory limits of all later cases build on the baseline it
// measures.
class TestPictureInput : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    // Peak of a child that opened a 64x48 picture. Limits are set relative to it, so what Qt and
    // the program need anyway does not count against a file.
    qint64 baseline_ = 0;

    // Returns the path in the file system's encoding, or an empty array when writing failed. A
    // name used before is overwritten; the file is closed by the time the caller has the path.
    QByteArray write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return QFile::encodeName(file.fileName());
    }

    // What one refused file may cost beyond an opened small picture.
    static constexpr qint64 kRefusedAllowance = 96 * kMiB;

    // Ends at the first failed check, but QVERIFY returns only from this function, so callers have
    // nothing left to do after it. A killed child also counts as crashed, which is why the wait is
    // checked first. Without told, any refusal sentence will do.
    void verifyRefused(const QByteArray &path, const QString &told = {})
    {
        const Outcome outcome = openInChild(path);
        QVERIFY2(outcome.finished, "the file kept the reader waiting");
        QVERIFY2(!outcome.crashed, outcome.errors.constData());
        QVERIFY2(outcome.verdict.startsWith(QLatin1String("refused ")),
                 qPrintable(outcome.verdict));
        // The user is told in a sentence that names the file.
        QVERIFY(outcome.verdict.size() > QStringLiteral("refused ").size() + 10);
        QVERIFY2(outcome.verdict.contains(told), qPrintable(outcome.verdict));
        QVERIFY2(outcome.peakBytes < baseline_ + kRefusedAllowance,
                 qPrintable(QStringLiteral("%1 MiB at the peak").arg(outcome.peakBytes / kMiB)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QByteArray small =
            write(QStringLiteral("small.png"), encoded(testPicture(64, 48), "PNG"));
        const Outcome outcome = openInChild(small);
        QVERIFY2(!outcome.crashed, outcome.errors.constData());
        QCOMPARE(outcome.verdict, QStringLiteral("opened 64x48"));
        baseline_ = outcome.peakBytes;
        QVERIFY(baseline_ > 0);
    }

    void headerBombsAndHugeWidthsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("toldTooLarge"); // else Qt's reader refuses the header itself
        QTest::newRow("png 67108864x1") << pngSaying(67108864, 1) << true;
        // Only 160000 bytes of pixels: this one, like the JPEG of 65500x1, has to be refused for
        // its width and not for its area.
        QTest::newRow("png 40000x1, rgba") << pngSaying(40000, 1, 8, 6) << true;
        QTest::newRow("png 67108864x1, 16 bits") << pngSaying(67108864, 1, 16, 6) << true;
        QTest::newRow("png 60000x60000") << pngSaying(60000, 60000) << true;
        QTest::newRow("png 20000x20000, palette") << pngSaying(20000, 20000, 8, 3) << true;
        QTest::newRow("jpeg 65000x65000") << jpegSaying(65000, 65000) << true;
        QTest::newRow("jpeg 65500x1") << jpegSaying(65500, 1) << true;
        QTest::newRow("gif 65000x65000") << gifSaying(65000, 65000) << true;
        QTest::newRow("tiff 65000x65000") << tiffSaying(65000, 65000) << true;
        QTest::newRow("tiff 200000x1") << tiffSaying(200000, 1) << true;
        QTest::newRow("bmp 60000x60000") << bmpSaying(60000, 60000) << false;
        QTest::newRow("webp 16383x16383") << webpSaying(16383, 16383) << true;
        QTest::newRow("tga 65000x65000") << tgaSaying(65000, 65000) << false;
        QTest::newRow("svg 60000x60000") << svgSaying(60000, 60000) << true;
        QTest::newRow("ppm 60000x60000")
            << QByteArray("P6\n60000 60000\n255\n") + QByteArray(4096, 'x') << false;
    }
    void headerBombsAndHugeWidthsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, toldTooLarge);
        // An empty file would be refused as no picture, so without this check a missing image
        // plugin could make a row pass or fail for the wrong reason.
        QVERIFY2(!bytes.isEmpty(), "the case could not be made");
        verifyRefused(write(QStringLiteral("bomb"), bytes),
                      toldTooLarge ? QStringLiteral("is too large for Floatcap to open")
                                   : QStringLiteral("is not a picture Floatcap can open"));
    }

    void truncatedPicturesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray png = encoded(testPicture(400, 300), "PNG");
        const QByteArray jpeg = encoded(testPicture(400, 300), "JPEG");
        QTest::newRow("png signature only") << png.left(8);
        // The 8-byte signature and the 25-byte IHDR chunk make 33.
        QTest::newRow("png header only") << png.left(33);
        QTest::newRow("png cut in its data") << png.left(png.size() / 2);
        // Cut at the start-of-scan marker: the size is known, but no pixel data follows.
        QTest::newRow("jpeg header only") << jpeg.left(jpeg.indexOf("\xff\xda"));
        // Signature and screen description, 6 + 7 bytes, without colours or image.
        QTest::newRow("gif header only") << gifSaying(100, 100).left(13);
        QTest::newRow("empty") << QByteArray();
    }
    void truncatedPicturesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        verifyRefused(write(QStringLiteral("cut"), bytes));
    }

    // A chunk whose checksum does not match is judged as libpng judges it: a critical one
    // refuses the file, an ancillary one is left out and the picture opens.
    void brokenChecksumsAreJudgedAsLibpngDoes_data()
    {
        QTest::addColumn<int>("chunk");   // in pngInChunks()
        QTest::addColumn<int>("fromEnd"); // the byte flipped, counted from the chunk's end
        QTest::addColumn<bool>("opens");
        QTest::newRow("IHDR's checksum") << 1 << 1 << false;
        QTest::newRow("an ancillary chunk's checksum") << 2 << 1 << true;
        // The checksum is a chunk's last four bytes, so 1 to 4 from the end hit it, and 6 is the
        // last byte but one of the data.
        QTest::newRow("the first IDAT's checksum") << 3 << 4 << false;
        QTest::newRow("the last IDAT's checksum") << 4 << 1 << false;
        QTest::newRow("a bit of IDAT's data") << 3 << 6 << false;
        QTest::newRow("IEND's checksum") << 5 << 2 << false;
    }
    void brokenChecksumsAreJudgedAsLibpngDoes()
    {
        QFETCH(int, chunk);
        QFETCH(int, fromEnd);
        QFETCH(bool, opens);
        QList<QByteArray> chunks = pngInChunks();
        // A reference into the list, so that the join below sees the changed byte. Flipping one
        // bit guarantees a different value, which writing a fixed byte would not.
        QByteArray &broken = chunks[chunk];
        broken[broken.size() - fromEnd] = char(broken[broken.size() - fromEnd] ^ 0x10);
        const QByteArray path = write(QStringLiteral("crc.png"), chunks.join());
        const QString file = QFile::decodeName(path);
        // libpng, through ImageMagick, reads the same file so.
        const Result magick =
            run(QStringLiteral("convert"), {file, QStringLiteral("RGBA:/dev/null")});
        QCOMPARE(magick.exitCode == 0, opens);
        if (!opens) {
            verifyRefused(path, QStringLiteral("is not a picture Floatcap can open"));
            return;
        }
        const QList<QPoint> samples{{0, 0}, {63, 0}, {31, 20}, {63, 47}};
        const Outcome outcome = openInChild(path, samples);
        QVERIFY2(!outcome.crashed, outcome.errors.constData());
        QCOMPARE(outcome.verdict, QStringLiteral("opened 64x48"));
        // Checked before the loop indexes the list by sample. The pixels must then match exactly:
        // the source has eight bits per channel, so no rounding comes in.
        QCOMPARE(outcome.pixels.size(), samples.size());
        for (qsizetype i = 0; i < samples.size(); ++i)
            QCOMPARE(outcome.pixels[i], magickPixel(file, samples[i]));
    }

    void filesThatAreNoPictureFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("path");
        // Opening a FIFO for reading blocks until a writer comes, and none does here; a reader
        // that simply opened it would be caught by the wait in verifyRefused().
        const QByteArray fifo = QFile::encodeName(dir_.filePath(QStringLiteral("x.png")));
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        const QByteArray zero = QFile::encodeName(dir_.filePath(QStringLiteral("zero.png")));
        QCOMPARE(symlink("/dev/zero", zero.constData()), 0);
        const QByteArray loop = QFile::encodeName(dir_.filePath(QStringLiteral("loop.png")));
        QCOMPARE(symlink(loop.constData(), loop.constData()), 0);
        const QByteArray folder = QFile::encodeName(dir_.filePath(QStringLiteral("folder.png")));
        QCOMPARE(mkdir(folder.constData(), 0700), 0);
        // Larger than any accepted picture, and sparse: the reader must not read it.
        const QByteArray sparse = QFile::encodeName(dir_.filePath(QStringLiteral("big.png")));
        {
            QFile file(QFile::decodeName(sparse));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file starts with a real PNG, so its first bytes give no reason to refuse it;
            // only its size of 21474836480 bytes does.
            file.write(encoded(testPicture(8, 8), "PNG"));
            QVERIFY(file.resize(qint64(20) * 1024 * kMiB));
        }
        // Each turn adds 201 bytes. Names of 200 stay below the usual limit of 255 for one name,
        // so it is the whole path that is too long. Nothing is created at it.
        QByteArray longPath = QFile::encodeName(dir_.path());
        while (longPath.size() <= PATH_MAX)
            longPath += '/' + QByteArray(200, 'l');

        QTest::newRow("fifo") << fifo;
        QTest::newRow("/dev/zero") << QByteArray("/dev/zero");
        QTest::newRow("link to /dev/zero") << zero;
        QTest::newRow("symlink loop") << loop;
        QTest::newRow("folder") << folder;
        QTest::newRow("20 GB sparse file") << sparse;
        QTest::newRow("path over PATH_MAX") << longPath + "/p.png";
        QTest::newRow("missing") << QFile::encodeName(dir_.filePath(QStringLiteral("gone.png")));
    }
    void filesThatAreNoPictureFilesAreRefused()
    {
        QFETCH(QByteArray, path);
        verifyRefused(path);
    }

    // Deep pictures from cameras and editors open, shown at eight bits per channel as a
    // second decoder reads them.
    void deepPicturesOpen_data()
    {
        QTest::addColumn<QString>("output"); // ImageMagick's output, format prefix included
        QTest::addColumn<QSize>("size");
        QTest::newRow("8K png, 16 bits") << QStringLiteral("PNG64:deep.png") << QSize(7680, 4320);
        QTest::newRow("camera tiff, 16 bits")
            << QStringLiteral("TIFF:deep.tiff") << QSize(6000, 4000);
    }
    void deepPicturesOpen()
    {
        QFETCH(QString, output);
        QFETCH(QSize, size);
        // The part before the colon tells ImageMagick which format to write; the part after it is
        // the file name.
        const QString file = dir_.filePath(output.section(QLatin1Char(':'), 1));
        const Result made = run(
            QStringLiteral("convert"),
            {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
             QStringLiteral("gradient:#ff2000-#0030ff"), QStringLiteral("-depth"),
             QStringLiteral("16"), QStringLiteral("-compress"), QStringLiteral("zip"),
             output.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':') + file},
            240000);
        QVERIFY2(made.exitCode == 0, made.err.constData());
        const QList<QPoint> samples{{0, 0},
                                    {size.width() - 1, 0},
                                    {size.width() / 2, size.height() / 3},
                                    {size.width() - 1, size.height() - 1}};
        const Outcome outcome = openInChild(QFile::encodeName(file), samples);
        QVERIFY2(outcome.finished, "the picture kept the reader waiting");
        QVERIFY2(!outcome.crashed, outcome.errors.constData());
        QCOMPARE(outcome.verdict,
                 QStringLiteral("opened %1x%2").arg(size.width()).arg(size.height()));
        QCOMPARE(outcome.pixels.size(), samples.size());
        for (qsizetype i = 0; i < samples.size(); ++i) {
            // One step of difference is allowed, because reducing 16 bits to 8 by rounding or by
            // truncation can differ by that much: 0x10ff becomes 0x11 or 0x10.
            const QRgb expected = magickPixel(file, samples[i]);
            QVERIFY2(channelDifference(outcome.pixels[i], expected) <= 1,
                     qPrintable(QStringLiteral("%1 shown, %2 read at %3,%4")
                                    .arg(outcome.pixels[i], 8, 16)
                                    .arg(expected, 8, 16)
                                    .arg(samples[i].x())
                                    .arg(samples[i].y())));
        }
        // The deep pixels (8 bytes each), the eight-bit copy shown (4), the window's buffer
        // (4), and room for the decoder's own: a second deep copy would not fit.
        const qint64 pixels = qint64(size.width()) * size.height();
        QVERIFY2(outcome.peakBytes < baseline_ + pixels * 20 + kRefusedAllowance,
                 qPrintable(QStringLiteral("%1 MiB at the peak").arg(outcome.peakBytes / kMiB)));
    }
};

int main(int argc, char **argv)
{
    // Decided before a QApplication exists here, since openOne() creates its own and a process may
    // have only one. The count guarantees that argv[2] is there.
    if (argc >= 3 && strcmp(argv[1], "--open") == 0)
        return openOne(argc, argv);
    QApplication app(argc, argv);
    TestPictureInput test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictureinput.moc"
