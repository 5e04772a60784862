// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendingicon.h"

#include "keptpicture.h"
#include "pictureicon.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QtConcurrent>

PendingIcon::PendingIcon(QAction *item, const HeldFile &file, QSize logical, QSize pixels,
                         QThreadPool *pool)
    : QObject(item), item_(item), wanted_(std::make_shared<std::atomic<bool>>(true)),
      logical_(logical)
{
    // Connected before setFuture, so that a decode that finishes at once is still noticed.
    connect(&watcher_, &QFutureWatcherBase::finished, this, &PendingIcon::finish);
    // The task holds its own copies of the file and the shared flag and never touches this object,
    // which may be gone when it runs.
    watcher_.setFuture(QtConcurrent::run(pool, [file, pixels, wanted = wanted_] {
        return wanted->load() ? readPicture(file.bytes(), kKeptOrientation, pixels) : QImage();
    }));
}

PendingIcon::~PendingIcon()
{
    wanted_->store(false);
}

PendingIcon *PendingIcon::of(const QAction *item)
{
    const auto pending = item->findChildren<PendingIcon *>(QString(), Qt::FindDirectChildrenOnly);
    for (PendingIcon *icon : pending)
        if (!icon->done_)
            return icon;
    return nullptr;
}

void PendingIcon::finish()
{
    // A direct call can come before the watcher's signal; the second call must do nothing, as
    // deleteLater only deletes once control is back in the event loop.
    if (done_)
        return;
    done_ = true;
    watcher_.waitForFinished();
    const QImage picture = watcher_.result();
    if (!picture.isNull())
        item_->setIcon(pictureIcon(picture, logical_));
    deleteLater();
}
