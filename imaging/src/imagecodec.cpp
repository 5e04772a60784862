// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/imagecodec.h"

#include "imagewriters.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <fcntl.h>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

// Encodes a QImage to a device, a byte array or a file, and answers questions about formats from
// one table. saveImage and the byte-array encodeImage each open a device and hand it to the other
// encodeImage, which picks the writer by format. saveImage commits last, so the target path is
// replaced only once encoding has succeeded. The two thread helpers run work on the calling thread
// and on extra ones and return after all have finished, so the work may hold references to its
// caller's locals.
void codec::runOnThreads(int threads, qsizetype pieces, const std::function<void()> &work)
{
    if (threads <= 0)
        threads = std::max(1, QThread::idealThreadCount());
    // The calling thread is one of the workers: 8 threads and 3 pieces start 2 extra. With no
    // pieces this is -1, the loop is skipped and work still runs once, so it must cope with
    // finding nothing to do.
    const qsizetype extra = std::min<qsizetype>(threads, pieces) - 1;
    // A jthread joins when destroyed, so leaving the function waits for the pool, even if work()
    // throws on the calling thread. An exception that escapes work on a pool thread ends the
    // process, so work has to catch its own.
    std::vector<std::jthread> pool;
    for (qsizetype i = 0; i < extra; ++i) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error &) {
            // Fewer threads are enough, because the workers share out the pieces among themselves
            // instead of having fixed portions.
            break;
        }
    }
    work();
}

// Runs work once for each index from 0 to pieces - 1, in no fixed order across threads. False
// means memory ran out and some pieces may not have been done, so their results can't be used.
bool codec::eachPiece(int threads, int pieces, const std::function<void(int)> &work)
{
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    runOnThreads(threads, pieces, [&] {
        try {
            // The atomic increment gives each index to one worker. After a failure the others
            // finish the piece they hold and take no more.
            for (int piece = next++; piece < pieces && ok; piece = next++)
                work(piece);
        } catch (const std::bad_alloc &) {
            ok = false;
        }
    });
    return ok;
}

bool codec::isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    // The RGBA8888 formats fix the order of bytes in memory, with alpha in the fourth, while the
    // ARGB32 ones are native 32-bit words whose alpha qAlpha takes from the top bits.
    // Premultiplying leaves alpha itself unchanged.
    const bool bytes = image.format() == QImage::Format_RGBA8888 ||
                       image.format() == QImage::Format_RGBA8888_Premultiplied;
    const bool words = image.format() == QImage::Format_ARGB32 ||
                       image.format() == QImage::Format_ARGB32_Premultiplied;
    // ARGB32 counts as words, so this recursion goes one level deep.
    if (!bytes && !words)
        return isOpaque(image.convertToFormat(QImage::Format_ARGB32));
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        const auto *pixels = reinterpret_cast<const QRgb *>(line);
        for (int x = 0; x < image.width(); ++x)
            if ((words ? qAlpha(pixels[x]) : line[x * 4 + 3]) != 255)
                return false;
    }
    return true;
}

namespace {

// The one table of formats, in the enum's order.
struct FormatEntry
{
    ImageFormat format;
    const char *type;
    const char *name;
    std::array<const char *, 2> extensions; // the usual one first; nullptr for none
    const char *mimeType;
    bool captured; // one of the image_format setting's
    bool opened;   // offered by the Open dialog, the desktop entry and --help
};

constexpr std::array<FormatEntry, 6> kFormats = {{
    {ImageFormat::Png, "png", "PNG", {"png", nullptr}, "image/png", true, true},
    {ImageFormat::Jpeg, "jpeg", "JPEG", {"jpg", "jpeg"}, "image/jpeg", true, true},
    {ImageFormat::Tiff, "tiff", "TIFF", {"tiff", "tif"}, "image/tiff", true, true},
    {ImageFormat::Gif, "gif", "GIF", {"gif", nullptr}, "image/gif", true, true},
    {ImageFormat::Bmp, "bmp", "BMP", {"bmp", nullptr}, "image/bmp", false, false},
    {ImageFormat::Webp, "webp", "WebP", {"webp", nullptr}, "image/webp", false, false},
}};

// The enum's value is the index, with no range check, so the table's rows and the enum must be
// changed together.
const FormatEntry &entryOf(ImageFormat format)
{
    return kFormats[size_t(format)];
}

} // namespace

// Falls back to PNG for an index outside the table and for a format that isn't captured: 3 gives
// GIF, but 4 is the BMP row and gives PNG.
ImageFormat imageFormatAt(int index)
{
    return index >= 0 && index < int(kFormats.size()) && kFormats[size_t(index)].captured
               ? kFormats[size_t(index)].format
               : ImageFormat::Png;
}

