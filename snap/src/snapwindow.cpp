// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/snapwindow.h"

#include "log.h"
#include "markup/snapmarkup.h"
#include "preload.h"
#include "snap/allsnaps.h"
#include "snap/quicksave.h"
#include "snap/snapgeometry.h"
#include "snap/snapkeys.h"
#include "snap/snaps.h"
#include "snap/snapview.h"
#include "snapdrag.h"
#include "snapsave.h"
#include "snapwindowstate.h"
#include "softshadow.h"
#include "textcopy.h"

#include <imaging/imagecodec.h>
#include <ocr/textreader.h>
#include <platform/clipboard.h>
#include <platform/geometry.h>
#include <platform/newfile.h>
#include <platform/picturefile.h>
#include <platform/picturehandoff.h>
#include <platform/sharedpicture.h>
#include <platform/xcb.h>
#include <settings/settings.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace {

// What one zoom command adds to or takes from the frame's size.
constexpr double zoom_ratio = 0.1;
// A folded snap's longer side, in device pixels.
constexpr double kTileSide = 96;
// Ctrl+wheel goes no lower than this: a snap that cannot be seen still takes clicks.
constexpr int kLeastOpacityTenths = 1;

qreal pixelRatioUnderPointer()
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// What the view draws: premultiplied, so painting is a plain copy. Opaque pictures share
// the loaded pixels.
QImage paintableImage(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.format() == QImage::Format_RGB32 ? image
                                                      : image.convertToFormat(QImage::Format_RGB32);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Without a compositor nothing shows through a window, and its transparent pixels come out
// black: the view then shows the picture's opaque part, with what is left of transparency
// over white. The file and the clipboard keep the whole picture.
QImage shownWithoutCompositor(const QImage &image, QRect *part)
{
    *part = image.rect();
    if (!image.hasAlphaChannel())
        return image;
    // From the edges in, so that an opaque picture costs a row and a column, and no copy.
    const auto opaqueAt = [&](int x, int y) { return qAlpha(image.pixel(x, y)) == 255; };
    const auto rowOpaque = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (opaqueAt(x, y))
                return true;
        return false;
    };
    int top = 0;
    while (top < image.height() && !rowOpaque(top))
        ++top;
    if (top == image.height())
        return image;
    int bottom = image.height() - 1;
    while (!rowOpaque(bottom))
        --bottom;
    const auto columnOpaque = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (opaqueAt(x, y))
                return true;
        return false;
    };
    int left = 0;
    while (!columnOpaque(left))
        ++left;
    int right = image.width() - 1;
    while (!columnOpaque(right))
        --right;
    const QRect opaque(QPoint(left, top), QPoint(right, bottom));
    *part = opaque;
    if (opaque == image.rect())
        return image;
    QImage shown(opaque.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(QPoint(0, 0), image, opaque);
    painter.end();
    shown.setDevicePixelRatio(image.devicePixelRatio());
    return shown;
}

void logCannotOpen(const QString &path, const QString &error)
{
    qCWarning(lcSnap).noquote() << QStringLiteral("cannot open image '%1': %2").arg(path, error);
}

QRectF placedFrame(QSizeF size, QPointF pointer, const QRectF &screen, qreal ratio)
{
    return snapgeometry::placedOnPixels(size, pointer, screen, ratio);
}

// What the user is told when a picture does not open.
QString refusalFor(PictureFile::Error error, const QString &name)
{
    switch (error) {
    case PictureFile::Error::Missing:
        return SnapWindow::tr("“%1” cannot be found.").arg(name);
    case PictureFile::Error::NotRegular:
        return SnapWindow::tr("“%1” is not a picture file.").arg(name);
    case PictureFile::Error::TooLarge:
        return SnapWindow::tr("“%1” is too large for Floatcap to open.").arg(name);
    case PictureFile::Error::Empty:
        return SnapWindow::tr("“%1” is empty.").arg(name);
    case PictureFile::Error::Unreadable:
    case PictureFile::Error::None:
        break;
    }
    return SnapWindow::tr("“%1” cannot be read.").arg(name);
}

} // namespace

int windowLevelForKey(WindowLevelKey key)
{
    return key == WindowLevelKey::Floating ? FloatingWindowLevel : NormalWindowLevel;
}

