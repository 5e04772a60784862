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
#include <fcntl.h>
#include <optional>
#include <unistd.h>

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

// libpng writes its own complaints to standard error, which is the user's here: while a
// picture is decoded they go nowhere, and the command says what went wrong in a sentence.
class QuietStandardError
{
public:
    QuietStandardError() : saved_(::dup(STDERR_FILENO))
    {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStandardError()
    {
        if (saved_ < 0)
            return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError &) = delete;
    QuietStandardError &operator=(const QuietStandardError &) = delete;

private:
    int saved_;
};

} // namespace

int runCopyTextCommand(const QString &path)
{
    // A regular file only, read without blocking, as every picture Floatcap opens.
    const PictureFile file = readPictureFile(path);
    // Standard error is the user's here: the sentence goes there, the detail only when asked
    // for (floatcap.app.debug).
    if (file.error != PictureFile::Error::None) {
        qCDebug(lcApp).noquote() << QStringLiteral("cannot read '%1': %2").arg(path, file.detail);
        return fail(refusalFor(file.error, path));
    }
    // A snap shows a photo turned as its tag says; the text is read the same way up.
    PictureReader reader(file.bytes, Orientation::AsTagged);
    const QImage picture = [&] {
        const QuietStandardError quiet;
        return reader.read();
    }();
    if (picture.isNull()) {
        qCDebug(lcApp).noquote()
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
