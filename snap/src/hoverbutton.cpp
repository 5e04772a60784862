// SPDX-License-Identifier: GPL-3.0-or-later
#include "snap/hoverbutton.h"

#include <resources/namedimage.h>

#include <QPainter>

HoverButton::HoverButton(QWidget *parent) : QAbstractButton(parent)
{
    // Neither a click nor the Tab key takes the keyboard focus away from the snap.
    setFocusPolicy(Qt::NoFocus);
}

void HoverButton::setNormalImageName(const QString &name)
{
    normalImageName_ = name;
    update();
}

void HoverButton::setHoverImageName(const QString &name)
{
    hoverImageName_ = name;
}

void HoverButton::setAlternateImageName(const QString &name)
{
    alternateImageName_ = name;
}

QString HoverButton::currentImageName() const
{
    if (isDown() && !alternateImageName_.isEmpty())
        return alternateImageName_;
    // Also reached while the button is down without an alternate image, so a press then keeps the
    // hover image.
    return hovered_ ? hoverImageName_ : normalImageName_;
}

void HoverButton::paintEvent(QPaintEvent *)
{
    // Asked for at the button's size and the screen's pixel ratio; with a null pixmap the button
    // draws nothing.
    const QPixmap pixmap = namedPixmap(currentImageName(), size(), devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap);
}

void HoverButton::enterEvent(QEnterEvent *)
{
    hovered_ = true;
    // Paints at once, where update() would wait for the event loop.
    repaint();
}

void HoverButton::leaveEvent(QEvent *)
{
    hovered_ = false;
    repaint();
}
