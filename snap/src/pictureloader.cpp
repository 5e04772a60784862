#include "pictureloader.h"

#include "fastpng.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
// An animated PNG holds more than its first frame, which is all a snap shows.
bool isAnimatedPng(const QByteArray &bytes)
{
    const qsizetype data = bytes.indexOf("IDAT");
    const qsizetype control = bytes.indexOf("acTL");
    return control >= 0 && (data < 0 || control < data);
}
} // namespace

bool readPictureFile(const QString &path, QByteArray *bytes, QString *error)
{
    if (QFileInfo(path).isDir()) {
        *error = QStringLiteral("is a directory");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (bytes->isEmpty()) {
        *error = QStringLiteral("empty file");
        return false;
    }
    return true;
}

QSize announcedSize(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // A rotated JPEG comes out turned; its header does not say so.
    return reader.transformation() == QImageIOHandler::TransformationNone ? size : QSize();
}

LoadedPicture decodePicture(const QByteArray &bytes)
{
    LoadedPicture picture;
    picture.image = decodeCommonPng(bytes);
    if (!picture.image.isNull()) {
        picture.png = bytes;
        return picture;
    }
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    picture.image = reader.read();
    if (picture.image.isNull()) {
        picture.error = reader.errorString();
        return picture;
    }
    if (reader.format() == "png" &&
        reader.transformation() == QImageIOHandler::TransformationNone && !isAnimatedPng(bytes))
        picture.png = bytes;
    return picture;
}
