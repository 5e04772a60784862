// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapsave.h"

#include "log.h"
#include "saveformats.h"
#include "snap/snapwindow.h"

#include <imaging/imagecodec.h>
#include <platform/capturefilename.h>
#include <settings/settings.h>

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

namespace snapsave {

namespace {

QString lastSaveDirectory;

QString saveDirectory()
{
    if (!lastSaveDirectory.isEmpty())
        return lastSaveDirectory;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

// Transient for the snap, so that it stacks over it even when the snap fills the screen.
void stackOver(QWidget *dialog, QWidget *snap)
{
    dialog->winId();
    if (QWindow *window = dialog->windowHandle())
        window->setTransientParent(snap->windowHandle());
}

bool replaceAgreed(QWidget *snap, const QString &fileName, const QPointer<QWidget> &guard)
{
    QMessageBox ask(QMessageBox::Question, SnapWindow::tr("Save", "the Save dialog's title"),
                    SnapWindow::tr("“%1” already exists. Do you want to replace it?").arg(fileName),
                    QMessageBox::Yes | QMessageBox::No);
    stackOver(&ask, snap);
    return ask.exec() == QMessageBox::Yes && guard;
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
    // The snap may be closed while the dialog runs its own loop: the dialog is not its child,
    // so it is not deleted with it, and the snap is touched only while it is there.
    const QPointer<QWidget> guard(snap);
    QFileDialog dialog(nullptr, SnapWindow::tr("Save", "the Save dialog's title"), saveDirectory());
    dialog.setNameFilters(saveformats::filters());
    dialog.selectNameFilter(
        saveformats::filterOf(imageFormatForFileName(name).value_or(ImageFormat::Png)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.selectFile(name);
    stackOver(&dialog, snap);
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (!guard) {
        qCInfo(lcSnap).noquote() << "the snap was closed while saving";
        return Result::Cancelled;
    }
    // The snap had the keyboard before the dialog took it.
    snap->activateWindow();
    if (!accepted) {
        qCInfo(lcSnap).noquote() << "Cancel button was pressed.";
        return Result::Cancelled;
    }
    const saveformats::Target target =
        saveformats::targetFor(dialog.selectedFiles().constFirst(),
                               saveformats::formatOfFilter(dialog.selectedNameFilter()));
    const QString &path = target.path;
    lastSaveDirectory = QFileInfo(path).absolutePath();
    // The dialog asked about the name as typed, not with the extension added.
    if (target.extensionAdded && QFileInfo::exists(path) &&
        !replaceAgreed(snap, QFileInfo(path).fileName(), guard)) {
        qCInfo(lcSnap).noquote() << "Cancel button was pressed.";
        return Result::Cancelled;
    }
    QString error;
    if (!saveImage(picture(), path, target.format, {}, &error)) {
        qCWarning(lcSnap).noquote() << QStringLiteral("cannot save '%1': %2").arg(path, error);
        return Result::Failed;
    }
    qCInfo(lcSnap).noquote()
        << QStringLiteral("file saved '%1'").arg(QUrl::fromLocalFile(path).toString());
    return Result::Saved;
}

} // namespace snapsave
