// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

// A window closed and opened again comes back where it was: the window manager places a window
// anew each time it is mapped, unless the window asks for its place.
class KeptPlace : public QObject
{
    Q_OBJECT
public:
    // For `window`, which owns it.
    static void keep(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeptPlace(QWidget *window);

    QWidget *window_;
    std::optional<QPoint> place_;
    bool returning_ = false;
};
