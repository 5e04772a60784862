// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapfromclipboard.h"

#include "log.h"

#include <platform/clipboardreader.h>

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QtConcurrent>

namespace {

// Turns a reading of the clipboard into one done signal, with files to open or a refusal to show.
// read() starts the reader, and readingFinished() either reports at once or, when there is picture
// data, has writePicture() store it on a worker thread, after which the watcher reports. busy_
// stays set from read() until just before done, and calls in between start nothing.
QString sentence(const char *text)
{
    return QCoreApplication::translate("MyController", text);
}

// Why the picture is not written, or nothing once it is: a short write leaves errorString()
// empty, so emptiness cannot mean success.
std::optional<QString> writePicture(const QString &path, const QByteArray &png)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and commit() renames it, so a failure at any of these
    // steps leaves no half picture under the final name.
    if (file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit())
        return std::nullopt;
    const QString error = file.errorString();
    return error.isEmpty() ? QStringLiteral("the picture was written only in part") : error;
}

} // namespace

ClipboardSnapReader::ClipboardSnapReader(FreeName freeName, QObject *parent)
    : QObject(parent), freeName_(std::move(freeName)), reader_(ClipboardReader::create())
{
    connect(reader_.get(), &ClipboardReader::finished, this, &ClipboardSnapReader::readingFinished);
    connect(&writer_, &QFutureWatcher<std::optional<QString>>::finished, this, [this] {
        // Cleared before done is emitted, so that a receiver may ask for the next reading at once.
        busy_ = false;
        ClipboardSnaps snaps = std::exchange(writing_, {});
        if (const std::optional<QString> error = writer_.result()) {
            qCWarning(lcApp).noquote()
                << QStringLiteral("cannot write '%1': %2").arg(snaps.capturePath, *error);
            // Starting afresh drops the path of a file that was not written.
            snaps = {};
            // The macro lets the translation tools find the text, which sentence() sees only as a
            // pointer.
            snaps.refusal = sentence(QT_TRANSLATE_NOOP(
                "MyController",
                "The clipboard's picture could not be written to the capture folder."));
        }
        Q_EMIT done(snaps);
    });
}

ClipboardSnapReader::~ClipboardSnapReader() = default;

void ClipboardSnapReader::read(const QString &captureFolder)
{
    // The folder given with a folded request is ignored; the one from the first call holds.
    if (busy_)
        return;
    busy_ = true;
    folder_ = captureFolder;
    reader_->read();
}

void ClipboardSnapReader::readingFinished(const ClipboardReading &reading)
{
    ClipboardSnaps snaps;
    switch (reading.outcome) {
    case ClipboardReading::Outcome::NoAnswer:
        qCWarning(lcApp).noquote() << QStringLiteral("clipboard: %1").arg(reading.detail);
        snaps.refusal = sentence(QT_TRANSLATE_NOOP(
            "MyController", "The program holding the clipboard does not answer, so nothing was "
                            "opened from it."));
        break;
    case ClipboardReading::Outcome::TooLarge:
        qCWarning(lcApp).noquote() << QStringLiteral("clipboard: %1").arg(reading.detail);
        snaps.refusal = sentence(QT_TRANSLATE_NOOP(
            "MyController", "The clipboard's picture is too large for Floatcap to open."));
        break;
    case ClipboardReading::Outcome::Failed:
        qCWarning(lcApp).noquote() << QStringLiteral("clipboard: %1").arg(reading.detail);
        snaps.refusal =
            sentence(QT_TRANSLATE_NOOP("MyController", "The clipboard cannot be read."));
        break;
    case ClipboardReading::Outcome::Read:
        if (reading.pictures.isEmpty()) {
            qCInfo(lcApp).noquote() << QStringLiteral("clipboard: %1").arg(reading.detail);
            snaps.refusal =
                sentence(QT_TRANSLATE_NOOP("MyController", "The clipboard holds no picture"));
        }
        snaps.files = reading.pictures.files;
        break;
    }
    // Only picture data needs a file. Refusals and files named by the clipboard are reported from
    // here.
    if (reading.outcome != ClipboardReading::Outcome::Read || reading.pictures.png.isEmpty()) {
        busy_ = false;
        Q_EMIT done(snaps);
        return;
    }
    snaps.captureName = freeName_(folder_);
    snaps.capturePath = QDir(folder_).filePath(snaps.captureName);
    // Kept here for the watcher, whose future brings back only the error.
    writing_ = snaps;
    writer_.setFuture(QtConcurrent::run(writePicture, snaps.capturePath, reading.pictures.png));
}
