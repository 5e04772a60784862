// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clipboard.h"

#include "log.h"

#include <imaging/imagecodec.h>
#include <imaging/picturereader.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace {
const QString kPng = QStringLiteral("image/png");
const QString kTiff = QStringLiteral("image/tiff");
const QString kJpeg = QStringLiteral("image/jpeg");
const QString kBmp = QStringLiteral("image/bmp");
const QString kUriList = QStringLiteral("text/uri-list");
const QString kGnomeFiles = QStringLiteral("x-special/gnome-copied-files");

// Encodings wait here rather than in the shared pool, where they would hold up the decoding
// of the next picture.
QThreadPool *encodingPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool(qApp);
        p->setMaxThreadCount(2);
        return p;
    }();
    return pool;
}
} // namespace

struct ClipboardPicture::Pending
{
    QImage image;
    // Set once the picture's file is held: an encoding that ends then is not kept.
    std::atomic<bool> unwanted = false;
};

ClipboardPicture::ClipboardPicture(const QImage &image, const QByteArray &png, TiffEncoding tiff)
    : image_(png.isEmpty() ? image : QImage()), pending_(std::make_shared<Pending>(image)),
      png_(png)
{
    if (tiff == TiffEncoding::AtOnce)
        tiff_ = encodeTiff(pending_);
}

QFuture<QByteArray> ClipboardPicture::encodeTiff(const std::shared_ptr<Pending> &pending)
{
    return QtConcurrent::run(encodingPool(), [weak = std::weak_ptr<Pending>(pending)] {
        const std::shared_ptr<Pending> pending = weak.lock();
        if (!pending)
            return QByteArray();
        // Only this task touches the picture: it lets go of it once encoded.
        const QImage picture = std::exchange(pending->image, QImage());
        QByteArray tiff = encodeImage(picture, ImageFormat::Tiff);
        return pending->unwanted ? QByteArray() : tiff;
    });
}

QByteArray ClipboardPicture::tiff() const
{
    if (!file_.isNull() && (!tiff_.isValid() || tiff_.result().isEmpty())) {
        // Seldom asked for on Linux: made from the file at the first request, then kept.
        tiff_ = QtConcurrent::run(encodingPool(), [file = file_] {
            const QImage picture = readPicture(file.bytes(), Orientation::AsStored);
            return picture.isNull() ? QByteArray() : encodeImage(picture, ImageFormat::Tiff);
        });
    }
    if (!tiff_.isValid())
        tiff_ = encodeTiff(pending_);
    return tiff_.result();
}

QByteArray ClipboardPicture::png()
{
    if (!file_.isNull())
        return file_.bytes();
    if (png_.isEmpty() && !image_.isNull()) {
        png_ = encodeImage(image_, ImageFormat::Png);
        image_ = QImage();
    }
    return png_;
}

QByteArray ClipboardPicture::jpeg()
{
    const QImage picture = readPicture(png(), Orientation::AsStored);
    return picture.isNull() ? QByteArray() : encodeImage(picture, ImageFormat::Jpeg);
}

QByteArray ClipboardPicture::bmp()
{
    const QImage picture = readPicture(png(), Orientation::AsStored);
    return picture.isNull() ? QByteArray() : encodeImage(picture, ImageFormat::Bmp);
}

void ClipboardPicture::useFile(const HeldFile &png)
{
    if (png.isNull())
        return;
    file_ = png;
    image_ = QImage();
    png_.clear();
    // A running encoding owns the pixels until it ends and keeps nothing; one not started
    // never will start.
    pending_->unwanted = true;
    if (!tiff_.isValid())
        pending_->image = QImage();
    else if (tiff_.isFinished())
        tiff_ = QFuture<QByteArray>();
}

ClipboardImage::ClipboardImage(std::shared_ptr<ClipboardPicture> picture, QString file)
    : picture_(std::move(picture)), file_(std::move(file))
{}

QStringList ClipboardImage::formats() const
{
    QStringList formats = {kPng, kTiff, kJpeg, kBmp};
    if (!file_.isEmpty())
        formats << kUriList << kGnomeFiles;
    return formats;
}

bool ClipboardImage::hasFormat(const QString &mimeType) const
{
    return formats().contains(mimeType);
}

QVariant ClipboardImage::retrieveData(const QString &mimeType, QMetaType) const
{
    if (mimeType == kPng)
        return picture_->png();
    if (mimeType == kTiff)
        return picture_->tiff();
    if (mimeType == kJpeg)
        return picture_->jpeg();
    if (mimeType == kBmp)
        return picture_->bmp();
    if (file_.isEmpty())
        return {};
    const QByteArray url = QUrl::fromLocalFile(file_).toEncoded();
    if (mimeType == kUriList)
        return QByteArray(url + "\r\n");
    // Nautilus and the file managers that follow it paste this as the file itself.
    if (mimeType == kGnomeFiles)
        return QByteArray("copy\n" + url);
    return {};
}

void putImageOnClipboard(std::shared_ptr<ClipboardPicture> picture, const QString &file)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setMimeData(new ClipboardImage(std::move(picture), file), QClipboard::Clipboard);
}

void clipboardFileWritten(const QString &path, const HeldFile &file)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // Floatcap's own data while it owns the clipboard; anything else is none of its business.
    const auto *image =
        clipboard ? dynamic_cast<const ClipboardImage *>(clipboard->mimeData(QClipboard::Clipboard))
                  : nullptr;
    if (!image || image->picture()->awaitedFile() != path)
        return;
    if (file.isNull()) {
        qCWarning(lcPlatform).noquote()
            << "the clipboard keeps its picture in memory:" << path << "cannot be held";
        return;
    }
    image->picture()->useFile(file);
}

void putTextOnClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    auto *data = new QMimeData;
    // text/plain, which Qt offers on X11 as UTF8_STRING, STRING, TEXT and COMPOUND_TEXT too.
    data->setText(text);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
    clipboard->setMimeData(data, QClipboard::Clipboard);
}
