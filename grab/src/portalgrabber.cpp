// SPDX-License-Identifier: GPL-3.0-or-later
#include "portalgrabber.h"

#include "grab/portalfile.h"
#include "log.h"

#include <imaging/fastpng.h>
#include <imaging/picturereader.h>
#include <platform/picturefile.h>
#include <platform/portalrequest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cstdlib>

namespace grab {
namespace {

// Takes the desktop picture by asking the desktop portal over D-Bus and reading the file it names.
// A grab first settles who does the selecting, then sends one Screenshot request, and the answer
// becomes a taken, cancelled or failed signal. The flag answered_ is shared by the answer, the
// timeouts and the withdrawal, so whichever comes first silences the others. The caller ends with
// finish, which tidies up what was left on disk, or with abandon, which takes an open request back
// and then finishes too.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");

// Waiting for the user has no natural end; a portal that never answers still must not
// keep the tool forever.
constexpr int kPatienceMs = 10 * 60 * 1000;

// The Pictures folder made for a request, removed when empty however the tool ends: a
// display or compositor that goes away ends it through exit().
QString &madeFolder()
{
    static QString folder;
    return folder;
}

void removeMadeFolder()
{
    if (!madeFolder().isEmpty() && QDir().rmdir(madeFolder()))
        madeFolder().clear();
}

// Floatcap's own overlay needs windows the user can see.
bool canShowOverlay()
{
    // A plain QCoreApplication fails this cast, so a run without a GUI is turned away before its
    // platform is looked at.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// KDE's portal asks nothing before a plain screenshot: an answer without a picture there is a
// failure, not the user's no.
bool desktopAsksBeforePlainScreenshot()
{
    // The variable is a colon-separated list and a whole entry has to match: "KDE" gives false,
    // "ubuntu:GNOME" gives true, and an unset variable also gives true.
    return !qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                .split(QLatin1Char(':'))
                .contains(QLatin1String("KDE"), Qt::CaseInsensitive);
}

} // namespace

PortalGrabber::PortalGrabber(QObject *parent) : Grabber(parent) {}

void PortalGrabber::failLater(const QString &reason)
{
    // The signal waits for the event loop, so requestGrab has returned before failed arrives.
    // answered_ is tested when the timer fires, not when it is set, because a real answer may come
    // in between.
    QTimer::singleShot(0, this, [this, reason] {
        if (!answered_) {
            answered_ = true;
            Q_EMIT failed(reason);
        }
    });
}

Grabber::Capabilities PortalGrabber::capabilities() const
{
    // OwnSelection holds only while the portal does the picking. picker_ starts as Portal and may
    // change when the version reply arrives, so the result can differ before and after that.
    return picker_ == Picker::Portal ? DesktopPicture | OwnSelection : Capabilities(DesktopPicture);
}

void PortalGrabber::requestGrab(const GrabRequest &request)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        failLater(QStringLiteral("no D-Bus session bus for the desktop portal"));
        return;
    }
    QTimer::singleShot(kPatienceMs, this,
                       [this] { failLater(QStringLiteral("the desktop portal gave no answer")); });
    // A portal that goes away with the session will not answer either.
    auto *watcher =
        new QDBusServiceWatcher(kService, bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { failLater(QStringLiteral("the desktop portal went away")); });
    if (!request.interactive || !canShowOverlay()) {
        callScreenshot(request.interactive);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kScreenshot << QStringLiteral("version");
    auto *pending = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        std::optional<uint> version;
        if (!reply.isError() && reply.value().variant().canConvert<uint>())
            version = reply.value().variant().toUInt();
        picker_ = choosePicker(qEnvironmentVariable("FLOATCAP_PORTAL_PICKER"), version);
        qCInfo(lcGrab, "portal screenshot version %s: %s picks",
               version ? qPrintable(QString::number(*version)) : "unknown",
               picker_ == Picker::Portal ? "the portal" : "floatcap");
        callScreenshot(picker_ == Picker::Portal);
    });
}

void PortalGrabber::callScreenshot(bool interactive)
{
    interactive_ = interactive;
    requestStart_ = QDateTime::currentDateTime();
    // KDE's portal saves into the Pictures folder and answers "cancelled" where there is none;
    // one made for it goes again once empty.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && !QFileInfo::exists(pictures) && QDir().mkdir(pictures)) {
        createdPictures_ = pictures;
        madeFolder() = pictures;
        static const bool registered = std::atexit(removeMadeFolder) == 0;
        Q_UNUSED(registered);
    }
    seenBefore_ = seenPortalNames(portalFolders());
    auto *request = new PortalRequest(this);
    request_ = request;
    connect(request, &PortalRequest::responded, this, &PortalGrabber::response);
    connect(request, &PortalRequest::callFailed, this, [this](const QString &message) {
        failLater(QStringLiteral("the desktop portal does not answer: %1").arg(message));
    });
    if (interactive)
        Q_EMIT desktopDialog(true);
    qCDebug(lcGrab, "portal Screenshot asked");
    request->call(kScreenshot, QStringLiteral("Screenshot"), {QString()},
                  {{QStringLiteral("interactive"), interactive}, {QStringLiteral("modal"), true}},
                  QStringLiteral("floatcap%1").arg(QCoreApplication::applicationPid()));
}

