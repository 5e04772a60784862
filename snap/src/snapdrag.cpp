// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapdrag.h"

#include "log.h"

#include <platform/clipboard.h>
#include <platform/dragselection.h>
#include <platform/picturefile.h>
#include <platform/privatefolder.h>
#include <platform/privatetempdir.h>
#include <platform/session.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace {

const QString kPng = QStringLiteral("image/png");
// The picture under the pointer while dragging: large enough to know, small enough to aim.
constexpr int kPreviewSide = 160;

bool holds(const QString &path, const QByteArray &bytes)
{
    const PictureFile file = readPictureFile(path);
    return file.error == PictureFile::Error::None && file.bytes == bytes;
}

// A name beside the others in `folder` that nothing has yet: base.png, base-2.png, ...
QString freeName(const PrivateFolder &folder, const QString &base)
{
    const QStringList names = folder.names();
    const auto taken = [&](const QString &name) { return names.contains(name); };
    QString name = base + QStringLiteral(".png");
    for (int n = 2; taken(name); ++n)
        name = QStringLiteral("%1-%2.png").arg(base).arg(n);
    return name;
}

} // namespace

SnapDrag::SnapDrag(std::shared_ptr<ClipboardPicture> picture, QString path, bool fileIsPng,
                   QImage preview, QObject *parent)
    : QObject(parent), picture_(std::move(picture)), path_(std::move(path)), fileIsPng_(fileIsPng),
      preview_(std::move(preview)), keyboardMayBeLate_(isWaylandSession())
{}

SnapDrag::~SnapDrag() = default;

void SnapDrag::watch(QWidget *widget, Start start)
{
    watched_.insert(widget, start);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this](QObject *gone) { watched_.remove(gone); });
}

bool SnapDrag::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(widget, static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return move(widget, static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        if (armed_ != widget)
            return false;
        // A click: the widget has the press and then the release.
        if (held_) {
            handBack(widget);
            return false;
        }
        armed_.clear();
        // A button had its press: it is let go without a click.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setDown(false);
        return true;
    default:
        return false;
    }
}

bool SnapDrag::press(QWidget *widget, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || handingBack_)
        return false;
    const bool withCtrl = watched_.value(widget, Start::WithCtrl) == Start::WithCtrl;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (withCtrl && !ctrl && !keyboardMayBeLate_)
        return false;
    armed_ = widget;
    pressAt_ = event->globalPosition().toPoint();
    held_.reset();
    if (withCtrl && !ctrl) {
        // The widget's or the drag's: the start distance decides.
        held_ = HeldPress{event->position(), event->globalPosition(), event->buttons(),
                          event->modifiers(), event->pointingDevice()};
        return true;
    }
    // A button shows itself held; the view never hears of this press, so it moves nothing.
    return !qobject_cast<QAbstractButton *>(widget);
}

bool SnapDrag::move(QWidget *widget, QMouseEvent *event)
{
    if (armed_ != widget)
        return false;
    if (!(event->buttons() & Qt::LeftButton)) {
        armed_.clear();
        held_.reset();
        return false;
    }
    if ((event->globalPosition().toPoint() - pressAt_).manhattanLength() <
        QApplication::startDragDistance())
        return true;
    // Decided once, here: a Ctrl pressed later leaves a move a move, and one held since before
    // the click is known by now. The X server's own state may be newer than the motion's.
    if (held_ &&
        !((event->modifiers() | QGuiApplication::queryKeyboardModifiers()) & Qt::ControlModifier)) {
        handBack(widget);
        return false;
    }
    run(widget);
    return true;
}

void SnapDrag::handBack(QWidget *widget)
{
    const HeldPress press = *held_;
    held_.reset();
    armed_.clear();
    QMouseEvent event(QEvent::MouseButtonPress, press.position, press.globalPosition,
                      Qt::LeftButton, press.buttons, press.modifiers, press.device);
    handingBack_ = true;
    QCoreApplication::sendEvent(widget, &event);
    handingBack_ = false;
}