SnapWindow::SnapWindow(const QString &path, Opening opening, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      windowState_(std::make_unique<SnapWindowState>(this)), capStr_(path)
{
    const PictureFile file = readSnapPicture(capStr_);
    if (file.error != PictureFile::Error::None) {
        refuse(file.detail, refusalFor(file.error, shownName()));
        return;
    }
    const QByteArray &bytes = file.bytes;
    // Judged by its header before its window, buffer or decoding is made for it.
    if (!headerAccepted(bytes)) {
        refuse(QStringLiteral("larger than Floatcap opens"),
               refusalFor(PictureFile::Error::TooLarge, shownName()));
        return;
    }
    const qreal ratio = pixelRatioUnderPointer();
    const QPointF pointer = geometry::mouseLocation();
    const QRectF screen = geometry::mainScreenFrame();

    // Decoding a big picture takes a while; its window gets ready meanwhile.
    QFuture<LoadedPicture> decoding = decodeSnapPicture(bytes);
    const QSize announced = announcedSize(bytes);
    // A remembered snap may lie under others: its buffer is made when it is first painted.
    if (announced.isValid())
        prepareWindow(placedFrame(QSizeF(announced) / ratio, pointer, screen, ratio),
                      opening != Opening::Reopened);
    LoadedPicture picture = decoding.result();
    if (picture.image.isNull()) {
        destroy();
        refuse(picture.error, tr("“%1” is not a picture Floatcap can open.").arg(shownName()));
        return;
    }
    adopt(std::move(picture.image), picture.png, opening, ratio, pointer, screen);
}

SnapWindow::SnapWindow(const QImage &picture, const QString &path, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      windowState_(std::make_unique<SnapWindowState>(this)), capStr_(path)
{
    if (picture.isNull()) {
        logCannotOpen(capStr_, QStringLiteral("no picture"));
        return;
    }
    adopt(picture, {}, Opening::New, pixelRatioUnderPointer(), geometry::mouseLocation(),
          geometry::mainScreenFrame());
}

void SnapWindow::adopt(QImage picture, const QByteArray &png, Opening opening, qreal ratio,
                       QPointF pointer, const QRectF &screen)
{
    loaded_ = true;
    reopened_ = opening == Opening::Reopened;

    // A picture's size in points follows the screen it opens on.
    originalImage_ = std::move(picture);
    originalImage_.setDevicePixelRatio(ratio);
    const bool fileIsPng = !png.isEmpty();
    // Pixels handed over while the capture tool still writes them as PNG: the clipboard lets
    // them go once that file is there, so a TIFF made now would be let go with them.
    const bool pngToCome =
        opening == Opening::New && !fileIsPng &&
        QFileInfo(capStr_).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    // A reopened snap is seldom copied: its TIFF is not made before it is.
    thumbImage_ = std::make_shared<ClipboardPicture>(
        originalImage_, png,
        opening == Opening::New && !pngToCome ? ClipboardPicture::TiffEncoding::AtOnce
                                              : ClipboardPicture::TiffEncoding::WhenAsked);
    if (pngToCome)
        thumbImage_->awaitFile(capStr_);
    shownPart_ = originalImage_.rect();
    const QImage shown = windowState_->compositing()
                             ? originalImage_
                             : shownWithoutCompositor(originalImage_, &shownPart_);
    originalSize_ = QSizeF(shown.size()) / ratio;

    view_ = new SnapView(this);
    connect(view_, &SnapView::shadowAsked, this, &SnapWindow::setHasShadow);
    connect(view_, &SnapView::windowOpacityAsked, this, &SnapWindow::setAlphaValue);
    // The chosen opacity from the first frame on.
    view_->applyOpacity();
    view_->setImage(paintableImage(shown));
    view_->setImageSize(originalSize_);
    // Ctrl+drag on the picture, or any drag from the handle, takes it into another program.
    auto *drag = new SnapDrag(thumbImage_, capStr_, fileIsPng, originalImage_, this);
    drag->setPictureSource([this] { return SnapDrag::Picture{outputPicture(), this->picture()}; });
    drag->watch(view_, SnapDrag::Start::WithCtrl);
    drag->watch(view_->dragHandle(), SnapDrag::Start::Always);
    connect(drag, &SnapDrag::finished, view_, &SnapView::followHover);
    connect(view_, &SnapView::clicked, this, [this] { setShrunk(false); });
    connect(view_, &SnapView::messageClicked, this, [this] {
        if (savedFolder_.isEmpty())
            return;
        qCInfo(lcSnap).noquote() << QStringLiteral("opening the folder '%1'").arg(savedFolder_);
        QDesktopServices::openUrl(QUrl::fromLocalFile(savedFolder_));
    });
    ratio_ = ratio;
    setPictureGeometry(placedFrame(originalSize_, pointer, screen, ratio));

    const bool opened = opening == Opening::Opened;
    if (opening == Opening::Reopened) {
        // Back as it was: nothing to announce.
    } else if (Settings::intValue(Settings::Key::IsSendClipboard) != 0) {
        doCopy();
        showMessage(opened ? tr("Open & Copy") : tr("Capture & Copy"));
    } else {
        showMessage(opened ? tr("Open", "a snap's message: opened from a file") : tr("Capture"));
    }
    isEscape_ = Settings::intValue(Settings::Key::IsEscape) != 0;
    view_->setCloseButtonPos(snapgeometry::closeButtonPosition(originalSize_.height()));
}

QImage SnapWindow::picture() const
{
    return orientation_.apply(markedUpImage());
}

void SnapWindow::setOrientation(Orientation orientation)
{
    if (!view_ || orientation == orientation_ || shrunk_)
        return;
    const bool sideways = orientation.isSideways() != orientation_.isSideways();
    orientation_ = orientation;
    showCovered(markup_ ? markup_->covered() : originalImage_);
    if (markup_)
        markup_->setTurn(orientation_.transform(QSizeF(originalImage_.size())));

    QRectF turnedFrame = frame();
    if (sideways) {
        const QPointF centre = turnedFrame.center();
        turnedFrame.setSize(turnedFrame.size().transposed());
        turnedFrame.moveCenter(centre);
    }
    // About its centre, then as little as it takes onto the screen it was on.
    const QRectF primary = geometry::primaryScreenGeometry();
    QRectF wanted = geometry::rectToQt(turnedFrame, primary);
    // Whole pixels: about the centre, a side odd against the other would put it between two.
    wanted.moveTopLeft(QPointF(std::round(wanted.x() * ratio_), std::round(wanted.y() * ratio_)) /
                       ratio_);
    const QScreen *screen = QGuiApplication::screenAt(wanted.center().toPoint());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        wanted = snapgeometry::keptWithin(wanted, QRectF(screen->availableGeometry()));
    zoomTo(geometry::rectFromQt(wanted, primary));
    update();
    Q_EMIT lookChanged();
}

void SnapWindow::showCovered(const QImage &covered)
{
    // What the view shows, turned; the shapes on it turn with the canvas.
    QRect part;
    const QImage turned = orientation_.apply(covered);
    const QImage shown =
        windowState_->compositing() ? turned : shownWithoutCompositor(turned, &part);
    originalSize_ = QSizeF(shown.size()) / ratio_;
    view_->setImage(paintableImage(shown));
    view_->update();
}

void SnapWindow::doTurn(Orientation::Step step)
{
    setOrientation(orientation_.then(step));
}

void SnapWindow::setShrunk(bool shrunk)
{
    if (!view_ || shrunk == shrunk_)
        return;
    const QRectF primary = geometry::primaryScreenGeometry();
    const QRectF now = geometry::rectToQt(frame(), primary);
    if (shrunk) {
        const QScreen *screen = QGuiApplication::screenAt(now.center().toPoint());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        unfolded_ = now;
        tile_ = snapgeometry::shrunk(now, kTileSide / ratio_,
                                     screen ? QRectF(screen->geometry()) : now);
        shrunk_ = true;
        zoomTo(geometry::rectFromQt(tile_, primary));
    } else {
        const QRectF unfolded = unfoldedFrame();
        shrunk_ = false;
        zoomTo(unfolded);
    }
    Q_EMIT lookChanged();
}

QRectF SnapWindow::unfoldedFrame() const
{
    if (!shrunk_)
        return frame();
    // A tile moved unfolds moved as much.
    const QRectF primary = geometry::primaryScreenGeometry();
    const QRectF now = geometry::rectToQt(frame(), primary);
    return geometry::rectFromQt(unfolded_.translated(now.topLeft() - tile_.topLeft()), primary);
}

void SnapWindow::doShrink()
{
    setShrunk(!shrunk_);
}

void SnapWindow::setClickThrough(bool on, bool showMessage)
{
    if (!view_ || on == clickThrough_)
        return;
    clickThrough_ = on;
    view_->setClickThrough(on);
    updateInputShape();
    if (showMessage)
        this->showMessage(on ? tr("Click Through on") : tr("Click Through off"));
    Q_EMIT lookChanged();
}

void SnapWindow::doClickThrough()
{
    setClickThrough(!clickThrough_, true);
}

void SnapWindow::doQuickSave()
{
    const std::optional<QString> base =
        quicksave::expand(quicksave::pattern(), QDateTime::currentDateTime());
    if (!base) {
        qCWarning(lcSnap).noquote()
            << QStringLiteral("cannot quick save: the pattern '%1' makes no file name")
                   .arg(quicksave::pattern());
        showMessage(tr("The file name pattern in Preferences makes no file name"));
        return;
    }
    const QString folder = quicksave::folder();
    const ImageFormat format = imageFormatAt(Settings::intValue(Settings::Key::ImageFormat));
    const QString extension = imageFormatExtensions(format).value(0, imageFormatType(format));
    // Encoding and the disk are the worker's; the snap goes on meanwhile. The watcher is not the
    // snap's: a snap closed meanwhile still has its file logged, and is told nothing.
    auto *watcher = new QFutureWatcher<NewFile>(QCoreApplication::instance());
    const QPointer<SnapWindow> self(this);
    connect(watcher, &QFutureWatcher<NewFile>::finished, watcher, [self, watcher] {
        watcher->deleteLater();
        const NewFile saved = watcher->result();
        if (saved.error != NewFile::Error::None) {
            qCWarning(lcSnap).noquote()
                << QStringLiteral("cannot quick save into '%1': %2").arg(saved.path, saved.detail);
            if (!self)
                return;
            self->savedFolder_.clear();
            switch (saved.error) {
            case NewFile::Error::DiskFull:
                self->showMessage(tr("No room left on the disk: not saved"));
                break;
            case NewFile::Error::NoFolder:
            case NewFile::Error::NotWritable:
                self->showMessage(tr("The quick save folder cannot be written"));
                break;
            case NewFile::Error::Failed:
            case NewFile::Error::None:
                self->showMessage(tr("Save failed"));
                break;
            }
            return;
        }
        qCInfo(lcSnap).noquote()
            << QStringLiteral("quick saved '%1'").arg(QUrl::fromLocalFile(saved.path).toString());
        if (!self)
            return;
        self->savedFolder_ = QFileInfo(saved.path).absolutePath();
        self->showMessage(tr("Saved to %1").arg(QDir(self->savedFolder_).dirName()));
    });
    watcher->setFuture(
        QtConcurrent::run([picture = picture(), format, folder, base = *base, extension] {
            const QByteArray bytes = encodeImage(picture, format);
            if (bytes.isEmpty())
                return NewFile{NewFile::Error::Failed, folder, QStringLiteral("cannot encode")};
            return writeNewFile(
                folder, [&](int attempt) { return quicksave::numbered(base, extension, attempt); },
                bytes);
        }));
}

QString SnapWindow::shownName() const
{
    return QFileInfo(capStr_).fileName();
}

void SnapWindow::refuse(const QString &detail, const QString &sentence)
{
    logCannotOpen(capStr_, detail);
    refusal_ = sentence;
}

void SnapWindow::prepareWindow(const QRectF &frame, bool withBuffer)
{
    // With a compositor floatcap opens every snap translucent, its shadow round it: the native
    // window is made so at once, as it could not become translucent later.
    QRect outer = geometry::rectToQt(frame, geometry::primaryScreenGeometry()).toAlignedRect();
    if (windowState_->compositing()) {
        setAttribute(Qt::WA_TranslucentBackground, true);
        outer = outer.marginsAdded(softShadowMargins());
    }
    setGeometry(outer);
    create();
    // Its first paint then finds the buffer made and its memory mapped.
    QBackingStore *store = backingStore();
    if (!store || !withBuffer)
        return;
    store->resize(size());
    store->beginPaint(QRegion(rect()));
    {
        QPainter painter(store->paintDevice());
        if (windowState_->compositing()) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(rect(), Qt::transparent);
        } else {
            painter.fillRect(rect(), Qt::black);
        }
    }
    store->endPaint();
}

SnapWindow::~SnapWindow() = default;

QByteArray SnapWindow::thumbImage() const
{
    return thumbImage_ ? thumbImage_->tiff() : QByteArray();
}

void SnapWindow::setReleasedWhenClosed(bool released)
{
    setAttribute(Qt::WA_DeleteOnClose, released);
}

void SnapWindow::setDisplaysWhenScreenProfileChanges(bool)
{
    // Qt repaints on a screen change by itself.
}

void SnapWindow::setBackgroundColor(const QColor &color)
{
    backgroundColor_ = color;
    updateTranslucency();
}

void SnapWindow::setOpaque(bool opaque)
{
    opaque_ = opaque;
    updateTranslucency();
}

void SnapWindow::updateTranslucency()
{
    // Only a compositor shows what lies behind a window; without one a translucent window
    // is an opaque one that costs a cleared 32-bit buffer at every paint. Takes effect when
    // the native window is made, which showing the snap does.
    setAttribute(Qt::WA_TranslucentBackground, windowState_->compositing() && !opaque_ &&
                                                   backgroundColor_.isValid() &&
                                                   backgroundColor_.alpha() < 255);
}

QMargins SnapWindow::shadowMargins() const
{
    // Without a compositor the margin would show black: the shadow is then only a state.
    return hasShadow_ && windowState_->compositing() ? softShadowMargins() : QMargins();
}

void SnapWindow::setHasShadow(bool shadow)
{
    if (hasShadow_ == shadow)
        return;
    const QRectF picture = frame();
    hasShadow_ = shadow;
    if (view_)
        setPictureGeometry(picture);
    update();
    Q_EMIT lookChanged();
}

void SnapWindow::setCollectionBehavior(int behavior)
{
    windowState_->setAllDesktops(behavior & CanJoinAllSpaces);
}

void SnapWindow::setMovableByWindowBackground(bool movable)
{
    if (view_)
        view_->setMovesWindow(movable);
}

void SnapWindow::makeKeyAndOrderFront(QObject *)
{
    if (!windowState_->isMapped()) {
        create();
        windowState_->beforeMapping();
        updateInputShape();
        showPictureOnExpose();
        // With a compositor every window has its own picture, covered or not.
        if (reopened_ && !windowState_->compositing() && windowHandle()) {
            paintsOnceSeen_ = true;
            windowHandle()->installEventFilter(this);
        }
    }
    const bool mapping = !windowState_->isMapped();
    show();
    windowState_->shown(mapping);
    raise();
    activateWindow();
}

void SnapWindow::setLevel(int level)
{
    level_ = level;
    const bool above = level_ > NormalWindowLevel;
    // Only our copy of the flag: telling Qt would make a new native window.
    overrideWindowFlags(windowFlags().setFlag(Qt::WindowStaysOnTopHint, above));
    windowState_->setAbove(above);
    Q_EMIT lookChanged();
}

void SnapWindow::setAlphaValue(double alpha)
{
    setWindowOpacity(alpha);
}

void SnapWindow::setChosenOpacity(double opacity)
{
    view_->setOpaq(opacity);
    Q_EMIT lookChanged();
}

double SnapWindow::chosenOpacity() const
{
    return view_ ? view_->chosenOpacity() : 1.0;
}

void SnapWindow::setMenu(QMenu *menu)
{
    if (view_)
        view_->setMenu(menu);
}

void SnapWindow::placeWithoutX11Pointer(const PicturePlacement &placement)
{
    if (!view_)
        return;
    const QRectF primary = geometry::primaryScreenGeometry();
    const QSizeF size = originalSize_;
    // In Qt's coordinates, y down.
    QRectF wanted;
    if (placement.pointer) {
        const QPointF pointer = geometry::pointFromQt(QPointF(*placement.pointer), primary);
        wanted = geometry::rectToQt(
            placedFrame(originalSize_, pointer, geometry::mainScreenFrame(), ratio_), primary);
    } else if (placement.region) {
        wanted = QRectF(QPointF(placement.region->topLeft()), size);
    }
    const QScreen *screen =
        wanted.isNull() ? nullptr : QGuiApplication::screenAt(wanted.center().toPoint());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Clear of the panels where it fits between them, on the screen in any case.
    const QRectF available(screen->availableGeometry());
    const QRectF usable = available.width() >= size.width() && available.height() >= size.height()
                              ? available
                              : QRectF(screen->geometry());
    if (wanted.isNull()) {
        wanted = QRectF(QPointF(), size);
        wanted.moveCenter(QRectF(screen->geometry()).center());
    }
    setPictureGeometry(geometry::rectFromQt(snapgeometry::keptWithin(wanted, usable), primary));
}

QRectF SnapWindow::frame() const
{
    const QRect outer = windowState_->geometry();
    const QRectF view = QRectF(outer).marginsRemoved(QMarginsF(shadowMargins()));
    const QRectF picture = view_ ? view_->pictureRect().translated(view.topLeft()) : view;
    return geometry::rectFromQt(picture, geometry::primaryScreenGeometry());
}

void SnapWindow::setPictureGeometry(const QRectF &frame)
{
    // The window spans the whole points the picture touches; the picture lies in it on the
    // screen's pixels, where a point is not a whole number of them.
    const QRectF picture = geometry::rectToQt(frame, geometry::primaryScreenGeometry());
    const QRect points = picture.toAlignedRect();
    setGeometry(points.marginsAdded(shadowMargins()));
    view_->setGeometry(rect().marginsRemoved(shadowMargins()));
    view_->setPictureRect(snapgeometry::pictureInView(picture, points.topLeft(), ratio_));
    updateInputShape();
    windowState_->moved();
}

void SnapWindow::setFrameOrigin(QPointF origin)
{
    const QRectF current = frame();
    setPictureGeometry(QRectF(origin, current.size()));
}

void SnapWindow::setFrame(const QRectF &frame, bool display, bool)
{
    // One geometry change, no animation.
    setPictureGeometry(frame);
    if (display)
        repaint();
}

void SnapWindow::resizeEvent(QResizeEvent *)
{
    if (view_)
        view_->setGeometry(rect().marginsRemoved(shadowMargins()));
    updateInputShape();
}

void SnapWindow::updateInputShape()
{
    // The shadow margin is only seen: its clicks go to the window below.
    if (!view_ || !windowHandle() || !windowHandle()->handle())
        return;
    const qreal ratio = ratio_;
    const QRectF picture = view_->pictureRect().translated(view_->pos());
    const QRect pixels(
        QPoint(int(std::round(picture.x() * ratio)), int(std::round(picture.y() * ratio))),
        QSize(int(std::round(picture.width() * ratio)), int(std::round(picture.height() * ratio))));
    // Letting clicks through, it takes none at all.
    windowState_->setInputShape(clickThrough_ ? QRect() : pixels);
    // Without a compositor the window shows the picture alone, not the part of a point
    // the window has beyond it.
    if (!testAttribute(Qt::WA_TranslucentBackground))
        windowState_->setBoundingShape(pixels);
}

void SnapWindow::showPictureOnExpose()
{
    // Without a compositor a new capture's window is its picture, pixel for pixel, until its
    // first paint adds the message: the X server puts it there from the capture tool's memory
    // as soon as the window shows, while that paint still makes its buffer (some 30 ms at 4K),
    // and the capture's overlay may go once the window is mapped under it.
    if (windowState_->compositing() || testAttribute(Qt::WA_TranslucentBackground) || !view_ ||
        !windowHandle() || !orientation_.isIdentity())
        return;
    const int memfd = picturehandoff::memfdOf(originalImage_);
    const QImage::Format format = originalImage_.format();
    if (memfd < 0 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return;
    const windowstate::X11Window native = windowState_->native();
    if (!native.isValid())
        return;
    pictureForExpose_ = SharedPicture::attach(native.connection, memfd, originalImage_.size());
    if (pictureForExpose_)
        windowHandle()->installEventFilter(this);
}

bool SnapWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && paintsOnceSeen_ && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        // Wholly under other snaps, as twenty remembered full-screen ones lie at start: the X
        // server sends another exposure when some of it shows.
        QList<uint32_t> others;
        for (SnapWindow *snap : allsnaps::open())
            if (snap != this && snap->isVisible() && snap->windowHandle())
                others.append(uint32_t(snap->windowHandle()->winId()));
        if (windowstate::coveredBy(windowState_->native(), others))
            return true;
        paintsOnceSeen_ = false;
        if (!pictureForExpose_)
            windowHandle()->removeEventFilter(this);
    }
    if (event->type() == QEvent::Expose && pictureForExpose_ && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        if (!firstFrameTold_) {
            // Mapped, perhaps under the capture's overlay, which may go now. Qt tells of the
            // map as an exposure; the picture goes on at the X server's own, which follows
            // once the window shows, and Qt's first paint after it.
            tellFirstFrame();
            return true;
        }
        pictureForExpose_->putOn(windowState_->native().window);
        pictureForExpose_.reset();
        windowHandle()->removeEventFilter(this);
    }
    return QWidget::eventFilter(watched, event);
}

