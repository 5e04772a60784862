// SPDX-License-Identifier: GPL-3.0-or-later
#include "keep/keeper.h"

#include "keep/statefile.h"
#include "keptpictures.h"
#include "log.h"

#include <history/historymenu.h>
#include <imaging/imagecodec.h>
#include <platform/geometry.h>
#include <platform/privatetempdir.h>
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
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

namespace {

// At most this many writes a second, however fast the changes come.
constexpr int kWriteDelayMs = 250;
// A file full of broken lines says so in this many lines and a count.
constexpr int kMaxSkipLines = 20;

const QString kStateFile = QStringLiteral("state.jsonl");
const QString kPictures = QStringLiteral("pictures/");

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
    pictures_ = std::make_unique<KeptPictures>(folder_ + kPictures);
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

bool Keeper::makeFolders()
{
    QDir().mkpath(QFileInfo(folder_ + QStringLiteral("..")).absoluteFilePath());
    QString error;
    if (privateDirectoryAt(folder_, &error) && privateDirectoryAt(pictures_->folder(), &error))
        return true;
    qCWarning(lcKeep).noquote() << "cannot keep the state:" << error;
    return false;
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
    QFile file(folder_ + kStateFile);
    // Only a folder of the user's own, not a link to somewhere else, is read.
    if (!file.exists() || !makeFolders())
        return;
    if (file.size() > keep::kMaxFileBytes) {
        qCWarning(lcKeep).noquote() << "state:" << file.fileName() << "is too large to be read";
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcKeep).noquote()
            << "state: cannot read" << file.fileName() << file.errorString();
        return;
    }
    QStringList skipped;
    const keep::State state = keep::decode(file.read(keep::kMaxFileBytes), &skipped);
    logSkipped(skipped);

    QList<keep::KeptSnap> present;
    QStringList paths;
    for (const keep::KeptSnap &kept : state.snaps) {
        const QString path = pictures_->pathOf(kept.picture);
        if (!QFileInfo::exists(path)) {
            qCWarning(lcKeep).noquote() << "state: the picture of a snap is gone:" << kept.picture;
            continue;
        }
        present.append(kept);
        paths.append(path);
    }
    // All decode at once, each snap opening as soon as its own picture is in.
    preloadPictures(paths);
    const QList<QRectF> screens = screenFrames();
    for (const keep::KeptSnap &kept : std::as_const(present)) {
        const QString path = pictures_->pathOf(kept.picture);
        SnapLook look = kept.look;
        look.frame = keep::fittedFrame(look.frame, screens);
        // A picture that does not decode makes no snap; the snap says why.
        if (SnapWindow *window = reopenSnap(path, look).window) {
            if (!kept.name.isEmpty())
                window->setSaveName(kept.name);
            // Still editable; their history starts afresh.
            window->setMarkupShapes(kept.shapes);
            watch(window, kept.name);
        }
    }
    if (history_) {
        // Oldest first, so the newest ends on top; no more than the menu keeps.
        const qsizetype count = std::min<qsizetype>(state.history.size(), history_->historyMax());
        for (qsizetype i = count - 1; i >= 0; --i) {
            const keep::KeptEntry &entry = state.history[i];
            const HeldFile file = HeldFile::open(pictures_->pathOf(entry.picture));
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
    if (path.absolutePath() == QFileInfo(pictures_->folder()).absolutePath())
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

QString Keeper::pictureOfEntry(const HeldFile &file, const QString &captureName)
{
    for (const auto &[held, name] : std::as_const(entryPictures_))
        if (held == file)
            return name;
    const QString name =
        pictures_->keep(file.bytes(), QFileInfo(captureName).suffix()).value_or(QString());
    if (!name.isEmpty())
        entryPictures_.append({file, name});
    return name;
}

QString Keeper::keepPictureOf(const SnapWindow *window)
{
    QFile file(window->picturePath());
    if (file.open(QIODevice::ReadOnly))
        return pictures_->keep(file.readAll(), QFileInfo(file.fileName()).suffix())
            .value_or(QString());
    // The file went since the snap opened: its pixels are kept instead.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !window->originalImage().save(&buffer, "PNG")) {
        qCWarning(lcKeep).noquote()
            << "cannot keep the picture of a snap:" << file.fileName() << file.errorString();
        return {};
    }
    return pictures_->keep(png, QStringLiteral("png")).value_or(QString());
}

bool Keeper::keepCoveredPicture(Watched &watched)
{
    // What a mosaic hides is kept covered, never as a reversible effect: the picture itself
    // is the covered one. False: the snap cannot be kept without what it hides.
    const QImage covered = watched.window->coveredPicture();
    if (covered.isNull()) {
        if (watched.covered != 0) {
            // The mosaics went: the snap's own picture is kept again.
            watched.covered = 0;
            watched.picture.clear();
        }
        return true;
    }
    if (watched.covered == covered.cacheKey())
        return true;
    const QByteArray png = encodeImage(covered, ImageFormat::Png);
    const std::optional<QString> name =
        png.isEmpty() ? std::nullopt : pictures_->keep(png, QStringLiteral("png"));
    if (!name) {
        qCWarning(lcKeep).noquote() << "cannot keep the covered picture of a snap";
        return false;
    }
    watched.picture = *name;
    watched.covered = covered.cacheKey();
    return true;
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
    if (!makeFolders())
        return;
    keep::State state;
    snaps_.removeIf([](const Watched &w) { return w.window.isNull(); });
    for (Watched &watched : snaps_) {
        SnapWindow *window = watched.window;
        // Closing hides a snap before it goes.
        if (window->isHidden())
            continue;
        // Nothing of it rather than its uncovered pixels.
        if (!keepCoveredPicture(watched))
            continue;
        if (watched.picture.isEmpty())
            watched.picture = keepPictureOf(window);
        if (watched.picture.isEmpty())
            continue;
        state.snaps.append({watched.picture,
                            SnapLook{window->frame(), window->chosenOpacity(), window->isAfloat(),
                                     window->isWindowShadow()},
                            watched.name, window->markupShapes()});
    }
    if (history_) {
        const QList<History::Entry> entries = history_->entries();
        QList<std::pair<HeldFile, QString>> kept;
        for (const History::Entry &entry : entries) {
            const QString name = pictureOfEntry(entry.file, entry.captureName);
            if (name.isEmpty())
                continue;
            state.history.append({name, entry.captureName});
            kept.append({entry.file, name});
        }
        // Files of entries gone are let go.
        entryPictures_ = kept;
    }

    QSaveFile file(folder_ + kStateFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(keep::encode(state)) < 0 || !file.commit()) {
        qCWarning(lcKeep).noquote() << "cannot write" << file.fileName() << file.errorString();
        return;
    }
    QSet<QString> used;
    for (const keep::KeptSnap &snap : std::as_const(state.snaps))
        used.insert(snap.picture);
    for (const keep::KeptEntry &entry : std::as_const(state.history))
        used.insert(entry.picture);
    pictures_->removeAllBut(used);
}

void Keeper::forgetAll()
{
    entryPictures_.clear();
    // Their pictures go now; kept again, should remembering come back, from the file or pixels.
    for (Watched &watched : snaps_)
        watched.picture.clear();
    if (!QFileInfo::exists(folder_) || !makeFolders())
        return;
    QFile::remove(folder_ + kStateFile);
    pictures_->removeAllBut({});
}
