// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapsave.h"

#include "log.h"
#include "snap/snapwindow.h"

#include <imaging/imagecodec.h>
#include <platform/capturefilename.h>
#include <settings/settings.h>

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace snapsave {

namespace {

const QStringList kImageTypes = {
    QStringLiteral("png"), QStringLiteral("PNG"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
    QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("tiff"), QStringLiteral("TIFF"),
    QStringLiteral("gif"), QStringLiteral("GIF"),
};

QString lastSaveDirectory;

QString imageFilter()
{
    QStringList patterns;
    for (const QString &type : kImageTypes)
        patterns << QStringLiteral("*.") + type;
    return SnapWindow::tr("Images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QString saveDirectory()
{
    if (!lastSaveDirectory.isEmpty())
        return lastSaveDirectory;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

} // namespace

QString offeredName(const QString &chosen, const QString &picturePath)
{
    if (!chosen.isEmpty())
        return chosen;
    const QString own = picturePath.split(QLatin1Char('/')).last();
    if (!own.isEmpty())
        return own;
    const int format = Settings::intValue(Settings::Key::ImageFormat);
    return captureFileName(QDateTime::currentDateTime(), imageFormatType(imageFormatAt(format)));
}

Result save(QWidget *snap, const QString &name, const std::function<QImage()> &picture)
{
    // Transient for the snap, so that it stacks over it even when the snap fills the screen.
    QFileDialog dialog(snap, SnapWindow::tr("Save", "the Save dialog's title"), saveDirectory(),
                       imageFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.selectFile(name);
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The snap had the keyboard before the dialog took it.
    snap->activateWindow();
    if (!accepted) {
        qCInfo(lcSnap).noquote() << "Cancel button was pressed.";
        return Result::Cancelled;
    }
    const QString path = dialog.selectedFiles().constFirst();
    lastSaveDirectory = QFileInfo(path).absolutePath();
    QString error;
    if (!saveImage(picture(), path, fileTypeForFile(QFileInfo(path).fileName()), {}, &error)) {
        qCWarning(lcSnap).noquote() << QStringLiteral("cannot save '%1': %2").arg(path, error);
        return Result::Failed;
    }
    qCInfo(lcSnap).noquote()
        << QStringLiteral("file saved '%1'").arg(QUrl::fromLocalFile(path).toString());
    return Result::Saved;
}

} // namespace snapsave
