// SPDX-License-Identifier: GPL-3.0-or-later
#include <imaging/fastpng.h>
#include <imaging/imagecodec.h>
#include <imaging/picturereader.h>
#include <testsupport/desktop.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

using namespace testsupport;

// Saves and encodes generated pictures in six formats and reads them back with other decoders,
// mostly ImageMagick, to compare pixels within limits set for each format. The helpers first make
// pictures that strain one property each, such as alpha, few colours, many colours or poor
// compression, and then measure the result: difference for pixels, inspectPng for the structure of
// a PNG, recordedDpi for resolution. Other tests cover names and types, independence from the
// thread count, saves that fail and must leave the old file alone, and the fast PNG reader against
// the general one.
Q_DECLARE_METATYPE(ImageFormat)

namespace {

// Every kind of alpha: clear, partial and opaque, over colours that differ in each channel.
QImage translucentPicture(int width, int height)
{
    QImage image = testPicture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb p = image.pixel(x, y);
            // The diagonal decides: (0,0) is clear, (1,0) is opaque, and (2,0) gets 2 * 13 + 0 =
            // 26. The colour is kept even under alpha 0.
            const int alpha = (x + y) % 5 == 0 ? 0 : (x + y) % 5 == 1 ? 255 : (x * 13 + y) & 0xff;
            image.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), alpha));
        }
    return image;
}

// Few colours, like most of a user interface, with a transparent corner.
QImage fewColours(int width, int height)
{
    // Blocks of 4x4 pixels share a colour. At 64x48 that is 16 * 12 = 192 blocks, of which the
    // corner clears 4, so with the clear one 189 colours remain and fit a GIF table of 256.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           x < 8 && y < 8 ? qRgba(0, 0, 0, 0)
                                          : qRgb((x / 4) * 20 % 256, (y / 4) * 30 % 256, 90));
    return image;
}

// A ramp of another hue in each band of 128 rows the GIF writer remaps on its own, a
// thousand colours in all, with a clear patch across the first seam.
QImage bandedColours(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Runs from 0 at the left edge to 255 at the right, so the width must be at least 2.
            const int t = x * 255 / (width - 1);
            const QRgb bands[] = {qRgb(t, 0, 40), qRgb(40, t, 200), qRgb(200, 40, t),
                                  qRgb(t, 255 - t, 90)};
            // Rows 120 to 135 lie on both sides of the seam at row 128, so both bands have to
            // agree on what is clear.
            const bool clear = y >= 120 && y < 136 && x >= 20 && x < 60;
            // Row 127 takes the first ramp and row 128 the second; after four bands the ramps
            // repeat.
            image.setPixel(x, y, clear ? qRgba(0, 0, 0, 0) : bands[y / 128 % 4]);
        }
    return image;
}

// Opaque random colours hardly compress, which makes large files from modest pictures. The fixed
// seed gives the same pixels on each run, so failures can be repeated.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xff000000 | random.generate());
    return image;
}

// What a format without partial transparency should show: the picture laid on white,
// keeping fully transparent pixels clear when the format can.
QImage onWhite(const QImage &image, bool keepClear)
{
    // A format with straight alpha lets the loop below read and write colours that are not
    // multiplied by alpha.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, y);
            const int a = qAlpha(p);
            // The pixel keeps its alpha of 0; without keepClear the blend below turns it into
            // opaque white.
            if (a == 0 && keepClear)
                continue;
            // Weighs the colour against white and rounds to nearest by adding 127. For c = 100 and
            // a = 51 it is (5100 + 52020 + 127) / 255 = 224.
            const auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            out.setPixel(x, y, qRgb(over(qRed(p)), over(qGreen(p)), over(qBlue(p))));
        }
    return out;
}

// The largest error exposes a single bad pixel, the mean a slight drift across the whole picture.
struct Difference
{
    int largest = 0;
    double mean = 0;
};

