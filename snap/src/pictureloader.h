#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

struct LoadedPicture
{
    QImage image;
    // The file itself when it is a still PNG shown as stored: it is then the picture's PNG.
    QByteArray png;
    QString error;
};

// The whole file, or the reason it cannot be read.
bool readPictureFile(const QString &path, QByteArray *bytes, QString *error);
// The size its header announces, before decoding; invalid when there is no header to read
// or the picture comes out turned.
QSize announcedSize(const QByteArray &bytes);
// Decodes; a null image with the reason when it is no picture. Safe on any thread.
LoadedPicture loadPicture(const QByteArray &bytes);
