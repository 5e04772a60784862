// SPDX-License-Identifier: GPL-3.0-or-later
#include "keep/keeper.h"

#include "keep/statefile.h"
#include "keptpictures.h"
#include "log.h"

#include <history/historymenu.h>
#include <platform/geometry.h>
#include <platform/privatefolder.h>
#include <settings/settings.h>
#include <snap/snaps.h>
#include <snap/snapwindow.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

namespace {

// At most this many writes a second, however fast the changes come.
constexpr int kWriteDelayMs = 250;
// A file full of broken lines says so in this many lines and a count.
constexpr int kMaxSkipLines = 20;

const QString kStateFile = QStringLiteral("state.jsonl");
const QString kPictures = QStringLiteral("pictures");

bool remembering()
{
    return Settings::intValue(Settings::Key::RestoreSnaps) != 0;
}

QList<QRectF> screenFrames()
{
    QList<QRectF> frames;
    const QRectF primary = geometry::primaryScreenGeometry();
    for (const QScreen *screen : QGuiApplication::screens())
        frames.append(geometry::rectFromQt(QRectF(screen->geometry()), primary));
    return frames;
}

void logSkipped(const QStringList &skipped)
{
    for (qsizetype i = 0; i < skipped.size() && i < kMaxSkipLines; ++i)
        qCWarning(lcKeep).noquote() << "state:" << skipped[i];
    if (skipped.size() > kMaxSkipLines)
        qCWarning(lcKeep).noquote()
            << QStringLiteral("state: %1 more lines skipped").arg(skipped.size() - kMaxSkipLines);
}

} // namespace

Keeper::Keeper(QString folder, QObject *parent)
    : QObject(parent), folder_(folder.isEmpty() ? defaultFolder() : std::move(folder))
{
    if (!folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
    pending_.setSingleShot(true);
    pending_.setInterval(kWriteDelayMs);
    connect(&pending_, &QTimer::timeout, this, &Keeper::write);
    // Quitting leaves the snaps as they are for the next start; the windows that close on the
    // way out are not closed by the user.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        flush();
        quitting_ = true;
    });
}

Keeper::~Keeper() = default;

QString Keeper::defaultFolder()
{
    // Qt has no name for XDG_STATE_HOME.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/floatcap/");
}

bool Keeper::folderPresent() const
{
    const QFileInfo folder(folder_.chopped(1));
    return folder.exists() || folder.isSymLink();
}

bool Keeper::openFolders(PrivateFolder *state, PrivateFolder *pictures)
{
    QDir().mkpath(QFileInfo(folder_ + QStringLiteral("..")).absoluteFilePath());
    *state = PrivateFolder::open(folder_);
    if (state->isOpen())
        *pictures = state->folder(kPictures);
    const PrivateFolder &refused = state->isOpen() ? *pictures : *state;
    if (refused.isOpen())
        return true;
    qCWarning(lcKeep).noquote() << "cannot keep the state:" << refused.error();
    const QString where = refused.path();
    switch (refused.refusal()) {
    case PrivateFolder::Refusal::Link:
        tell(tr("Snaps are not being kept for the next start: %1 is a link to another place, "
                "which Floatcap does not follow.")
                 .arg(where));
        break;
    case PrivateFolder::Refusal::NotFolder:
        tell(tr("Snaps are not being kept for the next start: %1 is not a folder.").arg(where));
        break;
    case PrivateFolder::Refusal::Foreign:
        tell(tr("Snaps are not being kept for the next start: the folder %1 belongs to another "
                "user.")
                 .arg(where));
        break;
    case PrivateFolder::Refusal::None:
    case PrivateFolder::Refusal::Unusable:
        tell(tr("Snaps are not being kept for the next start: the folder %1 cannot be used.")
                 .arg(where));
        break;
    }
    return false;
}

void Keeper::tell(const QString &sentence)
{
    if (std::exchange(told_, true))
        return;
    Q_EMIT notice(sentence);
}

void Keeper::tellUnkept(int error)
{
    const QString where = folder_ + kPictures + QLatin1Char('/');
    switch (error) {
    case ENOSPC:
        tell(tr("Snaps are not being kept for the next start: the disk of %1 is full.").arg(where));
        break;
    case EDQUOT:
        tell(tr("Snaps are not being kept for the next start: your disk quota for %1 is used up.")
                 .arg(where));
        break;
    case EROFS:
        tell(tr("Snaps are not being kept for the next start: %1 is on a read-only disk.")
                 .arg(where));
        break;
    default:
        tell(tr("Snaps are not being kept for the next start: their pictures cannot be written "
                "to %1.")
                 .arg(where));
        break;
    }
}

