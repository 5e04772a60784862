// SPDX-License-Identifier: GPL-3.0-or-later
// Times Floatcap's encoders on a 3840x2160 desktop picture against the usual references:
// a single-threaded zlib level-6 pass and libpng's default encode (through Qt) for PNG,
// ImageMagick's convert for GIF, each GIF in a process of its own for its peak memory.
//
//   bench_imagecodec [PICTURE] [ROUNDS]
//   bench_imagecodec --save-gif PICTURE OUT THREADS   (the process the GIF rows time)

#include <imaging/fastpng.h>
#include <imaging/imagecodec.h>
#include <testsupport/desktop.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <tuple>
#include <vector>
#include <zlib.h>

namespace {

// One measured encoder: how long a run takes and how much it produced. row() divides two of these
// to get its ratio columns.
struct Measure
{
    double seconds = 0; // median
    qint64 bytes = 0;
};

// Runs the whole callback inside the timer, one round after another, and keeps the size the last
// round returned. Needs at least one round, because the middle element is read without an empty
// check; main() clamps its argument for that reason.
Measure median(int rounds, const std::function<qint64()> &run)
{
    std::vector<double> times;
    qint64 bytes = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        bytes = run();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    // With an even count this takes the upper of the two middle times: 4 rounds read index 2, the
    // third fastest, with no averaging.
    return {times[times.size() / 2], bytes};
}

// Peak signal-to-noise ratio against the original, in dB; higher is closer.
double psnr(const QImage &original, const QImage &decoded)
{
    // Besides scoring a wrong size as 0, this keeps the loops below, which run over the original's
    // dimensions, inside the decoded image.
    if (decoded.size() != original.size())
        return 0;
    // Both sides become 32-bit pixels so that a scan line can be read as an array of QRgb,
    // whatever format the decoder produced. Only red, green and blue are compared.
    const QImage a = original.convertToFormat(QImage::Format_RGB32);
    const QImage b = decoded.convertToFormat(QImage::Format_RGB32);
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int dr = qRed(p[x]) - qRed(q[x]), dg = qGreen(p[x]) - qGreen(q[x]),
                      db = qBlue(p[x]) - qBlue(q[x]);
            squares += dr * dr + dg * dg + db * db;
        }
    }
    // The 3.0 comes first so that the product is computed in double. If every channel is off by
    // exactly 1, the mean square error is 1 and the result is 10 * log10(65025), about 48.13 dB.
    const double mse = squares / (3.0 * a.width() * a.height());
    // Identical pictures have no error and would divide by zero, so they get a fixed 99.
    return mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99;
}

QByteArray rawRgb(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray raw;
    raw.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    // Copied row by row because QImage pads scan lines to a multiple of 4 bytes: at a width of
    // 3841 a row has 11523 bytes of pixels in a line of 11524. The padding must not reach the
    // compressor.
    for (int y = 0; y < rgb.height(); ++y)
        raw.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    return raw;
}

// The GIF rows: one process each, from reading the PNG to the file written.
struct GifRun
{
    std::vector<double> seconds;
    long peakKb = 0;
    qint64 bytes = 0;
    // Stays false once any round has failed; main() then leaves out the GIF table.
    bool ok = true;
};

void timeGif(GifRun &into, const QStringList &command, const QString &output)
{
    // Without this, a run that wrote nothing would be credited with the size of the previous
    // round's file; a missing file counts as 0 bytes.
    QFile::remove(output);
    const testsupport::TimedRun run = testsupport::runTimed(command);
    into.ok = into.ok && run.succeeded;
    into.seconds.push_back(run.seconds);
    // Time is summarised by its median, but memory by the worst round.
    into.peakKb = std::max(into.peakKb, run.peakKb);
    into.bytes = QFile(output).size();
}

// Takes its argument by value, so sorting leaves the caller's rounds in the order they ran.
double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The body of the child process that timeGif() starts. The result becomes the exit code, 0 when
// the file was saved and 1 otherwise.
int saveGif(const QString &source, const QString &output, int threads)
{
    EncodeOptions options;
    options.threads = threads;
    // The PNG read as a snap reads it.
    QFile file(source);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QImage loaded = decodeCommonPng(bytes);
    // A PNG that decodeCommonPng() does not return an image for goes through Qt's reader instead.
    if (loaded.isNull())
        loaded = QImage::fromData(bytes);
    return saveImage(loaded.convertToFormat(QImage::Format_RGB32), output, ImageFormat::Gif,
                     options)
               ? 0
               : 1;
}

