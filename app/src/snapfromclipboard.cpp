// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapfromclipboard.h"

#include "log.h"

#include <platform/clipboardpictures.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

namespace {

QString nothingToOpen()
{
    return QCoreApplication::translate("MyController", "The clipboard holds no picture");
}

} // namespace

// An empty clipboard result sets only the refusal. Copied files are passed on even when writing
// the picture fails, so a refusal does not mean that the file list is empty.
ClipboardSnaps readClipboardSnaps(const QString &captureFolder,
                                  const std::function<QString()> &freeName)
{
    ClipboardSnaps snaps;
    QString why;
    const ClipboardPictures found =
        clipboardPictures(QGuiApplication::clipboard()->mimeData(), &why);
    if (found.isEmpty()) {
        qCInfo(lcApp).noquote() << QStringLiteral("clipboard: %1").arg(why);
        snaps.refusal = nothingToOpen();
        return snaps;
    }
    snaps.files = found.files;
    if (found.png.isEmpty())
        return snaps;

    // Asked for only once there is a picture to write.
    const QString name = freeName();
    const QString path = QDir(captureFolder).filePath(name);
    QSaveFile file(path);
    // A short write counts as a failure. QSaveFile puts the data under the final name only at
    // commit(), so a failure before that leaves no partial picture there.
    if (!file.open(QIODevice::WriteOnly) || file.write(found.png) != found.png.size() ||
        !file.commit()) {
        qCWarning(lcApp).noquote()
            << QStringLiteral("cannot write '%1': %2").arg(path, file.errorString());
        snaps.refusal = QCoreApplication::translate(
            "MyController", "The clipboard's picture could not be written to the capture folder.");
        return snaps;
    }
    // Set after the commit, so a path here means that the file was written.
    snaps.capturePath = path;
    snaps.captureName = name;
    return snaps;
}
