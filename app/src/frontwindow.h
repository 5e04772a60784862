// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Floatcap's own windows (the main window, Preferences, About, the Open dialog) come up over
// its snaps, which float "above": each takes the same state while it is active and gives it
// up once another window is, so that another program's window activated later comes over it
// as usual.
class AboveWhileActive : public QObject
{
    Q_OBJECT
public:
    // The one of `window`, made at the first call; the window owns it.
    static AboveWhileActive *of(QWidget *window);

    // Above from now until the window is no longer active.
    void raise();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AboveWhileActive(QWidget *window);
    void setAbove(bool above);

    QWidget *window_;
};

// The window above while active, and shown: an iconic one restored, raised and focused.
void bringToFront(QWidget *window);