void PortalGrabber::response(uint code, const QVariantMap &results)
{
    if (answered_)
        return;
    answered_ = true;
    qCDebug(lcGrab, "portal answered %u", code);
    if (interactive_)
        Q_EMIT desktopDialog(false);
    if (code == 1 && !interactive_ && !desktopAsksBeforePlainScreenshot()) {
        Q_EMIT failed(QStringLiteral("the desktop portal answered a screenshot it asks nobody "
                                     "about with \"cancelled\""));
        return;
    }
    // 2 is "ended in some other way": the wlr picker answers Escape with it.
    if (code == 1 || code == 2) {
        Q_EMIT cancelled();
        return;
    }
    if (code != 0) {
        Q_EMIT failed(QStringLiteral("the desktop portal could not take the screenshot"));
        return;
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    named_ = !uri.isEmpty();
    if (isPortalsOwnFile(uri.toLocalFile(), requestStart_, portalFolders()))
        portalFile_ = uri.toLocalFile();
    // As every picture file: a regular one, read without blocking and within the limits.
    const PictureFile file = readPictureFile(uri.toLocalFile());
    if (file.error != PictureFile::Error::None) {
        Q_EMIT failed(QStringLiteral("the portal's picture %1 cannot be read: %2")
                          .arg(uri.toString(), file.detail));
        return;
    }
    qCDebug(lcGrab, "portal picture read: %lld bytes", qint64(file.bytes.size()));
    // Portals write plain 8-bit PNGs, which the fast reader takes; the general one the rest.
    QImage picture = decodeCommonPng(file.bytes);
    if (picture.isNull()) {
        PictureReader reader(file.bytes, Orientation::AsTagged);
        picture = reader.read();
        if (picture.isNull()) {
            Q_EMIT failed(QStringLiteral("the portal's picture %1 cannot be read: %2")
                              .arg(uri.toString(), reader.errorString()));
            return;
        }
    }
    qCInfo(lcGrab, "portal picture %s", qPrintable(uri.toString()));
    Snapshot shot;
    if (picker_ == Picker::Floatcap) {
        QList<ScreenInfo> logical;
        for (const QScreen *s : QGuiApplication::screens())
            logical.append(ScreenInfo{s->name(), s->geometry(), 1, std::nullopt});
        shot.screens = screensOnPicture(picture.size(), logical);
    } else {
        shot.screens.append(ScreenInfo{QString(), picture.rect(), 1, std::nullopt});
    }
    shot.desktop = std::move(picture);
    Q_EMIT taken(shot);
}

} // namespace grab

namespace grab {

void PortalGrabber::finish(bool pictureUsed)
{
    if (pictureUsed && !portalFile_.isEmpty()) {
        if (QFile::remove(portalFile_))
            qCInfo(lcGrab, "removed the portal's copy %s", qPrintable(portalFile_));
        else
            qCWarning(lcGrab, "cannot remove the portal's copy %s", qPrintable(portalFile_));
    }
    // Cancelled after the portal saved its picture: the file it did not name goes too.
    if (pictureUsed && !named_ && requestStart_.isValid())
        for (const QString &path :
             removeUnnamedPortalFiles(portalFolders(), requestStart_, seenBefore_))
            qCInfo(lcGrab, "removed the portal's unnamed copy %s", qPrintable(path));
    portalFile_.clear();
    // Only an empty folder goes.
    if (!createdPictures_.isEmpty())
        removeMadeFolder();
    createdPictures_.clear();
}

void PortalGrabber::abandon()
{
    if (request_ && !answered_) {
        answered_ = true;
        const QString path = request_->path();
        request_->close();
        // First what was made for the request: a tool slow to stop is killed.
        finish(false);
        // The portal asks some questions (GNOME's "Allow Applications to Take Screenshots?")
        // through its backend before the request has a backend request the Close above could
        // reach; the backend's dialog for it has the request's own path.
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QStringList names = bus.interface()->registeredServiceNames().value();
        for (const QString &name : names)
            if (name.startsWith(QLatin1String("org.freedesktop.impl.portal.desktop.")))
                bus.call(QDBusMessage::createMethodCall(
                             name, path, QStringLiteral("org.freedesktop.impl.portal.Request"),
                             QStringLiteral("Close")),
                         QDBus::Block, 2000);
        qCInfo(lcGrab, "portal request taken back");
    }
    finish(false);
}

} // namespace grab