// Per channel, alpha included; two clear pixels are equal whatever their colour.
Difference difference(const QImage &a, const QImage &b)
{
    // Both go to straight ARGB32, so pictures stored in different formats can be compared. The
    // loop follows the size of the first, so sizes should be compared beforehand.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    Difference d;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            // A decoder may give a clear pixel any colour, so that colour must not count as an
            // error.
            if (qAlpha(p) == 0 && qAlpha(q) == 0)
                continue;
            for (const int delta : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                                    qAlpha(p) - qAlpha(q)}) {
                d.largest = std::max(d.largest, std::abs(delta));
                sum += std::abs(delta);
            }
        }
    // Skipped pixels still count in the divisor. One channel off by 8 in a 2x1 picture gives 8 /
    // (4 * 2) = 1.0.
    d.mean = sum / (4.0 * x.width() * x.height());
    return d;
}

// Walks the chunks of a PNG, checking every CRC, and inflates the joined IDAT data with
// zlib, which insists on the Adler-32 sum that some decoders only warn about.
struct PngLayout
{
    // Empty when no check failed; a later fault replaces an earlier one.
    QString fault;
    // Neighbouring chunks of one type are listed once, so the list does not depend on how many
    // IDAT chunks there are.
    QStringList chunks;
    // Stays -1 if no IHDR chunk is found.
    int colourType = -1;
};

PngLayout inspectPng(const QByteArray &data)
{
    PngLayout layout;
    if (!data.startsWith("\x89PNG\r\n\x1a\n")) {
        layout.fault = QStringLiteral("no signature");
        return layout;
    }
    QByteArray idat;
    // The first chunk follows the signature of 8 bytes.
    qsizetype at = 8;
    // A chunk has 4 bytes each of length, type and CRC around its body, so 12 bytes is the
    // smallest, as for IEND.
    while (at + 12 <= data.size()) {
        const auto *p = reinterpret_cast<const uchar *>(data.constData()) + at;
        const auto length = qFromBigEndian<quint32>(p);
        // A body that would run past the end stops the walk before anything beyond the data is
        // read; the position then falls short of the size, which is reported below.
        if (at + 12 + qsizetype(length) > data.size())
            break;
        const QByteArray type(data.constData() + at + 4, 4);
        // The CRC covers type and body but not the length field. For an IHDR of 13 bytes it sums
        // 17 bytes from p + 4 and compares them with the value at p + 21.
        if (crc32(0, p + 4, length + 4) != qFromBigEndian<quint32>(p + 8 + length))
            layout.fault = QStringLiteral("bad CRC in ") + QString::fromLatin1(type);
        // On an empty list value(-1) gives an empty string, so the first chunk is added without a
        // special case.
        if (layout.chunks.value(layout.chunks.size() - 1) != QLatin1String(type))
            layout.chunks << QString::fromLatin1(type);
        // The body starts 8 bytes into the chunk; width, height and bit depth fill its first 9
        // bytes, and the colour type comes next.
        if (type == "IHDR")
            layout.colourType = p[8 + 9];
        // One zlib stream may be split anywhere between IDAT chunks, so the pieces are joined
        // before inflating.
        if (type == "IDAT")
            idat.append(data.constData() + at + 8, length);
        at += 12 + length;
    }
    if (at != data.size())
        layout.fault = QStringLiteral("truncated chunk");
    z_stream z{};
    inflateInit(&z);
    // The buffer is reused and its contents dropped: only zlib's verdict matters, not the pixels.
    QByteArray out(1 << 20, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(idat.data());
    z.avail_in = uInt(idat.size());
    int rc = Z_OK;
    // Each round offers fresh output space. The loop ends at the stream's end, on damaged data, or
    // when zlib runs out of input and can make no progress.
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        rc = inflate(&z, Z_NO_FLUSH);
    }
    // Input left over after the stream's end is a fault too; zlib has no message for it, hence the
    // fallback text.
    if (rc != Z_STREAM_END || z.avail_in != 0)
        layout.fault = QStringLiteral("zlib stream: %1")
                           .arg(QString::fromLatin1(z.msg ? z.msg : "trailing data"));
    inflateEnd(&z);
    return layout;
}

