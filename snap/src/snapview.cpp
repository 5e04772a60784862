// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/snapview.h"

#include "log.h"
#include "snap/hoverbutton.h"
#include "snap/snapgeometry.h"
#include "snap/snapopacity.h"

#include <platform/geometry.h>
#include <platform/swayipc.h>
#include <platform/windowstate.h>
#include <settings/settings.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

constexpr double hover_alpha_rate = 0.9;
constexpr double press_alpha_rate = 0.4;

} // namespace

SnapView::SnapView(QWidget *window) : QWidget(window), window_(window)
{
    // The overlay is laid out for a 14-point face, points being the desktop's units.
    messageFont_ = QGuiApplication::font();
    messageFont_.setBold(true);
    messageFont_.setPixelSize(14);
    chosen_ = snapopacity::fromTransValue(Settings::intValue(Settings::Key::TransValue));
    timer_.setInterval(MessageClock::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &SnapView::messageCallBack);
    moveWatch_.setInterval(50);
    connect(&moveWatch_, &QTimer::timeout, this, [this] {
        if (!windowstate::primaryButtonHeld())
            released();
    });
    // Before the close button, whose placing places the handle too.
    setDragHandle();
    setCloseButton();
}

void SnapView::setCloseButton()
{
    closeButton_ = new HoverButton(this);
    closeButton_->resize(int(snapgeometry::kCloseButtonSize), int(snapgeometry::kCloseButtonSize));
    connect(closeButton_, &QAbstractButton::clicked, this, &SnapView::clickCloseButton);
    closeButton_->setNormalImageName(QStringLiteral("Close"));
    closeButton_->setHoverImageName(QStringLiteral("CloseRollover2"));
    closeButton_->setAlternateImageName(QStringLiteral("ClosePressed"));
    setCloseButtonPos(QPointF(0, 0));
    closeButton_->hide();
}

void SnapView::setDragHandle()
{
    dragHandle_ = new HoverButton(this);
    dragHandle_->resize(int(snapgeometry::kCloseButtonSize), int(snapgeometry::kCloseButtonSize));
    dragHandle_->setNormalImageName(QStringLiteral("Drag"));
    dragHandle_->setHoverImageName(QStringLiteral("DragRollover"));
    dragHandle_->setAlternateImageName(QStringLiteral("DragPressed"));
    dragHandle_->setToolTip(tr("Drag the picture into another program"));
    dragHandle_->hide();
}

QWidget *SnapView::dragHandle() const
{
    return dragHandle_;
}

void SnapView::setCloseButtonPos(QPointF position)
{
    closeButtonPos_ = position;
    placeCloseButton();
}

void SnapView::placeCloseButton()
{
    // The button's lower-left corner counts from the view's bottom, so it keeps its
    // distance from the bottom edge whenever the view's height changes.
    const QPointF bottomLeft = geometry::viewPointToQt(closeButtonPos_, height());
    closeButton_->move(int(bottomLeft.x()), int(bottomLeft.y() - snapgeometry::kCloseButtonSize));
    // The drag handle mirrors it at the right.
    dragHandle_->move(width() - closeButton_->x() - dragHandle_->width(), closeButton_->y());
}

bool SnapView::showsDragHandle() const
{
    // Where the two would meet, the close button alone shows: Ctrl+drag still drags out.
    return dragHandle_->x() >= closeButton_->geometry().right() + 1 + closeButton_->x();
}

void SnapView::clickCloseButton()
{
    window_->close();
}

QSizeF SnapView::backgroundSize() const
{
    const QFontMetricsF metrics(messageFont_);
    return snapgeometry::messageBackground(
               QSizeF(metrics.horizontalAdvance(message_), metrics.height()))
        .size();
}

void SnapView::showMessage(const QString &text)
{
    qCDebug(lcSnap).noquote() << QStringLiteral("message '%1'").arg(text);
    setMessage(text);
    apply(clock_.show(timer_.isActive()));
}

void SnapView::hideMessage()
{
    message_.clear();
    clock_.hide();
    timer_.stop();
}

void SnapView::messageCallBack()
{
    apply(clock_.tick());
}

