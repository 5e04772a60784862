// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <platform/picturefile.h>

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>

#include <atomic>
#include <memory>

class QAction;
class QThreadPool;

// A menu item's picture, decoded off the main thread: entering a 4K capture costs the capture
// nothing, and an entry's large picture is ready by the time its submenu opens. Lives as a
// child of its item; once it is gone a decode that has not started yet is skipped.
class PendingIcon : public QObject
{
    Q_OBJECT
public:
    // The picture at `logical` size in the menu, decoded at `pixels`.
    PendingIcon(QAction *item, const HeldFile &file, QSize logical, QSize pixels,
                QThreadPool *pool);
    ~PendingIcon() override;

    static PendingIcon *of(const QAction *item);
    // Waits for the decode if it is still running and gives the item its icon now.
    void finish();

private:
    QAction *item_;
    std::shared_ptr<std::atomic<bool>> wanted_;
    QFutureWatcher<QImage> watcher_;
    QSize logical_;
    bool done_ = false;
};
