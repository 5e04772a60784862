// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copytextcommand.h"

#include "log.h"

#include <imaging/picturereader.h>
#include <ocr/textreader.h>
#include <platform/picturefile.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

QString tooLong(const QString &path, int seconds)
{
    return QCoreApplication::translate("main",
                                       "gave up reading the text of %1 after %2 s (ocr_time_limit)")
        .arg(path)
        .arg(seconds);
}

// The reading, or nothing when it is not done a moment after its time limit.
std::optional<ocr::Reading> readWithin(const QImage &picture, int seconds)
{
    QFutureWatcher<ocr::Reading> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::chrono::seconds(seconds) + std::chrono::milliseconds(500), &loop,
                       &QEventLoop::quit);
    watcher.setFuture(ocr::readText(picture));
    loop.exec();
    if (!watcher.isFinished())
        return std::nullopt;
    return watcher.result();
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
    const std::optional<ocr::Reading> read = readWithin(picture, ocr::timeLimit());
    if (!read) {
        fail(tooLong(path, ocr::timeLimit()));
        // The engine is still in the layout of a huge picture, which nothing can stop: the
        // command ends without waiting for it.
        std::_Exit(1);
    }
    const ocr::Reading &reading = *read;
    switch (reading.outcome) {
    case ocr::Reading::Outcome::NoEngine:
        return fail(
            QCoreApplication::translate("main", "cannot read text: the text engine did not start"));
    case ocr::Reading::Outcome::TookTooLong:
        return fail(tooLong(path, reading.timeLimit));
    case ocr::Reading::Outcome::Read:
        break;
    }
    if (!reading.text.isEmpty()) {
        fputs(reading.text.toUtf8().constData(), stdout);
        fputc('\n', stdout);
    }
    return fflush(stdout) == 0 ? 0 : 1;
}
