// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapsave.h"

#include "log.h"
#include "saveformats.h"
#include "snap/snapwindow.h"

#include <imaging/imagecodec.h>
#include <platform/capturefilename.h>
#include <settings/settings.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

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

// Set when a new language comes: the dialog does not translate all of its texts afresh, so the
// next Save makes it again.
bool languageChanged = false;

class LanguageWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            languageChanged = true;
        return false;
    }
};

// One dialog for the whole run, made at the first Save: a file dialog writes Qt's own settings
// file as it goes, which each Save would wait on; this one writes it once, on the way out.
QFileDialog &saveDialog()
{
    static QPointer<QFileDialog> dialog;
    if (dialog && languageChanged && !dialog->isVisible())
        delete dialog;
    if (!dialog) {
        languageChanged = false;
        dialog = new QFileDialog(nullptr, SnapWindow::tr("Save", "the Save dialog's title"));
        dialog->setNameFilters(saveformats::filters());
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setWindowModality(Qt::ApplicationModal);
        // The application's run owns it.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, dialog,
                         &QObject::deleteLater);
        dialog->installEventFilter(new LanguageWatch(dialog));
    }
    return *dialog;
}

// The last write asked for into each file, until it is done (GUI thread only).
struct Write
{
    QFuture<bool> done;
    quint64 id = 0;
};
QHash<QString, Write> writes;
quint64 lastWrite = 0;

bool writeFile(const QImage &picture, const QString &path, ImageFormat format)
{
    QString error;
    if (!saveImage(picture, path, format, {}, &error)) {
        qCWarning(lcSnap).noquote() << QStringLiteral("cannot save '%1': %2").arg(path, error);
        return false;
    }
    qCInfo(lcSnap).noquote()
        << QStringLiteral("file saved '%1'").arg(QUrl::fromLocalFile(path).toString());
    return true;
}

// The picture is a value, shared with the snap until either changes it. A write into a file
// that is still being written waits for it, so that no file is written twice at once and the
// picture saved last is the one that stays; it runs on the thread pool, which the application
// waits for on its way out.
void startWrite(const QImage &picture, const QString &path, ImageFormat format,
                const QPointer<QWidget> &snap, std::function<void()> failed)
{
    const auto work = [picture, path, format] { return writeFile(picture, path, format); };
    QFuture<bool> done;
    if (writes.contains(path)) {
        QFuture<bool> before = writes.value(path).done;
        qCDebug(lcSnap).noquote() << QStringLiteral("'%1' waits for its write under way").arg(path);
        done = before.then(QtFuture::Launch::Async, [work](bool) { return work(); });
    } else {
        done = QtConcurrent::run(work);
    }
    const quint64 id = ++lastWrite;
    writes.insert(path, {done, id});
    // Not the snap's child: the write is forgotten once done, whether the snap is there or not.
    auto *watcher = new QFutureWatcher<bool>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<bool>::finished, watcher,
                     [watcher, path, id, snap, failed = std::move(failed)] {
                         watcher->deleteLater();
                         if (writes.value(path).id == id)
                             writes.remove(path);
                         if (snap && !watcher->result())
                             failed();
                     });
    watcher->setFuture(done);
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

void save(QWidget *snap, const QString &name, const std::function<QImage()> &picture,
          std::function<void()> failed)
{
    // The snap may be closed while the dialog runs its own loop: the dialog is not its child,
    // so it is not deleted with it, and the snap is touched only while it is there.
    const QPointer<QWidget> guard(snap);
    QFileDialog &dialog = saveDialog();
    if (dialog.isVisible())
        return;
    dialog.setDirectory(saveDirectory());
    dialog.selectNameFilter(
        saveformats::filterOf(imageFormatForFileName(name).value_or(ImageFormat::Png)));
    dialog.selectFile(name);
    stackOver(&dialog, snap);
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (!guard) {
        qCInfo(lcSnap).noquote() << "the snap was closed while saving";
        return;
    }
    // The snap had the keyboard before the dialog took it.
    snap->activateWindow();
    if (!accepted) {
        qCInfo(lcSnap).noquote() << "Cancel button was pressed.";
        return;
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
        return;
    }
    startWrite(picture(), path, target.format, guard, std::move(failed));
}

} // namespace snapsave
