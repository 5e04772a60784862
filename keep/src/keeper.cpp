// SPDX-License-Identifier: GPL-3.0-or-later
#include "keep/keeper.h"

#include "keep/statefile.h"
#include "log.h"
#include "statewriter.h"

#include <history/historymenu.h>
#include <platform/geometry.h>
#include <platform/privatefolder.h>
#include <settings/settings.h>
#include <snap/snaps.h>
#include <snap/snapwindow.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// At most this many writes a second, however fast the changes come.
constexpr int kWriteDelayMs = 250;
// A file full of broken lines says so in this many lines and a count.
constexpr int kMaxSkipLines = 20;

const QString kStateFile = QStringLiteral("state.jsonl");
const QString kPictures = QStringLiteral("pictures");

// Asks the setting afresh at each call, so a change takes effect at the next write.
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

// With 25 skipped lines this logs 20 and then "5 more lines skipped".
void logSkipped(const QStringList &skipped)
{
    for (qsizetype i = 0; i < skipped.size() && i < kMaxSkipLines; ++i)
        qCWarning(lcKeep).noquote() << "state:" << skipped[i];
    if (skipped.size() > kMaxSkipLines)
        qCWarning(lcKeep).noquote()
            << QStringLiteral("state: %1 more lines skipped").arg(skipped.size() - kMaxSkipLines);
}

