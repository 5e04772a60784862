// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboardoffer.h"

#include <imaging/picturelimits.h>

#include <QImageReader>
#include <QMimeData>

namespace {

// A file manager's list of files is small; a longer one is no list of files to open.
constexpr qint64 kMaxFileListBytes = 16 * 1024 * 1024;

// The types worth asking for, best first.
QList<QByteArray> pictureTypes(const QList<QByteArray> &offered)
{
    QList<QByteArray> types;
    if (offered.contains("image/png"))
        types << "image/png";
    // What follows PNG keeps the owner's order, and PNG itself is skipped here since it already
    // leads. An offer of image/bmp, text/uri-list, image/png becomes image/png, image/bmp,
    // text/uri-list.
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QByteArray &type : offered)
        if (type.startsWith("image/") && type != "image/png" && readable.contains(type))
            types << type;
    if (offered.contains("text/uri-list"))
        types << "text/uri-list";
    return types;
}

} // namespace

ClipboardReading ownerDidNotAnswer(const QByteArray &what)
{
    return {ClipboardReading::Outcome::NoAnswer,
            {},
            QStringLiteral("the clipboard's owner did not answer for %1")
                .arg(QString::fromLatin1(what))};
}

// Silence, a type too large or a picture found ends the loop at once. A refusal or bytes that hold
// nothing usable only move it on to the next type.
ClipboardReading readOffer(const QList<QByteArray> &offered, const FetchType &fetch)
{
    QString tried;
    for (const QByteArray &type : pictureTypes(offered)) {
        const bool isFileList = type == "text/uri-list";
        // The header check fits PNG alone; other types get an empty function, which a FetchType
        // must test before it calls it.
        const OwnerAnswer answer =
            fetch(type, isFileList ? kMaxFileListBytes : picturelimits::kMaxFileBytes,
                  type == "image/png" ? pngHeaderRefused : FirstBytesCheck{});
        if (answer.got == OwnerAnswer::Got::NoAnswer)
            return ownerDidNotAnswer(type);
        if (answer.got == OwnerAnswer::Got::TooLarge) {
            ClipboardReading reading{
                ClipboardReading::Outcome::TooLarge,
                {},
                QStringLiteral("%1 beyond the picture limits").arg(QString::fromLatin1(type))};
            reading.pictures.tooLarge = true;
            return reading;
        }
        // A refused type leaves no trace in `tried`.
        if (answer.got != OwnerAnswer::Got::Data)
            continue;
        QMimeData data;
        data.setData(QString::fromLatin1(type), answer.bytes);
        QString why;
        // Braces evaluate from left to right, so `why` is filled by clipboardPictures before it is
        // copied into the reading.
        ClipboardReading reading{ClipboardReading::Outcome::Read, clipboardPictures(&data, &why),
                                 why};
        if (reading.pictures.tooLarge) {
            reading.outcome = ClipboardReading::Outcome::TooLarge;
            return reading;
        }
        if (!reading.pictures.isEmpty())
            return reading;
        tried += QString::fromLatin1(type) + QLatin1String(": ") + why + QLatin1String("; ");
    }
    // This is still the outcome Read, with no pictures. The count takes in every offered type, not
    // just those asked for; chopped(2) drops the last "; ".
    return {
        ClipboardReading::Outcome::Read,
        {},
        tried.isEmpty()
            ? QStringLiteral("no picture and no picture file among %1 targets").arg(offered.size())
            : tried.chopped(2)};
}
