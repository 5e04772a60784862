#include "app/copytextcommand.h"

#include "log.h"

#include <ocr/textreader.h>
#include <platform/picturereader.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void fail(const QString &message)
{
    fprintf(stderr, "floatcap: %s\n", qPrintable(message));
}

} // namespace

int runCopyTextCommand(const QString &path)
{
    // A snap shows a photo turned as its tag says; the text is read the same way up.
    PictureReader reader(path, Orientation::AsTagged);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qCInfo(lcApp).noquote()
            << QStringLiteral("cannot decode '%1': %2").arg(path, reader.errorString());
        fail(QFileInfo::exists(path)
                 ? QCoreApplication::translate("CopyText",
                                               "cannot read the picture '%1': it is no PNG, "
                                               "JPEG, TIFF or GIF picture, or it is damaged")
                       .arg(path)
                 : QCoreApplication::translate("CopyText",
                                               "cannot read the picture '%1': there is no such "
                                               "file")
                       .arg(path));
        return 1;
    }
    if (!ocr::isAvailable()) {
        fail(QCoreApplication::translate("CopyText",
                                         "cannot read text: the package %1 is not installed")
                 .arg(ocr::requiredPackage()));
        return 1;
    }
    const std::optional<QString> text = ocr::readText(picture).result();
    if (!text) {
        fail(QCoreApplication::translate("CopyText",
                                         "cannot read text: the text engine did not start"));
        return 1;
    }
    if (!text->isEmpty()) {
        fputs(text->toUtf8().constData(), stdout);
        fputc('\n', stdout);
    }
    return fflush(stdout) == 0 ? 0 : 1;
}
