#pragma once

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <memory>

// One picture's clipboard encodings, each made once and shared by every copy of it:
// TIFF given at once, PNG given or encoded at its first request.
class ClipboardPicture
{
public:
    ClipboardPicture(const QImage &image, const QByteArray &tiff, const QByteArray &png = {});

    QByteArray tiff() const { return tiff_; }
    QByteArray png();

private:
    QImage image_;
    QByteArray tiff_;
    QByteArray png_;
};

// The clipboard's content: the picture as image/png (what Linux programs paste) and
// image/tiff, and nothing else. Pasting asks for the data again each time.
class ClipboardImage : public QMimeData
{
public:
    explicit ClipboardImage(std::shared_ptr<ClipboardPicture> picture);

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    std::shared_ptr<ClipboardPicture> picture_;
};

// Replaces whatever the clipboard held by the picture. The application owns the data from
// then on, so it outlives the window that put it there.
void putImageOnClipboard(std::shared_ptr<ClipboardPicture> picture);