void Keeper::restore(HistoryMenu *history)
{
    history_ = history;
    if (history_)
        connect(history_, &HistoryMenu::entriesChanged, this, &Keeper::changed);
    if (!remembering()) {
        forgetAll();
        return;
    }
    // Only a folder of the user's own, not a link to somewhere else, is read.
    PrivateFolder folder, pictures;
    if (!folderPresent() || !openFolders(&folder, &pictures))
        return;
    const std::optional<QByteArray> bytes = folder.read(kStateFile, keep::kMaxFileBytes);
    if (!bytes) {
        const int error = errno;
        if (error == EFBIG)
            qCWarning(lcKeep).noquote()
                << "state:" << folder.path() + kStateFile << "is too large to be read";
        else if (error != ENOENT)
            qCWarning(lcKeep).noquote() << "state: cannot read" << folder.path() + kStateFile
                                        << QString::fromLocal8Bit(strerror(error));
        return;
    }
    // What a write cut short by a crash left.
    static const QRegularExpression unfinished(
        QStringLiteral("^\\.state\\.jsonl\\.part-[A-Za-z0-9]{6}$"));
    for (const QString &name : folder.names())
        if (unfinished.match(name).hasMatch())
            folder.remove(name);
    QStringList skipped;
    const keep::State state = keep::decode(*bytes, &skipped);
    logSkipped(skipped);

    QList<keep::KeptSnap> present;
    QStringList paths;
    dormant_.clear();
    for (const keep::KeptSnap &kept : state.snaps) {
        const QString path = pictures.path() + kept.picture;
        if (!pictures.fileSize(kept.picture)) {
            qCWarning(lcKeep).noquote() << "state: the picture of a snap is gone:" << kept.picture;
            continue;
        }
        if (present.size() >= keep::kMaxSnaps) {
            dormant_.append(kept);
            continue;
        }
        present.append(kept);
        paths.append(path);
    }
    if (!dormant_.isEmpty()) {
        qCWarning(lcKeep).noquote()
            << QStringLiteral("%1 remembered snaps beyond the first %2 stay remembered for a "
                              "later start")
                   .arg(dormant_.size())
                   .arg(keep::kMaxSnaps);
        Q_EMIT notice(tr("Only %1 of the %2 remembered snaps were reopened, to spare memory; the "
                         "rest stay remembered for a later start.")
                          .arg(keep::kMaxSnaps)
                          .arg(keep::kMaxSnaps + dormant_.size()));
    }
    // All decode at once, each snap opening as soon as its own picture is in.
    preloadPictures(paths);
    const QList<QRectF> screens = screenFrames();
    for (const keep::KeptSnap &kept : std::as_const(present)) {
        const QString path = pictures.path() + kept.picture;
        SnapLook look = kept.look;
        look.frame = keep::fittedFrame(look.frame, screens);
        // A picture that does not decode makes no snap; the snap says why.
        if (SnapWindow *window = reopenSnap(path, look).window) {
            if (!kept.name.isEmpty())
                window->setSaveName(kept.name);
            watch(window, kept.name);
        }
    }
    if (history_) {
        // Oldest first, so the newest ends on top; no more than the menu keeps.
        const qsizetype count = std::min<qsizetype>(state.history.size(), history_->historyMax());
        for (qsizetype i = count - 1; i >= 0; --i) {
            const keep::KeptEntry &entry = state.history[i];
            const HeldFile file = pictures.fileSize(entry.picture)
                                      ? HeldFile::open(pictures.path() + entry.picture)
                                      : HeldFile();
            if (file.isNull()) {
                qCWarning(lcKeep).noquote()
                    << "state: the picture of a history entry is gone:" << entry.picture;
                continue;
            }
            if (!history_->addHistory(file, entry.captureName)) {
                qCWarning(lcKeep).noquote()
                    << "state: the picture of a history entry is no picture:" << entry.picture;
                continue;
            }
            entryPictures_.append({file, entry.picture});
        }
    }
    // What was skipped is forgotten now, and its pictures with it.
    write();
    qCInfo(lcKeep).noquote() << QStringLiteral("restored %1 snaps and %2 history entries")
                                    .arg(snaps_.size())
                                    .arg(history_ ? history_->entries().size() : 0);
}

void Keeper::watch(SnapWindow *snap)
{
    if (snap)
        watch(snap, QFileInfo(snap->picturePath()).fileName());
}

