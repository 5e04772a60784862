// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

namespace grab {

// The visible wait of -T where no window of the tool's can show it (Wayland): a desktop
// notification, taken back shortly before the end so that it is not in the picture. A
// desktop without a notification server shows nothing; the wait is the same.
class NotifiedWait : public QObject
{
    Q_OBJECT
public:
    explicit NotifiedWait(QObject *parent = nullptr);
    ~NotifiedWait() override;
    void start(int seconds);

private:
    void close();
    void sendClose(uint id);

    uint id_ = 0;
    bool closed_ = false;
    QTimer closer_;
};

} // namespace grab
