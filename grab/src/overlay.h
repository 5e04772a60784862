// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grab/grabber.h"

#include <QFont>
#include <QRasterWindow>

#include <optional>

namespace grab {

class InteractiveSelection;

// The frozen picture of one screen, dimmed, with the selection, its size, a magnifier and
// a hint line. It paints in device pixels so that every line falls on a pixel at any scale.
class Overlay : public QRasterWindow
{
    Q_OBJECT
public:
    Overlay(InteractiveSelection *selection, const ScreenInfo &screen, QScreen *qscreen);

    // Repaints what changed since the last call.
    void refresh();
    const ScreenInfo &screenInfo() const { return screen_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void exposeEvent(QExposeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Decorations in this overlay's device pixels.
    struct Layout
    {
        std::optional<QRect> highlight;
        std::optional<QRect> label;
        std::optional<QRect> magnifier;
        std::optional<QRect> hint;
        QString labelText, hintText;
    };
    Layout layout() const;
    QRegion damage(const Layout &from, const Layout &to) const;
    QPoint pixelAt(QPointF local) const;
    void paintPicture(QPainter &p, const QRegion &dirty) const;
    void paintFrame(QPainter &p, const QRect &r) const;
    void paintLabel(QPainter &p, const QRect &r, const QString &text) const;
    int magnifierWidth() const;
    void paintMagnifier(QPainter &p, const QRect &r) const;
    void paintHint(QPainter &p, const QRect &r, const QString &text) const;
    int px(qreal logical) const;

    InteractiveSelection *selection_;
    bool firstExposed_ = false;
    ScreenInfo screen_;
    QImage picture_; // this screen's part of the frozen desktop, shared, not copied
    QFont labelFont_, hintFont_, infoFont_;
    Layout shown_;
    bool painted_ = false;
};

} // namespace grab
