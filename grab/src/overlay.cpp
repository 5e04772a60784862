// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlay.h"

#include "clock.h"
#include "grab/selection.h"
#include "interactive.h"
#include "log.h"

#include <platform/session.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>

namespace grab {
namespace {

// Shows one screen's part of the frozen desktop in a frameless window and hands mouse and key
// input to the shared InteractiveSelection, with positions converted to desktop pixels. layout()
// turns the selection's view into rectangles local to this screen, refresh() compares them with
// those in shown_ and asks to repaint only the difference, and paintEvent() draws from shown_. A
// change in the view therefore becomes visible only after refresh() has run. Drawing is in device
// pixels, while Qt's events and update() use logical ones, so each crossing applies screen_.scale.
const QColor kDim(0, 0, 0, 115);
const QColor kAccent(56, 152, 255);
const QColor kPill(18, 18, 22, 215);
constexpr int kCells = 17;     // magnifier: source pixels across, odd so one sits in the middle
constexpr qreal kCellSize = 8; // logical pixels per source pixel
constexpr qreal kInfoHeight = 22;
constexpr qreal kGap = 18;

const char *const kRegionHint = QT_TRANSLATE_NOOP(
    "grab::Overlay",
    "Drag to select  \u00b7  Space: window  \u00b7  Click: screen  \u00b7  Esc: cancel");
const char *const kRegionOnlyHint = QT_TRANSLATE_NOOP(
    "grab::Overlay", "Drag to select  \u00b7  Click: screen  \u00b7  Esc: cancel");
const char *const kWindowHint = QT_TRANSLATE_NOOP(
    "grab::Overlay", "Click a window to capture it  \u00b7  Space: region  \u00b7  Esc: cancel");

// The band of `width` pixels on both sides of a rectangle's edge.
QRegion ring(const QRect &r, int width)
{
    // Where the rectangle is narrower than twice the width, the inner one is empty and nothing is
    // cut out: a 6x6 rectangle with width 5 gives a full 16x16 block.
    return QRegion(r.adjusted(-width, -width, width, width)) -
           QRegion(r.adjusted(width, width, -width, -width));
}

// The band of `width` pixels just outside a rectangle.
QRegion outside(const QRect &r, int width)
{
    // The rectangles of a region do not overlap, so a translucent colour filled one by one is not
    // blended twice at the corners.
    return QRegion(r.adjusted(-width, -width, width, width)) - QRegion(r);
}

} // namespace

Overlay::Overlay(InteractiveSelection *selection, const ScreenInfo &screen, QScreen *qscreen)
    : selection_(selection), screen_(screen)
{
    const QImage &desktop = selection->snapshot().desktop;
    // Clipped to the desktop, because the scan line and the byte offset below are taken from this
    // rectangle and must lie inside the image.
    const QRect part = screen.rect.intersected(desktop.rect());
    // The image wraps the snapshot's memory and does not own it, so the snapshot must outlive the
    // overlay. The stride stays that of the whole desktop; with 32 bits per pixel, a screen at x =
    // 1920 starts 7680 bytes into each row.
    picture_ = QImage(desktop.constScanLine(part.top()) + part.left() * desktop.depth() / 8,
                      part.width(), part.height(), desktop.bytesPerLine(), desktop.format());

    qCInfo(lcGrab, "overlay on %s: %dx%d pixels at %d,%d, scale %g", qPrintable(qscreen->name()),
           part.width(), part.height(), part.x(), part.y(), screen.scale);
    // A Wayland compositor stacks and focuses only the windows it manages: an X11 window that
    // bypasses it gets no keyboard there.
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (!isWaylandSession())
        flags |= Qt::X11BypassWindowManagerHint;
    setFlags(flags);
    setScreen(qscreen);
    setGeometry(qscreen->geometry());
    setCursor(Qt::CrossCursor);

    // Font sizes are in device pixels since the painter's scale is undone before text is drawn: at
    // scale 1.5, 13 becomes 19.5 and rounds to 20.
    labelFont_.setPixelSize(px(13));
    labelFont_.setWeight(QFont::DemiBold);
    hintFont_.setPixelSize(px(13));
    infoFont_.setPixelSize(px(11));
    infoFont_.setStyleHint(QFont::Monospace);
    infoFont_.setFamily(QStringLiteral("monospace"));
}

int Overlay::px(qreal logical) const
{
    return int(std::lround(logical * screen_.scale));
}

QPoint Overlay::pixelAt(QPointF local) const
{
    return toPixel(local, screen_.rect.topLeft(), screen_.scale);
}

Overlay::Layout Overlay::layout() const
{
    const SelectionView &v = selection_->view();
    const QRect bounds(QPoint(0, 0), screen_.rect.size());
    Layout l;
    // Not clipped to this screen: for a screen at x = 1920, a highlight 300 wide from x = 1800
    // starts at -120 here. Each overlay it touches draws its own share of the same frame.
    if (v.highlight && v.highlight->intersects(screen_.rect))
        l.highlight = v.highlight->translated(-screen_.rect.topLeft());

    if (l.highlight && !l.highlight->isEmpty()) {
        l.labelText = tr("%1 \u00d7 %2").arg(v.highlight->width()).arg(v.highlight->height());
        const QFontMetrics fm(labelFont_);
        const QSize size(fm.horizontalAdvance(l.labelText) + px(16), fm.height() + px(8));
        // Placed by the part visible on this screen, although the text gives the size of the whole
        // highlight.
        l.label =
            placeSizeLabel(size, l.highlight->intersected(bounds), bounds, px(6)).toAlignedRect();
    }

    const bool pointerHere = v.pointer && screen_.rect.contains(*v.pointer);
    if (pointerHere) {
        const QPoint pointer = *v.pointer - screen_.rect.topLeft();
        // At scale 1 the height is 17 * 8 + 22 + 2 = 160; the last 2 are the border, one pixel on
        // either side.
        const QSize box(magnifierWidth(), kCells * px(kCellSize) + px(kInfoHeight) + 2);
        l.magnifier = placeBesidePointer(box, pointer, bounds, px(kGap)).toAlignedRect();
    }

    if (!v.dragging) {
        l.hintText = tr(v.mode == SelectionView::Mode::Window ? kWindowHint
                        : selection_->offersWindows()         ? kRegionHint
                                                              : kRegionOnlyHint);
        const QFontMetrics fm(hintFont_);
        const QSize size(fm.horizontalAdvance(l.hintText) + px(28), fm.height() + px(14));
        QRect hint(QPoint((bounds.width() - size.width()) / 2, px(16)), size);
        // The test is against the place at the top even while the hint is shown at the bottom, so
        // the hint cannot flip back and forth under a resting pointer.
        const bool pointerNear = pointerHere && hint.adjusted(-px(40), -px(40), px(40), px(40))
                                                    .contains(*v.pointer - screen_.rect.topLeft());
        if (pointerNear)
            hint.moveBottom(bounds.bottom() - px(16));
        l.hint = hint;
    }
    return l;
}

QRegion Overlay::damage(const Layout &from, const Layout &to) const
{
    // Must reach past the corner handles of paintFrame(), or moving the frame leaves traces. At
    // scale 1 a handle extends 3 pixels plus 1 of rim from the corner, and this gives 5.
    const int frame = px(4) + 1;
    QRegion r;
    const QRegion a = from.highlight ? QRegion(*from.highlight) : QRegion();
    const QRegion b = to.highlight ? QRegion(*to.highlight) : QRegion();
    // Only pixels inside exactly one of the two highlights change between dimmed and bright; what
    // both cover stays as it is.
    r += a.xored(b);
    if (from.highlight)
        r += ring(*from.highlight, frame);
    if (to.highlight)
        r += ring(*to.highlight, frame);
    for (const auto *l : {&from, &to}) {
        // Old boxes are erased and new ones drawn. Both count even when the rectangle is the same,
        // because the text or the magnified pixels in it may differ. The 2 extra pixels take in
        // softened edges.
        for (const std::optional<QRect> &box : {l->label, l->magnifier, l->hint})
            if (box)
                r += box->adjusted(-2, -2, 2, 2);
    }
    return r;
}

void Overlay::refresh()
{
    // The old layout is needed for the damage, so shown_ is replaced only afterwards, and before
    // the paint that update() schedules.
    const Layout next = layout();
    const QRegion changed = damage(shown_, next);
    shown_ = next;
    // update() takes logical coordinates.
    for (const QRect &r : changed)
        update(toLocal(r.translated(screen_.rect.topLeft()), screen_.rect.topLeft(), screen_.scale)
                   .toAlignedRect()
                   .adjusted(-1, -1, 1, 1));
}

void Overlay::paintPicture(QPainter &p, const QRegion &dirty) const
{
    // The opaque picture goes down before the dimming: the dim colour is translucent and would
    // darken further with each repaint if laid over an already dimmed pixel.
    for (const QRect &r : dirty)
        p.drawImage(r.topLeft(), picture_, r);
    QRegion dimmed = dirty;
    if (shown_.highlight)
        dimmed -= *shown_.highlight;
    for (const QRect &r : dimmed)
        p.fillRect(r, kDim);
}

void Overlay::paintEvent(QPaintEvent *event)
{
    // Logical rectangles grow outwards to whole device pixels: at scale 1.5, x = 1 with width 1
    // spans 1.5 to 3 and becomes x = 1 with width 2.
    QRegion dirty;
    for (const QRect &r : event->region())
        dirty += QRectF(r.x() * screen_.scale, r.y() * screen_.scale, r.width() * screen_.scale,
                        r.height() * screen_.scale)
                     .toAlignedRect();

    // The frozen picture is nearly all of the work: a whole 4K frame is two passes over
    // 33 MB. Bands of the backing store are painted side by side on the thread pool.
    QPoint offset;
    QPaintDevice *device = redirected(&offset);
    const qsizetype area = qsizetype(dirty.boundingRect().width()) * dirty.boundingRect().height();
    // The bands copy picture pixels 1:1 into the backing store: only where they are its pixels.
    const bool oneToOne = qFuzzyCompare(screen_.scale, devicePixelRatio());
    // Anything but a large repaint straight into an unshifted image takes the single painter
    // below. The area is that of the bounding rectangle, so 1000x1000 stays on one thread and
    // 1920x1080 is split.
    if (device && device->devType() == QInternal::Image && offset.isNull() && oneToOne &&
        area > (1 << 20)) {
        auto *target = static_cast<QImage *>(device);
        const int rows = std::min(target->height(), picture_.height());
        const int count = std::max(1, std::min(QThread::idealThreadCount(), 16));
        QList<QRect> bands;
        for (int i = 0; i < count; ++i) {
            // Multiplying before dividing makes neighbouring bands meet without gap or overlap,
            // and the last one ends at rows: 1080 rows in 7 bands split at 154, 308, 462, 617 and
            // so on.
            const int top = rows * i / count, bottom = rows * (i + 1) / count;
            bands.append(QRect(0, top, target->width(), bottom - top));
        }
        // Taken once, before the threads start: bits() may detach the image, which must not happen
        // inside the bands. They share just the pointer, and each writes its own rows.
        uchar *bits = target->bits();
        // Blocks until the last band is done, so the captured references stay valid and the
        // decorations below are drawn on a finished picture.
        QtConcurrent::blockingMap(bands, [&](const QRect &band) {
            QImage view(bits + qsizetype(band.top()) * target->bytesPerLine(), band.width(),
                        band.height(), target->bytesPerLine(), target->format());
            QPainter bp(&view);
            // Row 0 of the view is row band.top() of the screen; the shift lets paintPicture() use
            // the same coordinates in each band.
            bp.translate(0, -band.top());
            bp.setClipRect(band);
            paintPicture(bp, dirty & band);
        });
    } else {
        QPainter p(this);
        p.scale(1 / screen_.scale, 1 / screen_.scale);
        paintPicture(p, dirty);
    }

    QPainter p(this);
    // Cancels the factor Qt applies for the device pixel ratio, so that one unit is one device
    // pixel where that ratio equals the screen's scale.
    p.scale(1 / screen_.scale, 1 / screen_.scale);
    // Hint, label and frame have translucent parts; outside the freshly restored area they would
    // blend over their own earlier drawing. Later ones lie on top, the magnifier last.
    p.setClipRegion(dirty);
    const Layout &l = shown_;
    if (l.highlight)
        paintFrame(p, *l.highlight);
    if (l.hint)
        paintHint(p, *l.hint, l.hintText);
    if (l.label)
        paintLabel(p, *l.label, l.labelText);
    if (l.magnifier)
        paintMagnifier(p, *l.magnifier);

    if (!painted_) {
        painted_ = true;
        // After this pass the backing store reaches the screen.
        QTimer::singleShot(0, this, [] {
            qCInfo(lcGrab, "overlay painted after %lld ms", toolClock().elapsed());
        });
    }
}

void Overlay::paintFrame(QPainter &p, const QRect &r) const
{
    // The frame lies outside the selection, which shows every one of its pixels; a dark
    // hairline around the accent line keeps it visible on light content.
    const int w = std::max(1, px(1));
    // Starts beyond the accent line: with w = 1 the accent takes the first pixel outside the
    // selection and the dark line the second.
    for (const QRect &band : outside(r.adjusted(-w, -w, w, w), 1))
        p.fillRect(band, QColor(0, 0, 0, 140));
    for (const QRect &band : outside(r, w))
        p.fillRect(band, kAccent);

    const int h = px(6);
    // QRect's right() and bottom() are the last pixels inside, hence the + 1 to centre each handle
    // on the outer edge.
    for (const QPoint &corner :
         {r.topLeft(), QPoint(r.right() + 1, r.top()), QPoint(r.left(), r.bottom() + 1),
          QPoint(r.right() + 1, r.bottom() + 1)}) {
        const QRect handle(corner - QPoint(h / 2, h / 2), QSize(h, h));
        p.fillRect(handle.adjusted(-1, -1, 1, 1), Qt::white);
        p.fillRect(handle, kAccent);
    }
}

void Overlay::paintLabel(QPainter &p, const QRect &r, const QString &text) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kPill);
    p.drawRoundedRect(QRectF(r), px(4), px(4));
    p.setFont(labelFont_);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void Overlay::paintHint(QPainter &p, const QRect &r, const QString &text) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(255, 255, 255, 40));
    p.setBrush(kPill);
    // The half pixel inset puts the one-pixel outline on pixel centres, so it stays sharp; a
    // radius of half the height rounds the ends fully.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), r.height() / 2.0, r.height() / 2.0);
    p.setFont(hintFont_);
    p.setPen(QColor(235, 235, 240));
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