QString imageFormatType(ImageFormat format)
{
    return QString::fromLatin1(entryOf(format).type);
}

// Matches the exact lower-case type of captured formats, so "webp" gives nothing although the
// table has it.
std::optional<ImageFormat> imageFormatFromType(const QString &type)
{
    for (const FormatEntry &entry : kFormats)
        if (entry.captured && type == QLatin1String(entry.type))
            return entry.format;
    return std::nullopt;
}

QList<ImageFormat> imageFormats()
{
    QList<ImageFormat> formats;
    for (const FormatEntry &entry : kFormats)
        formats << entry.format;
    return formats;
}

QList<ImageFormat> openedImageFormats()
{
    QList<ImageFormat> formats;
    for (const FormatEntry &entry : kFormats)
        if (entry.opened)
            formats << entry.format;
    return formats;
}

QString imageFormatMimeType(ImageFormat format)
{
    return QString::fromLatin1(entryOf(format).mimeType);
}

QString imageFilePatterns(const QList<ImageFormat> &formats)
{
    QStringList patterns;
    for (const ImageFormat format : formats)
        for (const QString &extension : imageFormatExtensions(format))
            patterns << QStringLiteral("*.") + extension
                     << QStringLiteral("*.") + extension.toUpper();
    return patterns.join(QLatin1Char(' '));
}

QString imageFormatName(ImageFormat format)
{
    return QString::fromLatin1(entryOf(format).name);
}

QStringList imageFormatExtensions(ImageFormat format)
{
    QStringList extensions;
    for (const char *extension : entryOf(format).extensions)
        if (extension)
            extensions << QString::fromLatin1(extension);
    return extensions;
}

std::optional<ImageFormat> imageFormatForFileName(const QString &fileName)
{
    // The text after the last dot of the last path component.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    // The table's extensions are lower case, hence the toLower above: "a.b.JPG" gives "jpg" and so
    // JPEG. A name without a suffix matches no entry.
    for (const FormatEntry &entry : kFormats)
        if (imageFormatExtensions(entry.format).contains(extension))
            return entry.format;
    return std::nullopt;
}

bool encodeImage(const QImage &image, ImageFormat format, QIODevice *device,
                 const EncodeOptions &options, QString *error)
{
    if (!device || !device->isWritable())
        return codec::fail(error, QStringLiteral("The output is not open for writing."));
    switch (format) {
    case ImageFormat::Png:
        return codec::writePng(image, device, options.dotsPerInch, options.threads, error);
    case ImageFormat::Jpeg:
        return codec::writeJpeg(image, device, options.dotsPerInch, error);
    case ImageFormat::Tiff:
        return codec::writeTiff(image, device, options.dotsPerInch, error);
    case ImageFormat::Gif:
        return codec::writeGif(image, device, options.threads, error);
    case ImageFormat::Bmp:
    case ImageFormat::Webp:
        return codec::writeWithQt(image, device, entryOf(format).type, error);
    }
    // Reached only by a value that isn't one of the cases above.
    return codec::fail(error, QStringLiteral("Unknown image format."));
}

// An empty array means failure, and the reason is not passed on.
QByteArray encodeImage(const QImage &image, ImageFormat format, const EncodeOptions &options)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!encodeImage(image, format, &buffer, options))
        return {};
    buffer.close();
    return data;
}

namespace {

// Hands the data to the disk a MiB at a time as it is written, so that the sync before the
// rename finds little left to write.
class WritingOutFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = QSaveFile::writeData(data, length);
        // Counts what was really written, so a short write adds its true length and a failed one
        // (-1) adds nothing. Three writes of 400 KiB reach 1200 KiB, past the limit, and the whole
        // range from writtenOut_ goes out at once; the next range starts where it ended.
        if (written > 0 && (pending_ += written) >= kWriteOutBytes) {
            ::sync_file_range(handle(), writtenOut_, pending_, SYNC_FILE_RANGE_WRITE);
            writtenOut_ += pending_;
            pending_ = 0;
        }
        return written;
    }

private:
    static constexpr qint64 kWriteOutBytes = 1 << 20;
    qint64 writtenOut_ = 0;
    qint64 pending_ = 0;
};

} // namespace

bool saveImage(const QImage &image, const QString &path, ImageFormat format,
               const EncodeOptions &options, QString *error)
{
    // Unbuffered: the writers write large blocks anyway, and a buffered file loses the
    // reason of a failed write.
    WritingOutFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return codec::fail(error, file.errorString());
    if (!encodeImage(image, format, &file, options, error))
        return false; // the QSaveFile discards its temporary file
    // Until this succeeds, a file already at the path keeps its old contents.
    if (!file.commit())
        return codec::fail(error, file.errorString());
    return true;
}
