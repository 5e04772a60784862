// SPDX-License-Identifier: GPL-3.0-or-later
#include "statewriter.h"

#include "keptpictures.h"
#include "log.h"

#include <imaging/imagecodec.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstring>

namespace statewriter {

namespace {

const QString kStateFile = QStringLiteral("state.jsonl");
const QString kPictures = QStringLiteral("pictures");

QString keepSnapPicture(const PrivateFolder &pictures, const StatePlan::Snap &snap, int *error)
{
    if (!snap.covered.isNull()) {
        // Never the file instead: it holds what the mosaic hides.
        const QByteArray png = encodeImage(snap.covered, ImageFormat::Png);
        if (png.isEmpty()) {
            qCWarning(lcKeep).noquote() << "cannot keep the covered picture of a snap";
            return {};
        }
        return keptpictures::keep(pictures, png, QStringLiteral("png"), error).value_or(QString());
    }
    QFile file(snap.file);
    if (file.open(QIODevice::ReadOnly))
        return keptpictures::keep(pictures, file.readAll(), QFileInfo(snap.file).suffix(), error)
            .value_or(QString());
    // The file went since the snap opened: its pixels are kept instead.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !snap.pixels.save(&buffer, "PNG")) {
        qCWarning(lcKeep).noquote()
            << "cannot keep the picture of a snap:" << snap.file << file.errorString();
        return {};
    }
    return keptpictures::keep(pictures, png, QStringLiteral("png"), error).value_or(QString());
}

bool present(const QString &folder)
{
    const QFileInfo info(QDir::cleanPath(folder));
    return info.exists() || info.isSymLink();
}

} // namespace

bool openFolders(const QString &folder, PrivateFolder *state, PrivateFolder *pictures,
                 StateWritten *refused)
{
    // Only the parent: the folder itself is made by PrivateFolder, private from the start.
    QDir().mkpath(QFileInfo(QDir::cleanPath(folder)).path());
    *state = PrivateFolder::open(folder);
    if (state->isOpen())
        *pictures = state->folder(kPictures);
    const PrivateFolder &failed = state->isOpen() ? *pictures : *state;
    if (failed.isOpen())
        return true;
    qCWarning(lcKeep).noquote() << "cannot keep the state:" << failed.error();
    refused->refusal = failed.refusal();
    refused->refusedPath = failed.path();
    return false;
}

StateWritten write(const QString &folder, const StatePlan &plan)
{
    StateWritten written;
    PrivateFolder state, pictures;
    // Forgetting makes no folder; keeping does.
    if (!plan.remember && !present(folder))
        return written;
    if (!openFolders(folder, &state, &pictures, &written))
        return written;
    if (!plan.remember) {
        state.remove(kStateFile);
        keptpictures::removeAllBut(pictures, {});
        return written;
    }

    int *firstError = &written.unkept;
    const auto errorSlot = [&]() { return written.unkept != 0 ? nullptr : firstError; };
    keep::State kept;
    for (const StatePlan::Snap &snap : plan.snaps) {
        QString picture = snap.picture;
        if (picture.isEmpty()) {
            picture = keepSnapPicture(pictures, snap, errorSlot());
            if (picture.isEmpty())
                continue;
            written.snapPictures.append({snap.id, picture});
        }
        kept.snaps.append({picture, snap.look, snap.name, snap.shapes});
    }
    kept.snaps.append(plan.dormant);
    for (const StatePlan::Entry &entry : plan.history) {
        const QString picture =
            !entry.picture.isEmpty()
                ? entry.picture
                : keptpictures::keep(pictures, entry.file.bytes(),
                                     QFileInfo(entry.captureName).suffix(), errorSlot())
                      .value_or(QString());
        if (picture.isEmpty())
            continue;
        kept.history.append({picture, entry.captureName});
        written.entryPictures.append({entry.file, picture});
    }

    if (const int error = state.write(kStateFile, keep::encode(kept)); error != 0) {
        qCWarning(lcKeep).noquote() << "cannot write" << state.path() + kStateFile
                                    << QString::fromLocal8Bit(strerror(error));
        written.unkept = error;
        return written;
    }
    QSet<QString> used;
    for (const keep::KeptSnap &snap : std::as_const(kept.snaps))
        used.insert(snap.picture);
    for (const keep::KeptEntry &entry : std::as_const(kept.history))
        used.insert(entry.picture);
    keptpictures::removeAllBut(pictures, used);
    return written;
}

} // namespace statewriter
