// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copytextcommand.h"

#include "log.h"

#include <imaging/picturereader.h>
#include <ocr/textreader.h>
#include <platform/picturefile.h>

#include <QCoreApplication>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    fprintf(stderr, "floatcap: %s\n", qPrintable(message));
    return 1;
}

// The sentences the command line says of files it cannot open.
QString refusalFor(PictureFile::Error error, const QString &path)
{
    switch (error) {
    case PictureFile::Error::Missing:
        return QCoreApplication::translate("main", "%1 cannot be found").arg(path);
    case PictureFile::Error::NotRegular:
    case PictureFile::Error::Empty:
        return QCoreApplication::translate("main", "%1 is not a picture file").arg(path);
    case PictureFile::Error::TooLarge:
    case PictureFile::Error::Unreadable:
    case PictureFile::Error::None:
        break;
    }
    return QCoreApplication::translate("main", "%1 cannot be read").arg(path);
}

} // namespace

int runCopyTextCommand(const QString &path)
{
    // A regular file only, read without blocking, as every picture Floatcap opens.
    const PictureFile file = readPictureFile(path);
    if (file.error != PictureFile::Error::None) {
        qCInfo(lcApp).noquote() << QStringLiteral("cannot read '%1': %2").arg(path, file.detail);
        return fail(refusalFor(file.error, path));
    }
    // A snap shows a photo turned as its tag says; the text is read the same way up.
    PictureReader reader(file.bytes, Orientation::AsTagged);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qCInfo(lcApp).noquote()
            << QStringLiteral("cannot decode '%1': %2").arg(path, reader.errorString());
        return fail(QCoreApplication::translate("main", "%1 is not a picture file").arg(path));
    }
    if (!ocr::isAvailable())
        return fail(
            QCoreApplication::translate("main", "cannot read text: the package %1 is not installed")
                .arg(ocr::requiredPackage()));
    const std::optional<QString> text = ocr::readText(picture).result();
    if (!text)
        return fail(
            QCoreApplication::translate("main", "cannot read text: the text engine did not start"));
    if (!text->isEmpty()) {
        fputs(text->toUtf8().constData(), stdout);
        fputc('\n', stdout);
    }
    return fflush(stdout) == 0 ? 0 : 1;
}