void SnapWindow::tellFirstFrame()
{
    if (firstFrameTold_)
        return;
    firstFrameTold_ = true;
    // What Qt sent is carried out before whoever hears of it takes a window away.
    if (const windowstate::X11Window native = windowState_->native(); native.isValid())
        xcb::roundTrip(native.connection);
    Q_EMIT firstFrameShown();
}

void SnapWindow::paintEvent(QPaintEvent *)
{
    // A window manager that frames the window (openbox) copies its input shape to the frame
    // only when told of a change after it took the window on; the first paint follows that.
    if (!shapedWhenMapped_) {
        shapedWhenMapped_ = true;
        updateInputShape();
    }
    // Once this paint has been handed to the display server.
    if (!firstFrameTold_)
        QMetaObject::invokeMethod(this, &SnapWindow::tellFirstFrame, Qt::QueuedConnection);
    QPainter painter(this);
    // An opaque window shows black behind a dimmed picture, as a translucent one does
    // without a compositor.
    if (!testAttribute(Qt::WA_TranslucentBackground))
        painter.fillRect(rect(), Qt::black);
    if (!shadowMargins().isNull() && view_)
        paintSoftShadow(painter, view_->pictureRect().translated(view_->pos()).toAlignedRect());
}

void SnapWindow::showMessage(const QString &text)
{
    view_->showMessage(text);
}

