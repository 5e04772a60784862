// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapfromclipboard.h"

#include "log.h"

#include <platform/capturefilename.h>
#include <platform/clipboardpictures.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

namespace {

QString nothingToOpen()
{
    return QCoreApplication::translate("MyController", "The clipboard holds no picture");
}

} // namespace

ClipboardSnaps readClipboardSnaps(const QString &captureFolder)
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

    const QDateTime now = QDateTime::currentDateTime();
    QString name = captureFileName(now, QStringLiteral("png"));
    for (int n = 2; QFileInfo::exists(QDir(captureFolder).filePath(name)); ++n)
        name = captureFileName(now, QStringLiteral("png"), n);
    const QString path = QDir(captureFolder).filePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(found.png) != found.png.size() ||
        !file.commit()) {
        qCWarning(lcApp).noquote()
            << QStringLiteral("cannot write '%1': %2").arg(path, file.errorString());
        snaps.refusal = QCoreApplication::translate(
            "MyController", "The clipboard's picture could not be written to the capture folder.");
        return snaps;
    }
    snaps.capturePath = path;
    snaps.captureName = name;
    return snaps;
}
