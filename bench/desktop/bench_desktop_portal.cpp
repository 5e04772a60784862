// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for on GNOME and KDE, beside what the desktop's portal itself takes, in
// one run and in turn, round by round: the command a desktop's key runs (GNOME's keyboard
// shortcut: a gdbus call to the running floatcap; `floatcap --capture`) to Floatcap's overlay
// on screen, beside a plain Screenshot request to its answer; and the same commands with the
// desktop picking to the desktop's own dialog on screen, beside an interactive request to that
// dialog. On screen is when the compositor itself shows the window's first frame. Each
// figure is a median with its spread, in milliseconds, for the capture tool started cold and
// waiting ready; the steps inside come from the programs' own log, stamped on one clock.
#include "compositor.h"
#include "desktopinput.h"

#include <testsupport/desktop.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace testsupport;
using namespace desktoptest;

namespace {

// `bench_desktop_portal [ROUNDS]`, 8 unless given.
int rounds(const QStringList &args)
{
    const int asked = args.size() > 1 ? args[1].toInt() : 0;
    return asked > 0 ? asked : 8;
}

// Milliseconds on the monotonic clock, which the programs' log stamps use too.
double now()
{
    return QDeadlineTimer::current().deadlineNSecs() / 1e6;
}

// The compositor stamps with the wall clock.
double wallToMonotonic(double wallMs)
{
    static const double offset = QDateTime::currentMSecsSinceEpoch() - now();
    return wallMs - offset;
}

// Each window's first frame as the compositor shows it: its class and the time.
class FirstFrames : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.floatcap.BenchFrames")
public:
    struct Frame
    {
        QString windowClass;
        double at; // monotonic ms
    };

    bool start()
    {
        if (isGnome()) {
            // The Shell's own signal for a window actor's first frame on screen.
            return !gnomeEval(QStringLiteral(
                                  "global._floatcapFrames = []; global.display.connect("
                                  "'window-created', (d, w) => { const note = () => "
                                  "global._floatcapFrames.push({cls: String(w.get_wm_class()), "
                                  "t: Date.now()}); const a = w.get_compositor_private(); if (a) "
                                  "a.connect('first-frame', note); else note(); }); 'ok'"))
                        .isEmpty();
        }
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.registerObject(QStringLiteral("/frames"), this,
                                QDBusConnection::ExportScriptableSlots))
            return false;
        // KWin adds a Wayland window when its first buffer is committed.
        script_.setAutoRemove(true);
        const QString path = script_.filePath(QStringLiteral("frames.js"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("workspace.clientAdded.connect(function (c) { callDBus(\"%1\", "
                                  "\"/frames\", \"org.floatcap.BenchFrames\", \"shown\", "
                                  "String(c.resourceClass), String(Date.now())); });\n")
                       .arg(bus.baseService())
                       .toUtf8());
        file.close();
        QDBusMessage load = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
            QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("loadScript"));
        load << path << QStringLiteral("floatcap-bench-frames");
        if (bus.call(load).type() != QDBusMessage::ReplyMessage)
            return false;
        QDBusMessage run = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
            QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("start"));
        return bus.call(run).type() == QDBusMessage::ReplyMessage;
    }

    // The first frame since `since` of a window whose class matches.
    std::optional<double> firstSince(double since, const QRegularExpression &windowClass)
    {
        collect();
        for (const Frame &f : frames_)
            if (f.at >= since && windowClass.match(f.windowClass).hasMatch())
                return f.at;
        return std::nullopt;
    }

    QStringList classesSince(double since)
    {
        collect();
        QStringList found;
        for (const Frame &f : frames_)
            if (f.at >= since)
                found << f.windowClass;
        return found;
    }

public Q_SLOTS:
    Q_SCRIPTABLE void shown(const QString &windowClass, const QString &wallMs)
    {
        frames_.push_back({windowClass, wallToMonotonic(wallMs.toDouble())});
    }