// The resolution ImageMagick reads, in dots per inch; 0 when the file records none.
double recordedDpi(const QString &path)
{
    const Result r =
        run(QStringLiteral("identify"),
            {QStringLiteral("-format"), QStringLiteral("%[resolution.x] %[units]"), path});
    const QStringList parts = QString::fromUtf8(r.out).split(QLatin1Char(' '));
    const double value = parts.value(0).toDouble();
    // PNG stores dots per metre, so 144 dpi may come back as 56.69 per centimetre, and 56.69 *
    // 2.54 gives 143.99.
    return parts.value(1) == QLatin1String("PixelsPerCentimeter") ? value * 2.54 : value;
}

// With no default label, a compiler can warn when a new format lacks a case.
QString extension(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Png:
        return QStringLiteral("png");
    case ImageFormat::Jpeg:
        return QStringLiteral("jpeg");
    case ImageFormat::Tiff:
        return QStringLiteral("tiff");
    case ImageFormat::Gif:
        return QStringLiteral("gif");
    case ImageFormat::Bmp:
        return QStringLiteral("bmp");
    case ImageFormat::Webp:
        return QStringLiteral("webp");
    }
    return {};
}

// A file that cannot be opened reads as empty, which the comparison with the old contents then
// reports.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Limits the size of files this process may write, as a full disk would.
class FileSizeLimit
{
public:
    // Holds for the whole process until the object is destroyed, so keep its scope down to the
    // save under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Writing past the limit raises SIGXFSZ, which would end the process. When it is ignored
        // the write fails with EFBIG instead, which is the error the saving code must handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard one stays, so an ordinary user may raise the
        // soft limit again afterwards.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts the limit back on every way out of the scope; SIGXFSZ stays ignored.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    // A copy would restore the limit when it was destroyed, while the first object still needs it
    // lowered.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_{};
};

} // namespace

