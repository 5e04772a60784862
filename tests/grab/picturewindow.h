// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A top-level window of the test that shows a known picture, and where the window
// manager put its frame.

#include <testsupport/desktop.h>

#include <QPainter>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QTest>

class PictureWindow : public QRasterWindow
{
public:
    explicit PictureWindow(QImage picture) : picture_(std::move(picture)) {}

    void showAt(QPoint position)
    {
        setTitle(QStringLiteral("picture"));
        setGeometry(QRect(position, picture_.size()));
        show();
    }
    void setPicture(QImage picture)
    {
        picture_ = std::move(picture);
        update();
    }

    // The client area grown by _NET_FRAME_EXTENTS, in root coordinates.
    QRect frame() const
    {
        const QRect client = testsupport::windowGeometry(winId());
        const QRegularExpression re(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
        const auto m = re.match(testsupport::xprop(winId(), QStringLiteral("_NET_FRAME_EXTENTS")));
        if (!m.hasMatch())
            return client;
        return client.adjusted(-m.captured(1).toInt(), -m.captured(3).toInt(),
                               m.captured(2).toInt(), m.captured(4).toInt());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(QRect(QPoint(0, 0), size()), picture_);
    }

private:
    QImage picture_;
};

inline QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Waits until the window manager has framed the window and the screen shows it.
inline bool waitUntilShown(PictureWindow &window, QRgb centre)
{
    if (!QTest::qWaitForWindowExposed(&window, testsupport::kPatience))
        return false;
    return testsupport::waitUntil([&] {
        const QRect f = window.frame();
        const QImage root = testsupport::grabRoot();
        return f.width() > window.width() && !root.isNull() &&
               root.pixel(window.geometry().center()) == centre;
    });
}