void SnapWindow::hideMessage()
{
    view_->hideMessage();
}

void SnapWindow::copyToClipboard()
{
    // The file too, while the snap shows its picture as the file has it; not a reopened snap's,
    // which is kept only while the snap is open.
    const std::shared_ptr<ClipboardPicture> picture = outputPicture();
    putImageOnClipboard(picture, picture == thumbImage_ && !reopened_ ? capStr_ : QString());
}

std::shared_ptr<ClipboardPicture> SnapWindow::outputPicture()
{
    const bool markedUp = markup_ && markup_->isMarkedUp();
    if (!markedUp && orientation_.isIdentity())
        return thumbImage_;
    // Made once for each state of the markup and turn, when something asks for it.
    const QImage marked = markedUp ? markup_->rendered() : originalImage_;
    if (!markedUpPicture_ || markedUpKey_ != marked.cacheKey() || markedUpTurn_ != orientation_) {
        markedUpPicture_ = std::make_shared<ClipboardPicture>(
            orientation_.apply(marked), QByteArray(), ClipboardPicture::TiffEncoding::WhenAsked);
        markedUpKey_ = marked.cacheKey();
        markedUpTurn_ = orientation_;
    }
    return markedUpPicture_;
}

QImage SnapWindow::markedUpImage() const
{
    return markup_ && markup_->isMarkedUp() ? markup_->rendered() : originalImage_;
}

