#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

struct LoadedPicture
{
    QImage image;
    // The file itself when it is a still PNG shown as stored: it is then the picture's PNG.
    QByteArray png;
    QString error;
};

// Reads the file once and decodes it; a null image with the reason when it is no picture.
LoadedPicture loadPicture(const QString &path);
