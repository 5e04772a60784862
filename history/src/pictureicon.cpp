// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureicon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

class PictureIconEngine : public QIconEngine
{
public:
    PictureIconEngine(QImage picture, QSize logical)
        : picture_(std::move(picture)), logical_(logical)
    {}

    // Menus ask with a square, so a 160x90 picture asked for 160x160 answers 160x90.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return fitted(size); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {logical_}; }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        QRect target(QPoint(0, 0), fitted(rect.size()));
        target.moveCenter(rect.center());
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, picture_);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Without a scale, one logical pixel counts as one device pixel.
        return scaledPixmap(size, mode, state, 1);
    }

    // `size` is in device pixels.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        if (size.isEmpty())
            return QPixmap();
        QPixmap canvas(size);
        canvas.fill(Qt::transparent);
        // Fitting is done in logical pixels, then scaled back up. For a 160x90 logical size, a
        // request of 320x320 at scale 2 gives a room of 160x160, a fit of 160x90 and a target of
        // 320x180, centred with 70 transparent rows above and below.
        const QSize device = (QSizeF(fitted((QSizeF(size) / scale).toSize())) * scale).toSize();
        QRect target(QPoint(0, 0), device);
        target.moveCenter(canvas.rect().center());
        QPainter painter(&canvas);
        // At exactly the picture's own size its pixels are copied one to one, with no smoothing to
        // blur them.
        if (device != picture_.size())
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, picture_);
        return canvas;
    }

    QIconEngine *clone() const override { return new PictureIconEngine(picture_, logical_); }
    QString key() const override { return QStringLiteral("floatcap-picture"); }

private:
    // The logical size, shrunk with its aspect into `room` when it does not fit.
    QSize fitted(QSize room) const
    {
        if (logical_.width() <= room.width() && logical_.height() <= room.height())
            return logical_;
        // A very flat picture could round down to nothing: 1000x2 scaled into 100x100 is 100x0,
        // which expandedTo makes 100x1.
        return logical_.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    }

    QImage picture_;
    QSize logical_;
};

} // namespace

QIcon pictureIcon(const QImage &picture, QSize logical)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new PictureIconEngine(picture, logical));
}

qreal sharpestScreenRatio()
{
    // Starting at 1 keeps the result at 1 or more, even with no screens.
    qreal ratio = 1;
    for (const QScreen *screen : QGuiApplication::screens())
        ratio = std::max(ratio, screen->devicePixelRatio());
    return ratio;
}
