#include "platform/clipboard.h"

#include "platform/imagecodec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace {
const QString kPng = QStringLiteral("image/png");
const QString kTiff = QStringLiteral("image/tiff");
} // namespace

ClipboardPicture::ClipboardPicture(const QImage &image, const QByteArray &png)
    : image_(png.isEmpty() ? image : QImage()),
      tiff_(QtConcurrent::run([image] { return encodeImage(image, ImageFormat::Tiff); })),
      png_(png)
{
}

ClipboardPicture::~ClipboardPicture()
{
    tiff_.waitForFinished();
}

QByteArray ClipboardPicture::tiff() const
{
    return tiff_.result();
}

QByteArray ClipboardPicture::png()
{
    if (png_.isEmpty() && !image_.isNull()) {
        png_ = encodeImage(image_, ImageFormat::Png);
        image_ = QImage();
    }
    return png_;
}

ClipboardImage::ClipboardImage(std::shared_ptr<ClipboardPicture> picture)
    : picture_(std::move(picture))
{
}

QStringList ClipboardImage::formats() const
{
    return {kPng, kTiff};
}

bool ClipboardImage::hasFormat(const QString &mimeType) const
{
    return mimeType == kPng || mimeType == kTiff;
}

QVariant ClipboardImage::retrieveData(const QString &mimeType, QMetaType) const
{
    if (mimeType == kPng)
        return picture_->png();
    if (mimeType == kTiff)
        return picture_->tiff();
    return {};
}

void putImageOnClipboard(std::shared_ptr<ClipboardPicture> picture)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setMimeData(new ClipboardImage(std::move(picture)), QClipboard::Clipboard);
}
