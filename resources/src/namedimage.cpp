// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/namedimage.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {
QString resourcePath(const QString &name)
{
    return QStringLiteral(":/images/") + name + QStringLiteral(".svg");
}
} // namespace

QIcon namedImage(const QString &name)
{
    const QString path = resourcePath(name);
    // QIcon reads its file lazily, so existence is tested first to give an unknown name a null
    // icon.
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

QPixmap namedPixmap(const QString &name, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid())
        return {};
    // Sized in device pixels: 16x16 at ratio 1.5 makes a 24x24 pixmap, which the SVG fills without
    // scaling.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
