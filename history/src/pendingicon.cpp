#include "pendingicon.h"

#include "keptpicture.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QtConcurrent>

PendingIcon::PendingIcon(QAction *item, const QByteArray &encoded, QSize size, QThreadPool *pool)
    : QObject(item), item_(item), wanted_(std::make_shared<std::atomic<bool>>(true))
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, &PendingIcon::finish);
    watcher_.setFuture(QtConcurrent::run(pool, [encoded, size, wanted = wanted_] {
        return wanted->load() ? decodePicture(encoded, size) : QImage();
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
    if (done_)
        return;
    done_ = true;
    watcher_.waitForFinished();
    const QImage picture = watcher_.result();
    if (!picture.isNull())
        item_->setIcon(QIcon(QPixmap::fromImage(picture)));
    deleteLater();
}