void SnapDrag::run(QWidget *widget)
{
    armed_.clear();
    held_.reset();
    const QPointer<SnapDrag> alive(this);
    const QPointer<QWidget> source(widget);
    // Not the widget's child: closing the snap during the drag must not delete it under exec().
    auto *drag = new QDrag(qApp);
    if (source_) {
        Picture now = source_();
        picture_ = std::move(now.picture);
        preview_ = std::move(now.preview);
    }
    drag->setMimeData(mimeData());
    serveDragData(*drag->mimeData());
    if (!preview_.isNull()) {
        QImage shown = preview_;
        shown.setDevicePixelRatio(1);
        if (shown.width() > kPreviewSide || shown.height() > kPreviewSide)
            shown = shown.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
        drag->setPixmap(QPixmap::fromImage(shown));
        // The pointer keeps its place on the picture, scaled with it; the handle's is the view.
        QWidget *picture = qobject_cast<QAbstractButton *>(widget) && widget->parentWidget()
                               ? widget->parentWidget()
                               : widget;
        const QPoint at = picture->mapFromGlobal(pressAt_);
        const QSize whole = picture->size();
        if (!whole.isEmpty())
            drag->setHotSpot(QPoint(at.x() * shown.width() / whole.width(),
                                    at.y() * shown.height() / whole.height()));
    }
    // Escape cancels even when another program has the keyboard focus, as it often has when
    // the picture is dragged into it.
    const QPointer<QWindow> window = widget->window()->windowHandle();
    const bool keyboardGrabbed = window && window->setKeyboardGrabEnabled(true);
    // Qt deletes the drag once the target has its data, which may be after exec() returns.
    const Qt::DropAction done = drag->exec(Qt::CopyAction, Qt::CopyAction);
    if (keyboardGrabbed && window)
        window->setKeyboardGrabEnabled(false);
    if (auto *button = qobject_cast<QAbstractButton *>(source.data()))
        button->setDown(false);
    if (!alive)
        return;
    qCDebug(lcSnap).noquote() << (done == Qt::IgnoreAction ? QStringLiteral("drag cancelled")
                                                           : QStringLiteral("picture dragged out"));
    Q_EMIT finished();
}

QMimeData *SnapDrag::mimeData()
{
    auto *data = new QMimeData;
    const QByteArray png = picture_ ? picture_->png() : QByteArray();
    if (png.isEmpty())
        return data;
    data->setData(kPng, png);
    const QString file = pngFile();
    if (!file.isEmpty())
        data->setUrls({QUrl::fromLocalFile(file)});
    return data;
}

QString SnapDrag::pngFile()
{
    const QByteArray png = picture_->png();
    // The picture's own file, unless it has changed since the snap read it.
    if (fileIsPng_ && holds(path_, png))
        return QFileInfo(path_).absoluteFilePath();
    if (!written_.isEmpty() && holds(written_, png))
        return written_;
    // A folder of their own: a copy must never take the name a capture file is about to get.
    const PrivateFolder capture = privateTempFolder();
    const PrivateFolder folder = capture.folder(QStringLiteral("dragged"));
    if (!folder.isOpen()) {
        qCWarning(lcSnap).noquote()
            << QStringLiteral("no file for the dragged picture: %1")
                   .arg(capture.isOpen() ? folder.error() : capture.error());
        return {};
    }
    QString base = QFileInfo(path_).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("snap");
    const QString name = folder.path() + freeName(folder, base);
    if (const int failure = folder.write(QFileInfo(name).fileName(), png); failure != 0) {
        qCWarning(lcSnap).noquote() << QStringLiteral("cannot write '%1': %2")
                                           .arg(name, QString::fromLocal8Bit(strerror(failure)));
        return {};
    }
    written_ = name;
    return written_;
}