int Overlay::magnifierWidth() const
{
    // As wide as its line at the widest, five-digit coordinates and a colour, so that no
    // character of it is cut off.
    const QFontMetrics fm(infoFont_);
    const int line = fm.horizontalAdvance(QStringLiteral("00000, 00000  #DDDDDD")) + px(12);
    return std::max(kCells * px(kCellSize), line) + 2;
}

void Overlay::paintMagnifier(QPainter &p, const QRect &box) const
{
    const SelectionView &v = selection_->view();
    // The box comes from shown_ but the pointer from the live view, which may have lost it since
    // the last refresh().
    if (!v.pointer)
        return;
    // The whole desktop, not picture_, so that near a screen's edge the neighbouring screen's
    // pixels are magnified too.
    const QImage &desktop = selection_->snapshot().desktop;
    const int cell = px(kCellSize);
    const QRect zoom(box.topLeft() + QPoint((box.width() - kCells * cell) / 2, 1),
                     QSize(kCells * cell, kCells * cell));
    const QRect source(*v.pointer - QPoint(kCells / 2, kCells / 2), QSize(kCells, kCells));

    p.fillRect(box, Qt::black);
    const QRect visible = source.intersected(desktop.rect());
    if (!visible.isEmpty()) {
        // At the desktop's edge the missing cells stay black and the rest keeps its place: with
        // the pointer at x = 3 the source starts at -5, so the picture begins 5 cells in.
        const QPoint offset = (visible.topLeft() - source.topLeft()) * cell;
        p.drawImage(QRect(zoom.topLeft() + offset, visible.size() * cell), desktop, visible);
    }

    const QColor grid(128, 128, 128, 70);
    for (int i = 1; i < kCells; ++i) {
        p.fillRect(QRect(zoom.left() + i * cell, zoom.top(), 1, zoom.height()), grid);
        p.fillRect(QRect(zoom.left(), zoom.top() + i * cell, zoom.width(), 1), grid);
    }
    // The division comes first, giving the left edge of the middle cell: 8 * 8 = 64 at scale 1,
    // not half of 136.
    const int mid = kCells / 2 * cell;
    const QColor cross(56, 152, 255, 70);
    p.fillRect(QRect(zoom.left(), zoom.top() + mid, zoom.width(), cell), cross);
    p.fillRect(QRect(zoom.left() + mid, zoom.top(), cell, zoom.height()), cross);
    const QRect centre(zoom.left() + mid, zoom.top() + mid, cell, cell);
    for (const QRect &band : outside(centre, 1))
        p.fillRect(band, Qt::white);
    for (const QRect &band : outside(centre.adjusted(-1, -1, 1, 1), 1))
        p.fillRect(band, Qt::black);

    const QRect info(box.left() + 1, zoom.bottom() + 1, box.width() - 2,
                     box.bottom() - zoom.bottom());
    p.fillRect(info, kPill);
    QString text = QStringLiteral("%1, %2").arg(v.pointer->x()).arg(v.pointer->y());
    if (desktop.rect().contains(*v.pointer))
        text +=
            QStringLiteral("  ") + QColor(desktop.pixel(*v.pointer)).name(QColor::HexRgb).toUpper();
    p.setFont(infoFont_);
    p.setPen(Qt::white);
    p.drawText(info, Qt::AlignCenter, text);
    // Covers the outermost pixels of the box itself, so it stays within the damage reckoned for
    // the box. It comes last because the info strip reaches the bottom row.
    for (const QRect &band : outside(box.adjusted(1, 1, -1, -1), 1))
        p.fillRect(band, QColor(255, 255, 255, 200));
}