class TestImageCodec : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Fixes the mask, so the mode roundTrip expects, 0666 without 022 = 0644, does not depend on
    // the user's shell.
    void initTestCase() { umask(022); }

    void formatForFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<ImageFormat>>("format");
        const std::optional<ImageFormat> none;
        QTest::newRow("capital JPG") << "shot.JPG" << std::optional(ImageFormat::Jpeg);
        QTest::newRow("mixed-case Jpeg") << "shot.Jpeg" << std::optional(ImageFormat::Jpeg);
        QTest::newRow("png") << "shot.png" << std::optional(ImageFormat::Png);
        QTest::newRow("capital GIF") << "shot.GIF" << std::optional(ImageFormat::Gif);
        QTest::newRow("tiff") << "shot.tiff" << std::optional(ImageFormat::Tiff);
        QTest::newRow("tif") << "shot.tif" << std::optional(ImageFormat::Tiff);
        QTest::newRow("bmp") << "shot.bmp" << std::optional(ImageFormat::Bmp);
        QTest::newRow("capital WEBP") << "shot.WEBP" << std::optional(ImageFormat::Webp);
        QTest::newRow("no extension") << "shot" << none;
        QTest::newRow("an unknown extension") << "shot.txt" << none;
        QTest::newRow("last extension counts") << "archive.png.txt" << none;
        // Only the part after the last slash may supply the extension.
        QTest::newRow("dot in a folder name") << "dir.png/name" << none;
        QTest::newRow("full path")
            << "/home/me/Pictures/20240315142207.png" << std::optional(ImageFormat::Png);
    }
    void formatForFileName()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<ImageFormat>, format);
        QCOMPARE(imageFormatForFileName(name), format);
    }

    void formatFromType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<ImageFormat>>("format");
        QTest::newRow("png") << "png" << std::optional(ImageFormat::Png);
        QTest::newRow("jpeg") << "jpeg" << std::optional(ImageFormat::Jpeg);
        QTest::newRow("tiff") << "tiff" << std::optional(ImageFormat::Tiff);
        QTest::newRow("gif") << "gif" << std::optional(ImageFormat::Gif);
        QTest::newRow("jpg is an extension, not a type") << "jpg" << std::optional<ImageFormat>();
        QTest::newRow("bmp is saved, never captured") << "bmp" << std::optional<ImageFormat>();
        QTest::newRow("capitals") << "PNG" << std::optional<ImageFormat>();
        QTest::newRow("empty") << "" << std::optional<ImageFormat>();
    }
    void formatFromType()
    {
        QFETCH(QString, type);
        QFETCH(std::optional<ImageFormat>, format);
        // Types match exactly and in small letters, unlike the extensions above, and cover fewer
        // formats.
        QCOMPARE(imageFormatFromType(type), format);
    }

    void roundTrip_data()
    {
        QTest::addColumn<ImageFormat>("format");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QImage>("expected");
        QTest::addColumn<int>("largestError");
        QTest::addColumn<double>("meanError");
        QTest::addColumn<QString>("magickFormat");

        // At three bytes a pixel, 61 pixels make rows of 183 bytes, no multiple of four, so a
        // mistake in row padding shows up.
        const QImage opaque = testPicture(61, 37);
        const QImage translucent = translucentPicture(61, 37);
        const QImage few = fewColours(64, 48);
        QTest::newRow("png opaque") << ImageFormat::Png << opaque << opaque << 0 << 0.0 << "PNG";
        QTest::newRow("png keeps alpha")
            << ImageFormat::Png << translucent << translucent << 0 << 0.0 << "PNG";
        // Premultiplying rounds colours, so the expected picture goes through the same conversion;
        // the untouched one would differ even after a perfect save.
        QTest::newRow("png from premultiplied")
            << ImageFormat::Png << translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            << translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied) << 0 << 0.0
            << "PNG";
        QTest::newRow("png from grey")
            << ImageFormat::Png << opaque.convertToFormat(QImage::Format_Grayscale8)
            << opaque.convertToFormat(QImage::Format_Grayscale8) << 0 << 0.0 << "PNG";
        // Several MiB of file: the stripes go to the disk while later ones are compressed.
        const QImage large = noise(1500, 1000);
        QTest::newRow("png of many stripes")
            << ImageFormat::Png << large << large << 0 << 0.0 << "PNG";
        QTest::newRow("tiff opaque") << ImageFormat::Tiff << opaque << opaque << 0 << 0.0 << "TIFF";
        QTest::newRow("tiff keeps alpha")
            << ImageFormat::Tiff << translucent << translucent << 0 << 0.0 << "TIFF";
        // JPEG loses detail even at its best quality, so a channel may be off by 8 and the average
        // by 1.
        QTest::newRow("jpeg close") << ImageFormat::Jpeg << opaque << opaque << 8 << 1.0 << "JPEG";
        QTest::newRow("jpeg lays alpha on white")
            << ImageFormat::Jpeg << translucent << onWhite(translucent, false) << 8 << 1.0
            << "JPEG";
        QTest::newRow("gif exact with a transparent corner")
            << ImageFormat::Gif << few << few << 0 << 0.0 << "GIF";
        // A GIF colour table holds 256 colours at most, so this picture can only be approximated
        // and gets wider limits.
        QTest::newRow("gif close for many colours")
            << ImageFormat::Gif << opaque << opaque << 48 << 5.0 << "GIF";
        QTest::newRow("gif keeps clear pixels clear, lays the rest on white")
            << ImageFormat::Gif << translucent << onWhite(translucent, true) << 48 << 4.0 << "GIF";
        // At 256 wide each ramp shows every value from 0 to 255 once; 400 rows make three full
        // bands and a last one of 16 rows.
        const QImage banded = bandedColours(256, 400);
        QTest::newRow("gif across the bands' seams, a clear patch on one")
            << ImageFormat::Gif << banded << banded << 24 << 2.0 << "GIF";
        QTest::newRow("bmp opaque") << ImageFormat::Bmp << opaque << opaque << 0 << 0.0 << "BMP3";
        // A blend may round differently from onWhite, so a difference of 1 is accepted.
        QTest::newRow("bmp lays alpha on white")
            << ImageFormat::Bmp << translucent << onWhite(translucent, false) << 1 << 0.5 << "BMP3";
        QTest::newRow("webp lossless")
            << ImageFormat::Webp << opaque << opaque << 0 << 0.0 << "WEBP";
        QTest::newRow("webp keeps alpha")
            << ImageFormat::Webp << translucent << translucent << 0 << 0.0 << "WEBP";
    }
    void roundTrip()
    {
        QFETCH(ImageFormat, format);
        QFETCH(QImage, picture);
        QFETCH(QImage, expected);
        QFETCH(int, largestError);
        QFETCH(double, meanError);
        QFETCH(QString, magickFormat);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.") + extension(format));
        QString error;
        QVERIFY2(saveImage(picture, path, format, {}, &error), qPrintable(error));
        // The column's variable hides the helper of the same name, hence the qualified call.
        QCOMPARE(testsupport::magickFormat(path), magickFormat);
        const QImage decoded = magickDecode(path);
        // Comes before the pixel comparison, which relies on equal sizes.
        QCOMPARE(decoded.size(), picture.size());
        const Difference d = difference(decoded, expected);
        QVERIFY2(d.largest <= largestError && d.mean <= meanError,
                 qPrintable(QStringLiteral("largest %1, mean %2").arg(d.largest).arg(d.mean)));
        // A new file gets the usual mode, as any other program would give it.
        struct stat info
        {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
        // The mask drops the file type bits, leaving the permissions. A private mode such as 0600,
        // common for temporary files, would fail here.
        QCOMPARE(info.st_mode & 0777, mode_t(0644));
    }

    void jpegIsWrittenAtTheHighestQuality()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shot.jpg"));
        QVERIFY(saveImage(testPicture(32, 32), path, ImageFormat::Jpeg));
        const Result r =
            run(QStringLiteral("identify"),
                {QStringLiteral("-format"), QStringLiteral("%Q %[jpeg:sampling-factor]"), path});
        // Sampling of 1x1 for all three components means that colour is stored as finely as
        // brightness, which keeps coloured text sharp.
        QCOMPARE(QString::fromUtf8(r.out), QStringLiteral("100 1x1,1x1,1x1"));
    }

    void resolution_data()
    {
        QTest::addColumn<ImageFormat>("format");
        QTest::addColumn<std::optional<double>>("dotsPerInch");
        QTest::addColumn<double>("recorded");
        for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg, ImageFormat::Tiff}) {
            const QByteArray name = extension(format).toLatin1();
            QTest::newRow(name + " at 144 dpi") << format << std::optional(144.0) << 144.0;
            QTest::newRow(name + " without") << format << std::optional<double>() << 0.0;
        }
        // Zero is no usable resolution, so it must have the same effect as giving none.
        QTest::newRow("png with 0 dpi records none")
            << ImageFormat::Png << std::optional(0.0) << 0.0;
    }
    void resolution()
    {
        QFETCH(ImageFormat, format);
        QFETCH(std::optional<double>, dotsPerInch);
        QFETCH(double, recorded);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shot.") + extension(format));
        EncodeOptions options;
        options.dotsPerInch = dotsPerInch;
        QVERIFY(saveImage(testPicture(20, 10), path, format, options));
        // Compares to a tenth of a dot, which absorbs the rounding of metric units: 143.99 and 144
        // both become 1440.
        QCOMPARE(qRound(recordedDpi(path) * 10), qRound(recorded * 10));
    }

    void pngFromStripes_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("colourType"); // 2 RGB, 6 RGBA
        QTest::newRow("1x1") << testPicture(1, 1) << 0 << 2;
        QTest::newRow("3x7 with alpha") << translucentPicture(3, 7) << 0 << 6;
        // With fewer rows than threads, some threads can have no row of their own.
        QTest::newRow("prime width, 5 rows for 8 threads") << testPicture(1021, 5) << 8 << 2;
        // One row takes 270003 bytes of RGB, so a stripe has to cope with a row of that length.
        QTest::newRow("rows wider than a stripe") << testPicture(90001, 3) << 8 << 2;
        QTest::newRow("many stripes with alpha") << translucentPicture(999, 1003) << 0 << 6;
        // This picture and the next are the same; only the thread count differs.
        QTest::newRow("many stripes, 3 threads") << noise(1009, 701) << 3 << 2;
        QTest::newRow("many stripes, 1 thread") << noise(1009, 701) << 1 << 2;
    }
    void pngFromStripes()
    {
        QFETCH(QImage, picture);
        QFETCH(int, threads);
        QFETCH(int, colourType);
        EncodeOptions options;
        options.threads = threads;
        const QByteArray data = encodeImage(picture, ImageFormat::Png, options);
        const PngLayout layout = inspectPng(data);
        QVERIFY2(layout.fault.isEmpty(), qPrintable(layout.fault));
        // Also rules out extra chunks: without a resolution in the options, no pHYs chunk may
        // appear.
        QCOMPARE(layout.chunks, QStringList({"IHDR", "IDAT", "IEND"}));
        QCOMPARE(layout.colourType, colourType);
        // The file must not depend on how many cores wrote it.
        options.threads = 1;
        QVERIFY(encodeImage(picture, ImageFormat::Png, options) == data);
        // Qt and ImageMagick both have to return the exact pixels, so a mistake that one of them
        // tolerates still shows.
        QCOMPARE(difference(QImage::fromData(data, "PNG"), picture).largest, 0);
        QCOMPARE(difference(magickDecodeData(data), picture).largest, 0);
    }

    void gifDoesNotDependOnThreads()
    {
        const QImage picture = noise(300, 400); // several bands, far more than 256 colours
        EncodeOptions one, four;
        one.threads = 1;
        four.threads = 4;
        const QByteArray data = encodeImage(picture, ImageFormat::Gif, four);
        // Two failed encodings would both be empty and compare equal.
        QVERIFY(!data.isEmpty());
        QVERIFY(data == encodeImage(picture, ImageFormat::Gif, one));
    }

    void opaquePictureWithAlphaChannelIsWrittenAsRgb()
    {
        // The format has an alpha channel but each pixel is opaque, so the choice has to come from
        // the pixels and not from the format.
        QImage picture = testPicture(40, 30).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(inspectPng(encodeImage(picture, ImageFormat::Png)).colourType, 2);
        // The last pixel, only one step short of opaque, is enough to need RGBA; a scan that stops
        // early or looks at samples would miss it.
        picture.setPixel(39, 29, qRgba(1, 2, 3, 254));
        QCOMPARE(inspectPng(encodeImage(picture, ImageFormat::Png)).colourType, 6);
    }

    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<ImageFormat>("format");
        QTest::addColumn<int>("fileSizeLimit");
        QTest::addColumn<QString>("message");
        // A limit of 0 in this table means that the file size is not restricted.
        QTest::newRow("empty picture")
            << QImage() << ImageFormat::Png << 0 << "The picture is empty.";
        // GIF stores width and height in 16 bits, so 65535 is the most it can hold.
        QTest::newRow("too wide for GIF")
            << QImage(70000, 1, QImage::Format_RGB32) << ImageFormat::Gif << 0
            << "The picture is too large for GIF.";
        // The noise has 720000 bytes of RGB and the limit is 65536, so the write fails partway,
        // after some data has already gone out.
        QTest::newRow("disk fills up while writing PNG")
            << noise(600, 400) << ImageFormat::Png << 64 * 1024 << "File too large";
        QTest::newRow("disk fills up while writing JPEG")
            << noise(600, 400) << ImageFormat::Jpeg << 64 * 1024 << "File too large";
        QTest::newRow("disk fills up while writing TIFF")
            << noise(600, 400) << ImageFormat::Tiff << 64 * 1024 << "File too large";
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QImage, picture);
        QFETCH(ImageFormat, format);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shot.") + extension(format));
        // The old file is a valid picture in the same format, small enough to be told apart from
        // the new one.
        const QByteArray old = encodeImage(testPicture(8, 8), format);
        {
            // The inner scope closes the file, which flushes the old bytes before the save begins.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        QString error;
        // Starts as true, so only a save that reports failure can pass.
        bool saved = true;
        if (fileSizeLimit > 0) {
            // The limit ends with this block, before the checks run.
            const FileSizeLimit limit{rlim_t(fileSizeLimit)};
            saved = saveImage(picture, path, format, {}, &error);
        } else {
            saved = saveImage(picture, path, format, {}, &error);
        }
        QVERIFY(!saved);
        QCOMPARE(error, message);
        // The old bytes must survive whole, so a save may not truncate or write the target before
        // it knows that it succeeds.
        QCOMPARE(readAll(path), old);
        // Hidden files are listed as well, so a temporary file left behind is found whatever its
        // name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList(QFileInfo(path).fileName()));
    }

    void saveUnderARegularFileFails()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        // A regular file stands where the path needs a folder, so nothing can be created there.
        // The error's wording is left open; it must only not be empty.
        QVERIFY(!saveImage(testPicture(8, 8), blocker.fileName() + QStringLiteral("/shot.png"),
                           ImageFormat::Png, {}, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList(QStringLiteral("blocker")));
    }

    // The fast reader gives what Qt's reader gives, at every height its bands and ring meet
    // (a whole picture inside the ring, one row past a band, past the ring), or declines.
    void commonPngReadsAsQtDoes_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<bool>("alpha");
        for (const bool alpha : {false, true}) {
            const char *kind = alpha ? "RGBA" : "RGB";
            // Puts the kind in front of the name, so each picture yields two distinct rows.
            const auto row = [&](const char *name, QImage picture) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, name)))
                    << picture << alpha;
            };
            row("one pixel", testPicture(1, 1));
            row("few colours, small", fewColours(200, 100));
            // 17 rows are a band of 16 and one row more, which leaves a last band of a single row.
            row("one row past a band", testPicture(300, 17));
            row("past the ring", testPicture(257, 300));
            row("many colours", translucentPicture(640, 480));
        }
    }
    void commonPngReadsAsQtDoes()
    {
        QFETCH(QImage, picture);
        QFETCH(bool, alpha);
        // Without alpha, RGB32 makes each pixel opaque, so even the translucent picture is encoded
        // as RGB.
        picture = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const QByteArray png = encodeImage(picture, ImageFormat::Png);
        const QImage expected = readPicture(png, Orientation::AsStored);
        QVERIFY(!expected.isNull());
        // A null picture is how the fast reader declines, so it is checked before the pixels are
        // compared.
        const QImage read = decodeCommonPng(png);
        QVERIFY2(!read.isNull(), "a plain 8-bit PNG is the fast reader's");
        QCOMPARE(read.size(), expected.size());
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
        // A stream cut short is declined, never half read.
        QVERIFY(decodeCommonPng(png.left(png.size() - 20)).isNull());
    }

    // The general reader still says what it read once it has read it.
    void readerKeepsTheFormat()
    {
        PictureReader reader(encodeImage(testPicture(20, 10), ImageFormat::Png),
                             Orientation::AsTagged);
        QVERIFY(!reader.read().isNull());
        // Asked after read() on purpose: the answer has to outlast the decoding.
        QCOMPARE(reader.format(), QByteArray("png"));
    }
};

// Needs no display, since pictures are handled in memory and in files without any window.
QTEST_GUILESS_MAIN(TestImageCodec)
#include "test_imagecodec.moc"