// The ratios are relative to `reference`, so a row passed as its own reference shows 1.00. MB
// means a million bytes, and a reference without bytes gives a size ratio of 0.00.
void row(const char *name, const Measure &m, const Measure &reference, const char *note = "")
{
    std::printf("| %s | %.3f | %.2f | %.2f | %.2f | %s |\n", name, m.seconds,
                m.seconds / reference.seconds, double(m.bytes) / 1e6,
                reference.bytes ? double(m.bytes) / double(reference.bytes) : 0.0, note);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--save-gif")
        return saveGif(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       std::atoi(argv[4]));
    const QString fixtures = qEnvironmentVariableIsSet("FLOATCAP_FIXTURES")
                                 ? qEnvironmentVariable("FLOATCAP_FIXTURES")
                                 : QStringLiteral(FLOATCAP_FIXTURES_DIR);
    const QString source =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : fixtures + QStringLiteral("/desk4k.png");
    // Zero, negative or non-numeric text all end up as one round, which median() relies on.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    // GIF against ImageMagick, whole process against whole process, round by round in turn,
    // before this process grows: a child's peak memory counts what it shared after the fork.
    // Both GIFs are read back by ImageMagick.
    QTemporaryDir dir;
    // Each encoder has its own file, since the last round's outputs are read back for the PSNR
    // column at the very end, while `dir` still exists.
    const QString theirs = dir.filePath(QStringLiteral("convert.gif"));
    const QString ours = dir.filePath(QStringLiteral("floatcap.gif"));
    const QString ours2 = dir.filePath(QStringLiteral("floatcap2.gif"));
    const QString self = QCoreApplication::applicationFilePath();
    GifRun convert, floatcap, floatcap2;
    std::fflush(stdout); // else each child would print what is still buffered
    for (int i = 0; i < rounds; ++i) {
        timeGif(convert, {QStringLiteral("convert"), source, theirs}, theirs);
        timeGif(floatcap, {self, QStringLiteral("--save-gif"), source, ours, QStringLiteral("0")},
                ours);
        timeGif(floatcap2, {self, QStringLiteral("--save-gif"), source, ours2, QStringLiteral("2")},
                ours2);
    }
    // A capture arrives as 32-bit RGB from the X server.
    const QImage picture = QImage(source).convertToFormat(QImage::Format_RGB32);
    // Tested only after the GIF rounds, because the picture is loaded only then: a 3840x2160 frame
    // at 4 bytes a pixel is about 32 MiB that the children's peaks would otherwise risk including.
    if (picture.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
        return 1;
    }
    std::printf("%s: %dx%d, %d rounds, %d threads\n\n", qPrintable(source), picture.width(),
                picture.height(), rounds, QThread::idealThreadCount());

    const auto encode = [&](ImageFormat format, int threads = 0) {
        // The format and thread count are captured by value because they are parameters of a call
        // that is over when median() runs the result; `picture` outlives every use.
        return [&picture, format, threads] {
            EncodeOptions options;
            options.threads = threads;
            return qint64(encodeImage(picture, format, options).size());
        };
    };

    // PNG against the cost that dominates scrot and the size of a libpng default file.
    const QByteArray raw = rawRgb(picture);
    const Measure zlib6 = median(rounds, [&raw] {
        // `length` goes in as the buffer's capacity and comes back as the compressed size.
        // compressBound() gives the worst case, so even incompressible data fits.
        uLongf length = compressBound(uLong(raw.size()));
        std::vector<Bytef> out(length);
        compress2(out.data(), &length, reinterpret_cast<const Bytef *>(raw.constData()),
                  uLong(raw.size()), 6);
        return qint64(length);
    });
    const Measure libpng = median(rounds, [&picture] {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(picture);
        return qint64(data.size());
    });
    const Measure png = median(rounds, encode(ImageFormat::Png));
    const Measure png1 = median(rounds, encode(ImageFormat::Png, 1));
    const Measure png2 = median(rounds, encode(ImageFormat::Png, 2));
    std::printf("PNG (ratios to libpng's default encode through Qt)\n\n");
    std::printf("| encoder | s | x time | MB | x size | |\n|---|---|---|---|---|---|\n");
    row("libpng default (Qt)", libpng, libpng);
    row("zlib level 6 of the raw frame, 1 thread", zlib6, libpng, "no filters, no PNG");
    row("Floatcap PNG, all cores", png, libpng);
    row("Floatcap PNG, 2 threads", png2, libpng);
    row("Floatcap PNG, 1 thread", png1, libpng);
    // Unlike the table's ratios, this one is against zlib: 0.1 s for the PNG and 0.5 s for zlib
    // would print 0.20x.
    std::printf("\nFloatcap PNG on all cores takes %.2fx the time of the zlib level-6 pass.\n\n",
                png.seconds / zlib6.seconds);

    const Measure jpeg = median(rounds, encode(ImageFormat::Jpeg));
    const Measure tiff = median(rounds, encode(ImageFormat::Tiff));
    const Measure gif = median(rounds, encode(ImageFormat::Gif));
    std::printf("All four formats\n\n| format | s | MB |\n|---|---|---|\n");
    for (const auto &[name, m] :
         {std::pair{"PNG", png}, std::pair{"JPEG (quality 100, 4:4:4)", jpeg},
          std::pair{"TIFF (deflate)", tiff}, std::pair{"GIF", gif}})
        std::printf("| %s | %.3f | %.2f |\n", name, m.seconds, double(m.bytes) / 1e6);

    // Placed after the other tables so that they are still printed when a GIF run fails; the size
    // ratios below divide by convert's bytes.
    if (!convert.ok || !floatcap.ok || !floatcap2.ok) {
        std::fprintf(stderr, "a GIF was not written\n");
        return 1;
    }
    std::printf("\nGIF against `convert PICTURE out.gif`, each a process of its own that reads the "
                "PNG (Floatcap as a snap reads it) and writes the GIF (medians; PSNR of the GIF as "
                "ImageMagick reads it)\n\n");
    std::printf("| encoder | s | x time | MB | x size | peak MiB | PSNR (dB) |\n"
                "|---|---|---|---|---|---|---|\n");
    const double reference = medianOf(convert.seconds);
    for (const auto &[name, run, path] :
         {std::tuple{"ImageMagick convert", &convert, theirs},
          std::tuple{"Floatcap GIF, all cores", &floatcap, ours},
          std::tuple{"Floatcap GIF, 2 threads", &floatcap2, ours2}}) {
        const double seconds = medianOf(run->seconds);
        std::printf("| %s | %.3f | %.2f | %.2f | %.2f | %.0f | %.2f |\n", name, seconds,
                    seconds / reference, double(run->bytes) / 1e6,
                    double(run->bytes) / double(convert.bytes), double(run->peakKb) / 1024.0,
                    psnr(picture, testsupport::magickDecode(path)));
    }
    return 0;
}