SnapMarkup *SnapWindow::markup()
{
    if (!markup_ && view_) {
        markup_ = new SnapMarkup(this, view_, originalImage_, shownPart_);
        markup_->setTurn(orientation_.transform(QSizeF(originalImage_.size())));
        connect(markup_, &SnapMarkup::coveredChanged, this, &SnapWindow::showCovered);
        connect(markup_, &SnapMarkup::shapesChanged, this, &SnapWindow::lookChanged);
    }
    return markup_;
}

bool SnapWindow::isMarkingUp() const
{
    return markup_ && markup_->isOn();
}

void SnapWindow::doMarkUp()
{
    if (SnapMarkup *markup = this->markup())
        markup->setOn(!markup->isOn());
}

void SnapWindow::doRevert()
{
    if (markup_)
        markup_->revert();
}

QList<markup::Shape> SnapWindow::markupShapes() const
{
    return markup_ ? markup_->shapes() : QList<markup::Shape>();
}

void SnapWindow::setMarkupShapes(const QList<markup::Shape> &shapes)
{
    if (shapes.isEmpty() && !markup_)
        return;
    if (SnapMarkup *markup = this->markup())
        markup->setShapes(shapes);
}

QImage SnapWindow::coveredPicture() const
{
    if (!markup_)
        return {};
    const QImage covered = markup_->covered();
    return covered.cacheKey() == originalImage_.cacheKey() ? QImage() : covered;
}

