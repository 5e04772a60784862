#include "app/copytextcommand.h"

#include <ocr/textreader.h>

#include <QCoreApplication>
#include <QImageReader>

#include <cstdio>

namespace {

void fail(const QString &message)
{
    fprintf(stderr, "floatcap: %s\n", qPrintable(message));
}

} // namespace

int runCopyTextCommand(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        fail(QCoreApplication::translate("CopyText", "cannot read the picture '%1': %2")
                 .arg(path, reader.errorString()));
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
        fail(QCoreApplication::translate("CopyText", "cannot read text: the text engine did not "
                                                     "start"));
        return 1;
    }
    if (!text->isEmpty()) {
        fputs(text->toUtf8().constData(), stdout);
        fputc('\n', stdout);
    }
    return fflush(stdout) == 0 ? 0 : 1;
}
