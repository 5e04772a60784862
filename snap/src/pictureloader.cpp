#include "pictureloader.h"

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

LoadedPicture loadPicture(const QString &path)
{
    LoadedPicture picture;
    if (QFileInfo(path).isDir()) {
        picture.error = QStringLiteral("is a directory");
        return picture;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        picture.error = file.errorString();
        return picture;
    }
    QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty()) {
        picture.error = QStringLiteral("empty file");
        return picture;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    picture.image = reader.read();
    if (picture.image.isNull()) {
        picture.error = reader.errorString();
        return picture;
    }
    if (reader.format() == "png" && reader.transformation() == QImageIOHandler::TransformationNone &&
        !isAnimatedPng(bytes))
        picture.png = bytes;
    return picture;
}