private:
    void collect()
    {
        if (!isGnome())
            return;
        const QJsonArray got =
            QJsonDocument::fromJson(
                gnomeEval(QStringLiteral("JSON.stringify(global._floatcapFrames.splice(0))"))
                    .toUtf8())
                .array();
        for (const QJsonValue &v : got)
            frames_.push_back({v[QStringLiteral("cls")].toString(),
                               wallToMonotonic(v[QStringLiteral("t")].toDouble())});
    }

    QTemporaryDir script_;
    std::vector<Frame> frames_;
};

FirstFrames &firstFrames()
{
    static FirstFrames frames;
    return frames;
}

const QRegularExpression kPortalDialog(QStringLiteral("portal"),
                                       QRegularExpression::CaseInsensitiveOption);
// The overlay: on XWayland floatcap-grab's class, on Wayland Floatcap's desktop id.
const QRegularExpression kOverlay(QStringLiteral("^(floatcap-grab|org\\.floatcap\\.Floatcap)$"),
                                  QRegularExpression::CaseInsensitiveOption);

struct Figures
{
    std::vector<double> values;
    void add(std::optional<double> v)
    {
        if (v)
            values.push_back(*v);
    }
    QString text() const
    {
        if (values.empty())
            return QStringLiteral("-");
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return QStringLiteral("%1 (%2-%3, n=%4)")
            .arg(v[v.size() / 2], 0, 'f', 0)
            .arg(v.front(), 0, 'f', 0)
            .arg(v.back(), 0, 'f', 0)
            .arg(v.size());
    }
};

// The log's stamp of the first line since `since` that holds `text`: the programs write
// "SECONDS.MILLIS text", floatcap passes the tool's lines on with a stamp of its own before.
std::optional<double> logged(const QString &log, const QString &text, double since)
{
    static const QRegularExpression line(
        QStringLiteral("^\\s*(\\d+\\.\\d+) (?:\\s*(\\d+\\.\\d+) )?(.*)$"),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(log); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double at =
            (m.captured(2).isEmpty() ? m.captured(1) : m.captured(2)).toDouble() * 1000;
        if (at >= since && m.captured(3).contains(text))
            return at;
    }
    return std::nullopt;
}

// Hears the portal's Response to one request, and when.
class Answer : public QObject
{
    Q_OBJECT
public:
    bool heard = false;
    uint code = 2;
    double at = 0;
    // Waits in the event loop, which hears the answer as it comes.
    bool wait()
    {
        if (heard)
            return true;
        QEventLoop loop;
        connect(this, &Answer::answered, &loop, &QEventLoop::quit);
        QTimer::singleShot(kPatience, &loop, &QEventLoop::quit);
        loop.exec();
        return heard;
    }
Q_SIGNALS:
    void answered();
public Q_SLOTS:
    void response(uint answer, const QVariantMap &)
    {
        at = now();
        code = answer;
        heard = true;
        Q_EMIT answered();
    }
};

void removePortalFiles()
{
    for (const QString &folder : {QDir::homePath(), QDir::homePath() + QStringLiteral("/Pictures")})
        for (const QFileInfo &f : QDir(folder).entryInfoList({QStringLiteral("Screenshot*.png")}))
            QFile::remove(f.filePath());
}

// Closes the desktop's dialogs as their close button does, until `done`.
void closePortalDialogs(const std::function<bool()> &done)
{
    waitUntil([&] {
        for (const ShownWindow &w : shownWindows())
            if (kPortalDialog.match(w.windowClass).hasMatch())
                closeWindows(w.title);
        return done();
    });
}