void SnapWindow::doCopy()
{
    showMessage(tr("Copy"));
    copyToClipboard();
}

void SnapWindow::doCopyText()
{
    if (!ocr::isAvailable()) {
        qCWarning(lcSnap).noquote()
            << QStringLiteral("cannot read text: the package %1 is not installed")
                   .arg(ocr::requiredPackage());
        showMessage(tr("Cannot Read Text"));
        return;
    }
    if (!textCopy_)
        textCopy_ = new TextCopy(this);
    // The pixels as loaded, marked up and turned, whatever the zoom shows.
    textCopy_->start(picture());
}

void SnapWindow::doCut()
{
    copyToClipboard();
    close();
}

void SnapWindow::doSave()
{
    showMessage(tr("Save"));
    onSelectSaveAs();
}

void SnapWindow::onSelectSaveAs()
{
    capName_ = snapsave::offeredName(capName_, capStr_);
    snapsave::save(
        this, capName_, [this] { return picture(); }, [this] { showMessage(tr("Save failed")); });
}

void SnapWindow::doClose()
{
    close();
}

void SnapWindow::doAfloat(bool target, bool showMessage)
{
    if (target == isAfloat())
        return;
    setLevel(windowLevelForKey(target ? WindowLevelKey::Floating : WindowLevelKey::Normal));
    if (showMessage)
        this->showMessage(target ? tr("Afloat on") : tr("Afloat off"));
}