void Overlay::exposeEvent(QExposeEvent *event)
{
    // At the first expose the X server shows the dimmed frozen screen itself, while this
    // window's first paint still makes its buffer.
    const Snapshot &snapshot = selection_->snapshot();
    if (!firstExposed_ && isExposed()) {
        firstExposed_ = true;
        qCDebug(lcGrab, "overlay exposed");
        // Optional, and called once at most. It gets the same alpha as paintPicture() uses, so the
        // first real paint causes no jump in brightness.
        if (snapshot.showDimmedOn)
            snapshot.showDimmedOn(quint32(winId()),
                                  screen_.rect.intersected(snapshot.desktop.rect()), kDim.alpha());
    }
    QRasterWindow::exposeEvent(event);
    // Reported at each expose event while the window is visible, not just the first.
    if (isExposed())
        selection_->overlayExposed(this);
}

void Overlay::mousePressEvent(QMouseEvent *event)
{
    // The handlers only pass input on; none calls refresh() here.
    selection_->pressed(event->button(), pixelAt(event->position()), screen_.scale);
}

void Overlay::mouseMoveEvent(QMouseEvent *event)
{
    selection_->moved(pixelAt(event->position()));
}

void Overlay::mouseReleaseEvent(QMouseEvent *event)
{
    selection_->released(event->button(), pixelAt(event->position()));
}

void Overlay::keyPressEvent(QKeyEvent *event)
{
    selection_->keyPressed(event->key());
}

} // namespace grab
