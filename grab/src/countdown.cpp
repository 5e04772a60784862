// SPDX-License-Identifier: GPL-3.0-or-later
#include "countdown.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace grab {
namespace {

// Times a delay and shows it as a small badge. start() places the window and sets off a 50 ms
// ticker; each tick() reads the time left from clock_ instead of counting ticks, so late ticks add
// no error. It then repaints, hides the badge or, at the end, stops the ticker and emits
// elapsed().
constexpr int kHideBeforeEndMs = 200;
constexpr QSize kBadge(200, 96);

} // namespace

Countdown::Countdown(int seconds) : totalMs_(seconds * 1000)
{
    // The badge takes neither focus nor clicks, so the user can go on working under it.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
             Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
             Qt::WindowTransparentForInput);
    ticker_.setInterval(50);
    connect(&ticker_, &QTimer::timeout, this, &Countdown::tick);
}

void Countdown::start()
{
    clock_.start();
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With a delay too short or no screen there is no badge, but the ticker still runs and
    // elapsed() still comes.
    if (screen && totalMs_ > kHideBeforeEndMs) {
        const QRect area = screen->geometry();
        setScreen(screen);
        setGeometry(QRect(QPoint(area.center().x() - kBadge.width() / 2, area.top() + 48), kBadge));
        show();
    }
    ticker_.start();
    tick();
}

int Countdown::secondsLeft() const
{
    // Rounded up: 2001 ms left reads 3, 999 ms reads 1.
    return int(std::ceil((totalMs_ - clock_.elapsed()) / 1000.0));
}

void Countdown::tick()
{
    const qint64 left = totalMs_ - clock_.elapsed();
    if (left <= 0) {
        ticker_.stop();
        // The receiver may destroy this object, as CaptureSession does, so no member may be
        // touched after this.
        Q_EMIT elapsed();
        return;
    }
    if (left <= kHideBeforeEndMs && isVisible())
        hide();
    else if (isVisible())
        update();
}

void Countdown::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area(QPoint(0, 0), size());
    p.fillRect(area, QColor(24, 24, 28));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));

    QFont small;
    small.setPixelSize(13);
    p.setFont(small);
    p.setPen(QColor(220, 220, 225));
    p.drawText(QRect(0, 10, width(), 20), Qt::AlignCenter, tr("Capturing in"));

    QFont big;
    big.setPixelSize(44);
    big.setWeight(QFont::DemiBold);
    p.setFont(big);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 30, width(), height() - 34), Qt::AlignCenter,
               QString::number(std::max(secondsLeft(), 1)));
}

} // namespace grab