void SnapWindow::doShadow(bool target, bool showMessage)
{
    if (target == isWindowShadow())
        return;
    view_->setIsShadow(target);
    if (showMessage)
        this->showMessage(target ? tr("Shadow on") : tr("Shadow off"));
}

void SnapWindow::doOrigin()
{
    if (shrunk_)
        return;
    const QRectF current = frame();
    view_->setImageSize(originalSize_);
    view_->setCloseButtonPos(snapgeometry::closeButtonPosition(originalSize_.height()));
    setFrame(snapgeometry::originalSize(current, originalSize_), true, false);
    showMessage(tr("Original Size"));
}

void SnapWindow::zoomTo(const QRectF &frame)
{
    view_->setImageSize(frame.size());
    view_->setCloseButtonPos(snapgeometry::closeButtonPosition(frame.height()));
    setFrame(frame, true, false);
}

void SnapWindow::doLarge()
{
    if (shrunk_)
        return;
    showMessage(tr("Zoom in"));
    zoomTo(snapgeometry::zoomed(frame(), zoom_ratio, snapgeometry::Zoom::In));
}

void SnapWindow::doSmall()
{
    if (shrunk_)
        return;
    showMessage(tr("Zoom out"));
    zoomTo(snapgeometry::zoomed(frame(), zoom_ratio, snapgeometry::Zoom::Out));
}

void SnapWindow::wheelEvent(QWheelEvent *event)
{
    const int steps = wheelSteps_.add(event->angleDelta(), event->pixelDelta());
    event->accept();
    if (steps == 0)
        return;
    if (event->modifiers() & Qt::ControlModifier)
        return stepOpacity(steps);
    const QPointF anchor =
        geometry::pointFromQt(event->globalPosition(), geometry::primaryScreenGeometry());
    zoomAbout(steps > 0 ? snapgeometry::Zoom::In : snapgeometry::Zoom::Out, anchor,
              std::abs(steps));
}

bool SnapWindow::event(QEvent *event)
{
    // A touchpad's pinch, where the platform reports one.
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            pinch_ += gesture->value();
            const QPointF anchor =
                geometry::pointFromQt(gesture->globalPosition(), geometry::primaryScreenGeometry());
            while (std::abs(pinch_) >= zoom_ratio) {
                const bool in = pinch_ > 0;
                pinch_ += in ? -zoom_ratio : zoom_ratio;
                zoomAbout(in ? snapgeometry::Zoom::In : snapgeometry::Zoom::Out, anchor, 1);
            }
            return true;
        }
    }
    return QWidget::event(event);
}

void SnapWindow::zoomAbout(snapgeometry::Zoom zoom, QPointF anchor, int steps)
{
    if (shrunk_)
        return;
    showMessage(zoom == snapgeometry::Zoom::In ? tr("Zoom in") : tr("Zoom out"));
    QRectF zoomed = frame();
    for (int i = 0; i < steps; ++i)
        zoomed = snapgeometry::zoomedAbout(zoomed, zoom_ratio, zoom, anchor);
    zoomTo(zoomed);
}