void Keeper::watch(SnapWindow *snap, const QString &name)
{
    Watched watched{snap, {}, name};
    const QFileInfo path(snap->picturePath());
    if (path.absolutePath() == QFileInfo(folder_ + kPictures + QLatin1Char('/')).absolutePath())
        watched.picture = path.fileName();
    snaps_.append(watched);
    snap->installEventFilter(this);
    connect(snap, &SnapWindow::lookChanged, this, &Keeper::changed);
    connect(snap, &QObject::destroyed, this, &Keeper::changed);
    changed();
}

bool Keeper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::Show:
        changed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void Keeper::changed()
{
    if (!quitting_ && !pending_.isActive())
        pending_.start();
}

void Keeper::flush()
{
    if (pending_.isActive())
        write();
}

QString Keeper::pictureOfEntry(const PrivateFolder &pictures, const HeldFile &file,
                               const QString &captureName, int *error)
{
    for (const auto &[held, name] : std::as_const(entryPictures_))
        if (held == file)
            return name;
    const QString name =
        keptpictures::keep(pictures, file.bytes(), QFileInfo(captureName).suffix(), error)
            .value_or(QString());
    if (!name.isEmpty())
        entryPictures_.append({file, name});
    return name;
}

QString Keeper::keepPictureOf(const PrivateFolder &pictures, const SnapWindow *window, int *error)
{
    QFile file(window->picturePath());
    if (file.open(QIODevice::ReadOnly))
        return keptpictures::keep(pictures, file.readAll(), QFileInfo(file.fileName()).suffix(),
                                  error)
            .value_or(QString());
    // The file went since the snap opened: its pixels are kept instead.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !window->originalImage().save(&buffer, "PNG")) {
        qCWarning(lcKeep).noquote()
            << "cannot keep the picture of a snap:" << file.fileName() << file.errorString();
        return {};
    }
    return keptpictures::keep(pictures, png, QStringLiteral("png"), error).value_or(QString());
}

void Keeper::write()
{
    pending_.stop();
    if (quitting_)
        return;
    if (!remembering()) {
        forgetAll();
        return;
    }
    PrivateFolder folder, pictures;
    if (!openFolders(&folder, &pictures))
        return;
    keep::State state;
    // The first failure to keep a picture: what the user is told.
    int unkept = 0;
    snaps_.removeIf([](const Watched &w) { return w.window.isNull(); });
    for (Watched &watched : snaps_) {
        SnapWindow *window = watched.window;
        // Closing hides a snap before it goes.
        if (window->isHidden())
            continue;
        if (watched.picture.isEmpty())
            watched.picture = keepPictureOf(pictures, window, unkept ? nullptr : &unkept);
        if (watched.picture.isEmpty())
            continue;
        state.snaps.append({watched.picture,
                            SnapLook{window->frame(), window->chosenOpacity(), window->isAfloat(),
                                     window->isWindowShadow()},
                            watched.name});
    }
    state.snaps.append(dormant_);
    if (history_) {
        const QList<History::Entry> entries = history_->entries();
        QList<std::pair<HeldFile, QString>> kept;
        for (const History::Entry &entry : entries) {
            const QString name =
                pictureOfEntry(pictures, entry.file, entry.captureName, unkept ? nullptr : &unkept);
            if (name.isEmpty())
                continue;
            state.history.append({name, entry.captureName});
            kept.append({entry.file, name});
        }
        // Files of entries gone are let go.
        entryPictures_ = kept;
    }

    if (const int error = folder.write(kStateFile, keep::encode(state)); error != 0) {
        qCWarning(lcKeep).noquote() << "cannot write" << folder.path() + kStateFile
                                    << QString::fromLocal8Bit(strerror(error));
        tellUnkept(error);
        return;
    }
    if (unkept != 0)
        tellUnkept(unkept);
    else
        told_ = false;
    QSet<QString> used;
    for (const keep::KeptSnap &snap : std::as_const(state.snaps))
        used.insert(snap.picture);
    for (const keep::KeptEntry &entry : std::as_const(state.history))
        used.insert(entry.picture);
    keptpictures::removeAllBut(pictures, used);
}

void Keeper::forgetAll()
{
    entryPictures_.clear();
    dormant_.clear();
    // Their pictures go now; kept again, should remembering come back, from the file or pixels.
    for (Watched &watched : snaps_)
        watched.picture.clear();
    PrivateFolder folder, pictures;
    if (!folderPresent() || !openFolders(&folder, &pictures))
        return;
    folder.remove(kStateFile);
    keptpictures::removeAllBut(pictures, {});
}
