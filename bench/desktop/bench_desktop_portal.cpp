// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for on GNOME and KDE, beside what the desktop's portal itself takes, in
// one run: `floatcap --capture` to Floatcap's overlay on screen, and a plain Screenshot request
// to its answer. Medians of a few rounds, in milliseconds.
#include "desktopinput.h"

#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace testsupport;
using namespace desktoptest;

namespace {

constexpr int kRounds = 5;

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Hears the portal's Response to one request.
class Answer : public QObject
{
    Q_OBJECT
public:
    bool heard = false;
public Q_SLOTS:
    void response(uint, const QVariantMap &) { heard = true; }
};

// A plain Screenshot, from the call to the portal's answer.
double barePortal(int round)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = QStringLiteral("floatcapbench%1").arg(round);
    QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
    Answer answer;
    bus.connect(QString(), path, QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Response"), &answer, SLOT(response(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"));
    call << QString()
         << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("interactive"), false}};
    QElapsedTimer clock;
    clock.start();
    if (bus.call(call).type() != QDBusMessage::ReplyMessage)
        return -1;
    if (!waitUntil([&] { return answer.heard; }))
        return -1;
    const double ms = clock.nsecsElapsed() / 1e6;
    // The portal's file is the bench's to remove.
    for (const QString &folder : {QDir::homePath(), QDir::homePath() + QStringLiteral("/Pictures")})
        for (const QFileInfo &f : QDir(folder).entryInfoList({QStringLiteral("Screenshot*.png")}))
            QFile::remove(f.filePath());
    return ms;
}

bool grantGnomeScreenshots()
{
    const QString service = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
    QDBusMessage m = QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"), service,
        QStringLiteral("SetPermission"));
    m << QStringLiteral("screenshot") << true << QStringLiteral("screenshot") << QString()
      << QStringList{QStringLiteral("yes")};
    return QDBusConnection::sessionBus().call(m).type() == QDBusMessage::ReplyMessage;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QCoreApplication app(argc, argv);
    if (isGnome() && !grantGnomeScreenshots()) {
        std::fprintf(stderr, "bench: cannot grant GNOME's screenshot permission\n");
        return 1;
    }
    writeFloatcapSettings({{"floatcap_picker", 1},
                           {"is_menubar", 0},
                           {"is_autohide", 1},
                           {"wayland_hotkey_hint_shown", 1}});
    Program floatcap(builtProgram(QStringLiteral("floatcap")), {});
    if (!floatcap.waitForLog(QStringLiteral("started"))) {
        std::fprintf(stderr, "bench: floatcap did not start\n%s", qPrintable(floatcap.log()));
        return 1;
    }
    std::vector<double> ours, bare;
    for (int round = 0; round < kRounds; ++round) {
        movePointer(QPoint(1800, 1000));
        const int painted = floatcap.countLog(QStringLiteral("overlay painted"));
        const int ended = floatcap.countLog(QStringLiteral("captured "));
        QElapsedTimer clock;
        clock.start();
        run(builtProgram(QStringLiteral("floatcap")), {QStringLiteral("--capture")});
        if (!waitUntil(
                [&] { return floatcap.countLog(QStringLiteral("overlay painted")) > painted; })) {
            std::fprintf(stderr, "bench: no overlay\n%s", qPrintable(floatcap.log()));
            return 1;
        }
        ours.push_back(clock.nsecsElapsed() / 1e6);
        // Escape ends it, once the overlay has the keyboard.
        waitUntil([&] {
            pressKeys(QStringLiteral("Escape"), {0xff1b});
            return floatcap.countLog(QStringLiteral("captured ")) > ended;
        });
        bare.push_back(barePortal(round));
    }
    // The tool's own share: from its start, or from the request for one started ahead.
    std::vector<double> tool;
    const QRegularExpression painted(QStringLiteral("overlay painted after (\\d+) ms"));
    for (auto it = painted.globalMatch(floatcap.log()); it.hasNext();)
        tool.push_back(it.next().captured(1).toDouble());
    std::printf("%s: floatcap --capture to the overlay painted: %.0f ms, %.0f ms of it in "
                "floatcap-grab; the bare portal's plain Screenshot: %.0f ms (medians of %d)\n",
                isGnome() ? "GNOME" : "KDE", median(ours), median(tool), median(bare), kRounds);
    if (floatcap.log().contains(QStringLiteral("started ahead ended")))
        std::printf("a capture tool started ahead ended unused\n");
    return 0;
}

#include "bench_desktop_portal.moc"