void SnapWindow::stepOpacity(int steps)
{
    // Tenths, so that ten steps down and ten up come back to where they were.
    const int tenths =
        std::clamp(int(std::lround(view_->opaq() * 10)) + steps, kLeastOpacityTenths, 10);
    setChosenOpacity(tenths / 10.0);
    showMessage(tr("Opacity %1 %").arg(tenths * 10));
}

void SnapWindow::doOpacity(int percent)
{
    setChosenOpacity(percent / 100.0);
    showMessage(tr("Opacity %1 %").arg(percent));
}

void SnapWindow::keyPressEvent(QKeyEvent *event)
{
    using snapkeys::Command;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const auto move = [&](snapgeometry::Direction direction) {
        const QRectF current = frame();
        setFrameOrigin(snapgeometry::moved(current.topLeft(), direction, shift));
    };
    if (markup_ && markup_->isOn() && markup_->keyPress(event))
        return;
    switch (snapkeys::commandForKey(event->key(), event->modifiers(), event->text(), isEscape_)) {
    case Command::MoveLeft:
        return move(snapgeometry::Direction::Left);
    case Command::MoveRight:
        return move(snapgeometry::Direction::Right);
    case Command::MoveDown:
        return move(snapgeometry::Direction::Down);
    case Command::MoveUp:
        return move(snapgeometry::Direction::Up);
    case Command::Close:
        return doClose();
    case Command::Save:
        return doSave();
    case Command::Copy:
        return doCopy();
    case Command::CopyText:
        return doCopyText();
    case Command::Cut:
        return doCut();
    case Command::Afloat:
        return doAfloat(!isAfloat(), true);
    case Command::ZoomIn:
        return doLarge();
    case Command::ZoomOut:
        return doSmall();
    case Command::Shadow:
        return doShadow(!isWindowShadow(), true);
    case Command::Origin:
        return doOrigin();
    case Command::RotateClockwise:
        return doTurn(Orientation::Step::Clockwise);
    case Command::RotateCounterClockwise:
        return doTurn(Orientation::Step::CounterClockwise);
    case Command::FlipHorizontal:
        return doTurn(Orientation::Step::FlipHorizontal);
    case Command::FlipVertical:
        return doTurn(Orientation::Step::FlipVertical);
    case Command::Shrink:
        return doShrink();
    case Command::ClickThrough:
        return doClickThrough();
    case Command::QuickSave:
        return doQuickSave();
    case Command::MarkUp:
        return doMarkUp();
    case Command::None:
        break;
    }
    // In markup mode the digits are its palette's.
    if (const int percent = snapkeys::opacityForKey(event->key(), event->modifiers());
        percent && !isMarkingUp())
        return doOpacity(percent);
    QWidget::keyPressEvent(event);
}

void SnapWindow::execClose()
{
    doClose();
}

void SnapWindow::execCloseOthers()
{
    allsnaps::close(this);
}

void SnapWindow::execSave()
{
    doSave();
}

void SnapWindow::execCopy()
{
    doCopy();
}

void SnapWindow::execCopyText()
{
    doCopyText();
}

void SnapWindow::execCut()
{
    doCut();
}

void SnapWindow::execAfloat()
{
    doAfloat(!isAfloat(), true);
}

void SnapWindow::execNAfloat()
{
    doAfloat(false, true);
}

void SnapWindow::execShadow()
{
    doShadow(!isWindowShadow(), true);
}

void SnapWindow::execOrigin()
{
    doOrigin();
}

void SnapWindow::execLarge()
{
    doLarge();
}

void SnapWindow::execSmall()
{
    doSmall();
}

void SnapWindow::execMarkUp()
{
    doMarkUp();
}

void SnapWindow::execRevert()
{
    doRevert();
}

void SnapWindow::execOpaq100()
{
    setChosenOpacity(1.0);
}

void SnapWindow::execOpaq90()
{
    setChosenOpacity(0.9);
}

void SnapWindow::execOpaq80()
{
    setChosenOpacity(0.8);
}

void SnapWindow::execOpaq50()
{
    setChosenOpacity(0.5);
}

void SnapWindow::execOpaq30()
{
    setChosenOpacity(0.3);
}

void SnapWindow::execRotateClockwise()
{
    doTurn(Orientation::Step::Clockwise);
}

void SnapWindow::execRotateCounterClockwise()
{
    doTurn(Orientation::Step::CounterClockwise);
}

void SnapWindow::execFlipHorizontal()
{
    doTurn(Orientation::Step::FlipHorizontal);
}

void SnapWindow::execFlipVertical()
{
    doTurn(Orientation::Step::FlipVertical);
}

void SnapWindow::execShrink()
{
    doShrink();
}

void SnapWindow::execClickThrough()
{
    doClickThrough();
}

void SnapWindow::execQuickSave()
{
    doQuickSave();
}