void SnapView::apply(const MessageClock::Effects &effects)
{
    if (effects.stopTimer)
        timer_.stop();
    if (effects.startTimer)
        timer_.start();
    if (effects.redraw)
        repaint();
    if (effects.displayValid)
        displayValid();
}

void SnapView::displayValid()
{
    repaint();
    // The soft shadow is painted by the window around the picture: rebuilding it is a
    // repaint of the window.
    window_->repaint();
}

void SnapView::setIsShadow(bool shadow)
{
    Q_EMIT shadowAsked(shadow);
}

void SnapView::setOpaq(double value)
{
    chosen_ = value;
    applyOpacity();
}

void SnapView::pointerChanged(snapopacity::Pointer event)
{
    if (event == pointer_)
        return;
    pointer_ = event;
    applyOpacity();
}

void SnapView::applyOpacity()
{
    // The window alone is translucent: what the user sees is the chosen opacity times the
    // pointer's feedback, never that twice over.
    Q_EMIT windowOpacityAsked(
        snapopacity::viewOpacity(pointer_, chosen_, hover_alpha_rate, press_alpha_rate));
}

void SnapView::setClickThrough(bool on)
{
    clickThrough_ = on;
    update();
}

void SnapView::setPictureRect(const QRectF &rect)
{
    pictureRect_ = rect;
    update();
}

QRectF SnapView::pictureRect() const
{
    return pictureRect_.isNull() ? QRectF(rect()) : pictureRect_;
}

void SnapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!contentImage_.isNull()) {
        const QRectF target = pictureRect();
        const qreal ratio = contentImage_.devicePixelRatio();
        const QSizeF natural = QSizeF(contentImage_.size()) / ratio;
        if (natural == target.size()) {
            // At its own size each of its pixels goes on one of the screen's, placed in the
            // screen's pixels so that no rounding of points resamples it.
            painter.save();
            painter.scale(1 / ratio, 1 / ratio);
            const QPointF at(std::round(target.x() * ratio), std::round(target.y() * ratio));
            painter.drawImage(QRectF(at, QSizeF(contentImage_.size())), contentImage_,
                              QRectF(contentImage_.rect()));
            painter.restore();
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, contentImage_);
        }
    }
    if (clickThrough_)
        paintClickThroughMark(painter);
    if (!painted_) {
        // For timing the way from a capture to the snap on screen.
        painted_ = true;
        qCDebug(lcSnap) << "snap painted";
    }
    if (!clock_.overlayDrawn())
        return;
    const QFontMetricsF metrics(messageFont_);
    const QSizeF textSize(metrics.horizontalAdvance(message_), metrics.height());
    // A snap larger than its screen keeps the message where it shows on the screen.
    painter.translate(messageShift());
    const QRectF background =
        geometry::viewRectToQt(snapgeometry::messageBackground(textSize), height());
    QPainterPath path;
    path.addRoundedRect(background, snapgeometry::kMessageCornerRadius,
                        snapgeometry::kMessageCornerRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, QColor::fromRgbF(0, 0, 0, 0.7f));
    // The text's lower-left corner is given; Qt draws from the baseline above it.
    const QPointF corner = geometry::viewPointToQt(snapgeometry::kMessageTextOrigin, height());
    painter.setFont(messageFont_);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(corner.x(), corner.y() - metrics.descent()), message_);
}

void SnapView::paintClickThroughMark(QPainter &painter) const
{
    // A ring crossed out, dark under light so that it shows on any picture.
    constexpr qreal kSide = 14, kInset = 5;
    const QRectF ring(width() - kInset - kSide, kInset, kSide, kSide);
    if (ring.left() < 0 || ring.bottom() > height())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.6f));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(ring);
    painter.drawLine(ring.topRight() + QPointF(-3, 3), ring.bottomLeft() + QPointF(3, -3));
    painter.restore();
}

QRectF SnapView::messageRect() const
{
    if (!clock_.overlayDrawn())
        return {};
    const QFontMetricsF metrics(messageFont_);
    const QSizeF textSize(metrics.horizontalAdvance(message_), metrics.height());
    return geometry::viewRectToQt(snapgeometry::messageBackground(textSize), height())
        .translated(messageShift());
}