// Hears the application's quit before Qt closes every window on the way out, as it does in
// answer to it: the snaps that close then are not closed by the user. A window may refuse to
// close, and the application then goes on. A call posted from a posted call proves it: it runs
// only once the event loop has gone round again, which it does not after a quit.
class QuitWatch : public QObject
{
public:
    QuitWatch(std::function<void()> quitting, std::function<void()> refused, QObject *parent)
        : QObject(parent), quitting_(std::move(quitting)), refused_(std::move(refused))
    {
        qApp->installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { ended_ = true; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Quit && watched == qApp && !asked_) {
            asked_ = true;
            quitting_();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            asked_ = false;
                            if (!ended_)
                                refused_();
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> quitting_;
    std::function<void()> refused_;
    bool asked_ = false;
    bool ended_ = false;
};

} // namespace

Keeper::Keeper(QString folder, QObject *parent)
    : QObject(parent), folder_(folder.isEmpty() ? defaultFolder() : std::move(folder))
{
    if (!folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
    pending_.setSingleShot(true);
    pending_.setInterval(kWriteDelayMs);
    connect(&pending_, &QTimer::timeout, this, &Keeper::write);
    // The disk work runs on a thread of its own, one write after the other.
    worker_ = std::make_unique<QObject>();
    worker_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("floatcap keeper"));
    thread_.start();
    // Quitting leaves the snaps as they are for the next start; the windows that close on the
    // way out are not closed by the user.
    const auto quitting = [this] {
        flush();
        quitting_ = true;
    };
    // The windows a refused quit closed are gone all the same: the state follows the screen
    // again.
    const auto refused = [this] {
        qCInfo(lcKeep).noquote() << "the quit was refused; keeping on";
        quitting_ = false;
        changed();
    };
    new QuitWatch(quitting, refused, this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, quitting);
}

Keeper::~Keeper()
{
    thread_.quit();
    thread_.wait();
}

QString Keeper::defaultFolder()
{
    // Qt has no name for XDG_STATE_HOME.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is treated as if it were not set.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/floatcap/");
}

void Keeper::tellRefused(PrivateFolder::Refusal refusal, const QString &where)
{
    switch (refusal) {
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

// What a start finds in the state folder; read on the keeper's thread.
struct StateRead
{
    enum class Outcome { Nothing, Refused, Read } outcome = Outcome::Nothing;
    PrivateFolder::Refusal refusal = PrivateFolder::Refusal::None;
    QString refusedPath;
    QString pictures; // the pictures' folder, ending with "/"
    // The snaps to reopen in the order kept, each picture there.
    QList<keep::KeptSnap> snaps;
    // Those beyond what a start reopens.
    QList<keep::KeptSnap> dormant;
    // The history's entries, newest first, each with its picture held open.
    QList<std::pair<keep::KeptEntry, HeldFile>> history;
};

namespace {

StateRead readState(const QString &folderPath, bool snapsToo, int historyMax)
{
    StateRead read;
    const QFileInfo place(folderPath.chopped(1));
    if (!place.exists() && !place.isSymLink())
        return read;
    // Only a folder of the user's own, not a link to somewhere else, is read.
    PrivateFolder folder, pictures;
    if (StateWritten refused; !statewriter::openFolders(folderPath, &folder, &pictures, &refused)) {
        read.outcome = StateRead::Outcome::Refused;
        read.refusal = refused.refusal;
        read.refusedPath = refused.refusedPath;
        return read;
    }
    const std::optional<QByteArray> bytes = folder.read(kStateFile, keep::kMaxFileBytes);
    if (!bytes) {
        const int error = errno;
        if (error == EFBIG)
            qCWarning(lcKeep).noquote()
                << "state:" << folder.path() + kStateFile << "is too large to be read";
        else if (error != ENOENT)
            qCWarning(lcKeep).noquote() << "state: cannot read" << folder.path() + kStateFile
                                        << QString::fromLocal8Bit(strerror(error));
        return read;
    }
    read.outcome = StateRead::Outcome::Read;
    read.pictures = pictures.path();
    // What a write cut short by a crash left.
    static const QRegularExpression unfinished(
        QStringLiteral("^\\.state\\.jsonl\\.part-[A-Za-z0-9]{6}$"));
    for (const QString &name : folder.names())
        if (unfinished.match(name).hasMatch())
            folder.remove(name);
    QStringList skipped;
    const keep::State state = keep::decode(*bytes, &skipped);
    logSkipped(skipped);

    // With restore_snaps off the snaps are forgotten; the recent captures stay all the same.
    for (const keep::KeptSnap &kept : snapsToo ? state.snaps : QList<keep::KeptSnap>()) {
        if (!pictures.fileSize(kept.picture)) {
            qCWarning(lcKeep).noquote() << "state: the picture of a snap is gone:" << kept.picture;
            continue;
        }
        if (read.snaps.size() >= keep::kMaxSnaps)
            read.dormant.append(kept);
        else
            read.snaps.append(kept);
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(state.history.size(), historyMax); ++i) {
        const keep::KeptEntry &entry = state.history[i];
        const HeldFile file = pictures.fileSize(entry.picture)
                                  ? HeldFile::open(pictures.path() + entry.picture)
                                  : HeldFile();
        if (file.isNull())
            qCWarning(lcKeep).noquote()
                << "state: the picture of a history entry is gone:" << entry.picture;
        else
            read.history.append({entry, file});
    }
    return read;
}

} // namespace

void Keeper::restore(HistoryMenu *history)
{
    history_ = history;
    if (history_)
        connect(history_, &HistoryMenu::entriesChanged, this, &Keeper::changed);
    // The state file is read on the keeper's thread; until its snaps are back nothing is
    // written, which would forget them.
    restoring_ = true;
    const bool snapsToo = remembering();
    const int historyMax = history_ ? history_->historyMax() : 0;
    QMetaObject::invokeMethod(worker_.get(), [this, folder = folder_, snapsToo, historyMax] {
        const StateRead read = readState(folder, snapsToo, historyMax);
        QMetaObject::invokeMethod(this, [this, read] { reopen(read); });
    });
}

void Keeper::reopen(const StateRead &read)
{
    restoring_ = false;
    const bool changedMeanwhile = std::exchange(again_, false);
    if (read.outcome != StateRead::Outcome::Read) {
        if (read.outcome == StateRead::Outcome::Refused)
            tellRefused(read.refusal, read.refusedPath);
        else if (changedMeanwhile)
            write();
        Q_EMIT restored();
        return;
    }
    dormant_ = read.dormant;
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
    QStringList paths;
    for (const keep::KeptSnap &kept : read.snaps)
        paths.append(read.pictures + kept.picture);
    preloadPictures(paths);
    const QList<QRectF> screens = screenFrames();
    for (const keep::KeptSnap &kept : read.snaps) {
        SnapLook look = kept.look;
        look.frame = keep::fittedFrame(look.frame, screens);
        // A picture that does not decode makes no snap; the snap says why.
        if (SnapWindow *window = reopenSnap(read.pictures + kept.picture, look).window) {
            if (!kept.name.isEmpty())
                window->setSaveName(kept.name);
            // Still editable; their history starts afresh.
            window->setMarkupShapes(kept.shapes);
            watch(window, kept.name);
        }
    }
    if (history_) {
        // Oldest first, so the newest ends on top.
        for (qsizetype i = read.history.size() - 1; i >= 0; --i) {
            const auto &[entry, file] = read.history[i];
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
    Q_EMIT restored();
}

void Keeper::watch(SnapWindow *snap)
{
    if (snap)
        watch(snap, QFileInfo(snap->picturePath()).fileName());
}

void Keeper::watch(SnapWindow *snap, const QString &name)
{
    Watched watched{snap, {}, name, ++lastId_};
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
    // The filter only observes: the event goes on to the snap. Hide and Show matter because
    // write() leaves hidden snaps out.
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

// Starts the timer but does not restart it while it runs. A long drag is thus saved about every
// 250 ms, where restarting would put off the write until the drag stops.
void Keeper::changed()
{
    if (!quitting_ && !pending_.isActive())
        pending_.start();
}

void Keeper::flush()
{
    // The state file stays as it is until the snaps it names are back.
    if (restoring_)
        return;
    if (pending_.isActive() || again_) {
        pending_.stop();
        again_ = false;
        send(plan(), Qt::BlockingQueuedConnection);
    } else if (writing_) {
        // The write under way finishes first.
        QMetaObject::invokeMethod(
            worker_.get(), [] {}, Qt::BlockingQueuedConnection);
    }
}

StatePlan Keeper::plan()
{
    StatePlan plan;
    snaps_.removeIf([](const Watched &w) { return w.window.isNull(); });
    // restore_snaps is about the snaps alone: the recent captures are kept until cleared.
    QList<Watched> noSnaps;
    if (!remembering()) {
        forgetSnaps();
        if (!history_ || history_->entries().isEmpty()) {
            plan.remember = false;
            entryPictures_.clear();
            return plan;
        }
    }
    for (Watched &watched : remembering() ? snaps_ : noSnaps) {
        const SnapWindow *window = watched.window;
        // Closing hides a snap before it goes.
        if (window->isHidden())
            continue;
        StatePlan::Snap snap;
        snap.id = watched.id;
        snap.shapes = window->markupShapes();
        // What a mosaic hides is kept covered, never as an effect to undo: the picture kept is
        // the covered one.
        const QImage covered = window->coveredPicture();
        if (!covered.isNull() && watched.covered != covered.cacheKey()) {
            watched.covered = covered.cacheKey();
            watched.picture.clear();
            snap.covered = covered;
        } else if (covered.isNull() && watched.covered != 0) {
            // The mosaics went: the snap's own picture is kept again.
            watched.covered = 0;
            watched.picture.clear();
        } else if (!covered.isNull() && watched.picture.isEmpty()) {
            // Not kept yet.
            snap.covered = covered;
        }
        snap.picture = watched.picture;
        if (snap.picture.isEmpty() && snap.covered.isNull()) {
            snap.file = window->picturePath();
            snap.pixels = window->originalImage();
        }
        snap.look.frame = window->unfoldedFrame();
        snap.look.opacity = window->chosenOpacity();
        snap.look.afloat = window->isAfloat();
        snap.look.shadow = window->isWindowShadow();
        snap.look.orientation = window->orientation();
        snap.look.shrunk = window->isShrunk();
        snap.look.clickThrough = window->isClickThrough();
        snap.name = watched.name;
        plan.snaps.append(snap);
    }
    plan.dormant = dormant_;
    if (history_) {
        for (const History::Entry &entry : history_->entries()) {
            StatePlan::Entry planned{entry.file, entry.captureName, {}};
            for (const auto &[held, name] : std::as_const(entryPictures_))
                if (held == entry.file)
                    planned.picture = name;
            plan.history.append(planned);
        }
    }
    return plan;
}

void Keeper::write()
{
    pending_.stop();
    if (quitting_)
        return;
    // One write at a time; changes meanwhile make one more once it is done, or once the
    // remembered snaps are back.
    if (writing_ || restoring_) {
        again_ = true;
        return;
    }
    send(plan(), Qt::QueuedConnection);
}

void Keeper::send(const StatePlan &plan, Qt::ConnectionType type)
{
    writing_ = true;
    QMetaObject::invokeMethod(
        worker_.get(),
        [this, plan, folder = folder_] {
            const StateWritten written = statewriter::write(folder, plan);
            QMetaObject::invokeMethod(this, [this, written] { took(written); });
        },
        type);
}

void Keeper::took(const StateWritten &written)
{
    writing_ = false;
    for (const auto &[id, picture] : written.snapPictures)
        for (Watched &watched : snaps_)
            if (watched.id == id && watched.picture.isEmpty())
                watched.picture = picture;
    entryPictures_ = written.entryPictures;
    if (written.refusal != PrivateFolder::Refusal::None)
        tellRefused(written.refusal, written.refusedPath);
    else if (written.unkept != 0)
        tellUnkept(written.unkept);
    else
        told_ = false;
    if (std::exchange(again_, false))
        write();
}

void Keeper::forgetSnaps()
{
    dormant_.clear();
    // Their pictures go now; kept again, should remembering come back, from the file or pixels.
    for (Watched &watched : snaps_)
        watched.picture.clear();
}
