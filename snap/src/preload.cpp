// SPDX-License-Identifier: GPL-3.0-or-later
#include "preload.h"

#include "snap/snaps.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <vector>

namespace {

struct Read
{
    PictureFile file;
    LoadedPicture picture;
};

struct Preload
{
    QString path;
    QFuture<Read> reading;
    bool taken = false; // its bytes went to a snap, which decodes them next
};

// Touched on the main thread only, where snaps are made.
std::vector<Preload> preloads;

// Each decode spreads its bands over the global pool: the files wait their turn in a pool of
// their own, whose threads can then block on those bands.
QThreadPool *preloadPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool(qApp);
        p->setMaxThreadCount(std::max(2, QThread::idealThreadCount() / 2));
        return p;
    }();
    return pool;
}

} // namespace

void preloadPictures(const QStringList &paths)
{
    preloads.clear();
    for (const QString &path : paths)
        preloads.push_back({path, QtConcurrent::run(preloadPool(), [path] {
                                Read read{readPictureFile(path), {}};
                                // The snap judges the header itself and decodes nothing more.
                                if (read.file.error == PictureFile::Error::None &&
                                    headerAccepted(read.file.bytes))
                                    read.picture = loadPicture(read.file.bytes);
                                return read;
                            })});
}

PictureFile readSnapPicture(const QString &path)
{
    for (auto it = preloads.begin(); it != preloads.end(); ++it) {
        if (it->taken || it->path != path)
            continue;
        const PictureFile file = it->reading.result().file;
        if (file.error != PictureFile::Error::None || it->reading.result().picture.image.isNull())
            preloads.erase(it); // decoded by the snap, if at all
        else
            it->taken = true;
        return file;
    }
    return readPictureFile(path);
}

QFuture<LoadedPicture> decodeSnapPicture(const QByteArray &bytes)
{
    for (auto it = preloads.begin(); it != preloads.end(); ++it) {
        if (!it->taken || it->reading.result().file.bytes.constData() != bytes.constData())
            continue;
        const LoadedPicture picture = it->reading.result().picture;
        preloads.erase(it);
        return QtFuture::makeReadyFuture(picture);
    }
    return QtConcurrent::run([bytes] { return loadPicture(bytes); });
}