QPointF SnapView::messageShift() const
{
    // Only a snap shown on a screen moves its message; one drawn elsewhere keeps its corner.
    const QWidget *top = window();
    const QScreen *screen = top && top->isVisible() ? top->screen() : nullptr;
    if (!screen)
        return {};
    const QRect onScreen(mapFromGlobal(screen->geometry().topLeft()), screen->geometry().size());
    const QRect shown = rect().intersected(onScreen);
    if (shown.isEmpty())
        return {};
    // The message sits at the lower left: it moves right and up into what is shown.
    return QPointF(shown.left(), shown.bottom() - rect().bottom());
}

void SnapView::resizeEvent(QResizeEvent *)
{
    placeCloseButton();
}

void SnapView::enterEvent(QEnterEvent *)
{
    setHovered(true);
}

void SnapView::leaveEvent(QEvent *)
{
    setHovered(false);
}

void SnapView::setHovered(bool hovered)
{
    closeButton_->setVisible(hovered);
    dragHandle_->setVisible(hovered && showsDragHandle());
    pointerChanged(hovered ? snapopacity::Pointer::Entered : snapopacity::Pointer::Exited);
    if (!hovered)
        displayValid();
}

void SnapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
    moveHandedOver_ = false;
    // Where the window was taken, read from the press itself: the window's own idea of its
    // place can lag behind a move not yet confirmed.
    pressOffset_ = mapTo(window_, event->position().toPoint());
    pressGlobal_ = event->globalPosition().toPoint();
    pointerChanged(snapopacity::Pointer::Pressed);
}

void SnapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed_ || !(event->buttons() & Qt::LeftButton))
        return;
    pointerChanged(snapopacity::Pointer::Dragged);
    if (movesWindow_)
        followPointer(event->globalPosition().toPoint());
}

void SnapView::followPointer(QPoint global)
{
    // sway answers a window's own move by centring it, so there the whole drag is sway's.
    // Elsewhere the snap moves itself to where the pointer took it: a move handed to the
    // window manager starts from wherever the window is when the message arrives, which a
    // quick flick has already left.
    if (!swayipc::onXWaylandUnderSway()) {
        window_->move(global - pressOffset_);
        return;
    }
    if (!moveHandedOver_ && window_->windowHandle()) {
        moveHandedOver_ = window_->windowHandle()->startSystemMove();
        if (moveHandedOver_)
            moveWatch_.start();
    }
}

void SnapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Motion can be merged away; the release says where the pointer ended.
    if (pressed_ && !moveHandedOver_ && movesWindow_ && !swayipc::onXWaylandUnderSway())
        window_->move(event->globalPosition().toPoint() - pressOffset_);
    const bool click = pressed_ && !moveHandedOver_ &&
                       (event->globalPosition().toPoint() - pressGlobal_).manhattanLength() <
                           QApplication::startDragDistance();
    const bool onMessage = click && messageRect().contains(event->position());
    released();
    if (click)
        Q_EMIT clicked();
    if (onMessage)
        Q_EMIT messageClicked();
}

void SnapView::released()
{
    moveWatch_.stop();
    pressed_ = false;
    pointerChanged(snapopacity::Pointer::Released);
}

void SnapView::setMenu(QMenu *menu)
{
    if (menu_)
        disconnect(menu_, nullptr, this, nullptr);
    menu_ = menu;
    // The open menu has the pointer: the view hears of no leave or enter meanwhile, so it
    // looks where the pointer is once the menu has gone.
    if (menu_)
        connect(
            menu_, &QMenu::aboutToHide, this,
            [this] {
                if (!pressed_)
                    followHover();
            },
            Qt::QueuedConnection);
}

void SnapView::followHover()
{
    setHovered(rect().contains(mapFromGlobal(QCursor::pos())));
}

void SnapView::contextMenuEvent(QContextMenuEvent *event)
{
    if (menu_)
        menu_->popup(event->globalPos());
}