// A Screenshot request of the bench's own: plain, from the call to the portal's answer with a
// picture, or interactive, from the call to its dialog on screen (which is then closed).
std::optional<double> barePortal(bool interactive)
{
    static int count = 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = QStringLiteral("floatcapbench%1").arg(++count);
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
                        {QStringLiteral("interactive"), interactive}};
    const double start = now();
    if (bus.call(call).type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    std::optional<double> took;
    if (interactive) {
        std::optional<double> shown;
        waitUntil([&] { return bool(shown = firstFrames().firstSince(start, kPortalDialog)); });
        if (shown)
            took = *shown - start;
        closePortalDialogs([&] { return answer.heard; });
    } else if (answer.wait() && answer.code == 0) {
        took = answer.at - start;
    }
    answer.wait();
    removePortalFiles();
    return took;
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

// The commands a user's key runs.
struct Command
{
    QString name;
    QStringList argv;
};

QList<Command> commands()
{
    const QString floatcap = builtProgram(QStringLiteral("floatcap"));
    // As Floatcap writes it into GNOME's keyboard shortcuts.
    const QString gdbus = QStringLiteral(
        "gdbus call --session --dest org.floatcap.Floatcap --object-path /org/floatcap/Floatcap "
        "--method org.freedesktop.Application.ActivateAction capture [] {} >/dev/null 2>&1 || "
        "exec \"$0\" --capture");
    return {{QStringLiteral("gdbus ActivateAction"),
             {QStringLiteral("sh"), QStringLiteral("-c"), gdbus, floatcap}},
            {QStringLiteral("floatcap --capture"), {floatcap, QStringLiteral("--capture")}}};
}

// One path's figures: each command cold and waiting ready, the steps, the bare request.
struct PathFigures
{
    std::map<QString, Figures> figures;
    QStringList order;
    Figures &operator[](const QString &key)
    {
        if (!order.contains(key))
            order << key;
        return figures[key];
    }
};

class Bench
{
public:
    explicit Bench(bool overlay) : overlay_(overlay) {}

    bool round(int index)
    {
        forgetFloatcapState();
        floatcap_ = std::make_unique<Program>(
            builtProgram(QStringLiteral("floatcap")), QStringList(),
            QStringList{overlay_ ? QStringLiteral("FLOATCAP_PORTAL_PICKER=floatcap")
                                 : QStringLiteral("FLOATCAP_PORTAL_PICKER=portal"),
                        QStringLiteral("QT_MESSAGE_PATTERN=%{time boot} %{message}"),
                        QStringLiteral("QT_LOGGING_RULES=floatcap.*.debug=true")});
        if (!floatcap_->waitForLog(QStringLiteral("bus name org.floatcap.Floatcap owned"))) {
            std::fprintf(stderr, "bench: floatcap did not start\n%s", qPrintable(floatcap_->log()));
            return false;
        }
        const QList<Command> all = commands();
        // Cold: the first capture of this floatcap, each command in turn round by round.
        if (!capture(all[index % all.size()], QStringLiteral("cold")))
            return false;
        for (const Command &c : all) {
            // Ready: the tool started after the last capture waits for the next.
            if (!waitUntil([&] {
                    return floatcap_->countLog(QStringLiteral("waiting ready for a capture")) >
                           ready_;
                })) {
                std::fprintf(stderr, "bench: no capture tool waits ready\n%s",
                             qPrintable(floatcap_->log()));
                return false;
            }
            ready_ = floatcap_->countLog(QStringLiteral("waiting ready for a capture"));
            if (!capture(c, QStringLiteral("ready")))
                return false;
        }
        figures_[overlay_ ? QStringLiteral("bare: plain Screenshot to its answer")
                          : QStringLiteral("bare: interactive Screenshot to its dialog")]
            .add(barePortal(!overlay_));
        floatcap_.reset();
        ready_ = 0;
        return true;
    }

    void print() const
    {
        std::printf("\n%s, %s path (medians, range, rounds):\n", isGnome() ? "GNOME" : "KDE",
                    overlay_ ? "overlay" : "dialog");
        for (const QString &key : figures_.order)
            std::printf("  %-58s %s\n", qPrintable(key),
                        qPrintable(figures_.figures.at(key).text()));
    }

private:
    bool capture(const Command &command, const QString &state)
    {
        movePointer(QPoint(1800, 1000));
        const int ended = floatcap_->countLog(QStringLiteral("captured "));
        const QString key = QStringLiteral("%1, tool %2").arg(command.name, state);
        const double start = now();
        const TimedRun second = runTimed(command.argv);
        if (!second.succeeded)
            std::fprintf(stderr, "bench: %s failed\n", qPrintable(command.name));
        figures_[QStringLiteral("  the command's own run, %1").arg(command.name)].add(
            second.seconds * 1000);
        std::optional<double> shown;
        if (!waitUntil([&] {
                return bool(
                    shown = firstFrames().firstSince(start, overlay_ ? kOverlay : kPortalDialog));
            })) {
            std::fprintf(stderr, "bench: nothing shown for %s; shown since: %s\n%s",
                         qPrintable(command.name),
                         qPrintable(firstFrames().classesSince(start).join(QLatin1Char(' '))),
                         qPrintable(floatcap_->log()));
            return false;
        }
        figures_[key + (overlay_ ? QStringLiteral(": the overlay on screen")
                                 : QStringLiteral(": the dialog on screen"))]
            .add(*shown - start);
        if (overlay_) {
            // Escape ends it, once the overlay has the keyboard.
            waitUntil([&] {
                pressKeys(QStringLiteral("Escape"), {0xff1b});
                return floatcap_->countLog(QStringLiteral("captured ")) > ended;
            });
        } else {
            closePortalDialogs(
                [&] { return floatcap_->countLog(QStringLiteral("captured ")) > ended; });
        }
        removePortalFiles();
        steps(key, start, *shown);
        return true;
    }

    // Where the time went, each step from the command's start.
    void steps(const QString &key, double start, double shown)
    {
        const QString log = floatcap_->log();
        const QList<std::pair<QString, QString>> marks{
            {QStringLiteral("capture asked for"), QStringLiteral("floatcap has the request")},
            {QStringLiteral("capture tool asked"), QStringLiteral("the tool started or asked")},
            {QStringLiteral("arguments taken"), QStringLiteral("the tool has its arguments")},
            {QStringLiteral("portal Screenshot asked"), QStringLiteral("the portal call sent")},
            {QStringLiteral("portal answered"), QStringLiteral("the portal's Response")},
            {QStringLiteral("portal picture read"), QStringLiteral("its file read")},
            {QStringLiteral("portal picture file"), QStringLiteral("its picture decoded")},
            {QStringLiteral("overlay made"), QStringLiteral("the overlay made")},
            {QStringLiteral("overlay shown"), QStringLiteral("the overlay shown")},
            {QStringLiteral("overlay exposed"), QStringLiteral("the overlay exposed")},
            {QStringLiteral("overlay painted"), QStringLiteral("the overlay's first paint")},
        };
        for (const auto &[text, name] : marks)
            if (const std::optional<double> at = logged(log, text, start); at && *at <= shown + 1)
                figures_[QStringLiteral("    %1: %2").arg(key, name)].add(*at - start);
    }

    bool overlay_;
    std::unique_ptr<Program> floatcap_;
    int ready_ = 0;
    PathFigures figures_;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QCoreApplication app(argc, argv);
    if (isGnome() && !grantGnomeScreenshots()) {
        std::fprintf(stderr, "bench: cannot grant GNOME's screenshot permission\n");
        return 1;
    }
    if (!firstFrames().start()) {
        std::fprintf(stderr, "bench: cannot follow the compositor's windows\n");
        return 1;
    }
    // A user's HOME has its Pictures folder, where KDE's portal saves (without one it answers
    // "cancelled" before it has written anything).
    QDir().mkpath(QDir::homePath() + QStringLiteral("/Pictures"));
    writeFloatcapSettings({{"is_menubar", 0},
                           {"is_autohide", 1},
                           {"wayland_hotkey_hint_shown", 1},
                           {"is_silent", 1}});
    // The two paths in turn, round by round, as the portal's own time drifts.
    Bench overlay(true), dialog(false);
    const int count = rounds(app.arguments());
    for (int round = 0; round < count; ++round) {
        if (!overlay.round(round) || !dialog.round(round))
            return 1;
        std::fprintf(stderr, "bench: round %d done\n", round + 1);
    }
    overlay.print();
    dialog.print();
    return 0;
}

#include "bench_desktop_portal.moc"
