#include "pictureloader.h"

#include "fastpng.h"

#include <QFile>
#include <QFileInfo>
#include <platform/picturereader.h>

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

// Snaps show pictures the way photo viewers do: turned as their orientation tag says.
QSize announcedSize(const QByteArray &bytes)
{
    return PictureReader(bytes, Orientation::AsTagged).announcedSize();
}

LoadedPicture loadPicture(const QByteArray &bytes)
{
    LoadedPicture picture;
    picture.image = decodeCommonPng(bytes);
    if (!picture.image.isNull()) {
        picture.png = bytes;
        return picture;
    }
    PictureReader reader(bytes, Orientation::AsTagged);
    picture.image = reader.read();
    if (picture.image.isNull()) {
        picture.error = reader.errorString();
        return picture;
    }
    if (reader.format() == "png" && !reader.turned() && !isAnimatedPng(bytes))
        picture.png = bytes;
    return picture;
}
