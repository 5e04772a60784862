// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWindow;

namespace grab {

// Takes the keyboard for a window, retrying while another client holds it: the hot key
// that started the tool may still be down, and its owner's grab lasts until release.
// QWindow::setKeyboardGrabEnabled() does not say whether the grab took, so the answer
// is read from the server.
class KeyboardGrab : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardGrab(QWindow *window, int patienceMs = 5000);
    ~KeyboardGrab() override;
    void start();

Q_SIGNALS:
    void grabbed();
    void refused(const QString &reason);

private:
    void attempt();

    QWindow *window_;
    int patienceMs_;
    QTimer retry_;
    QElapsedTimer waited_;
    bool held_ = false;
};

} // namespace grab
