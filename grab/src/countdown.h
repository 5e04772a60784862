// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QRasterWindow>
#include <QTimer>

namespace grab {

// The visible wait of -T: a small badge counting down the seconds at the top of the
// screen under the pointer. It leaves the screen shortly before the end, so that the
// windows under it have repainted when the picture is taken.
class Countdown : public QRasterWindow
{
    Q_OBJECT
public:
    explicit Countdown(int seconds);
    void start();

Q_SIGNALS:
    void elapsed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();
    int secondsLeft() const;

    int totalMs_;
    QElapsedTimer clock_;
    QTimer ticker_;
};

} // namespace grab
