// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturesession.h"
#include "clock.h"
#include "grab/arguments.h"
#include "grab/grabber.h"
#include "grabtexts.h"
#include "log.h"

#include <translations/translations.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

void complain(const QString &message)
{
    std::fprintf(stderr, "floatcap-grab: %s\n", qPrintable(message));
}

// Refused before anything is grabbed, so that no selection is made for nothing.
QString unwritableReason(const QString &file)
{
    const QFileInfo info(file);
    if (info.isDir())
        return GrabTexts::tr("%1: is a folder").arg(file);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return GrabTexts::tr("%1: the folder %2 does not exist").arg(file, folder.filePath());
    if (!folder.isWritable())
        return GrabTexts::tr("%1: the folder %2 is not writable").arg(file, folder.filePath());
    return {};
}

// The overlay's fonts, found and loaded before the overlay needs them.
void warmFonts()
{
    QFont label, mono;
    label.setWeight(QFont::DemiBold);
    mono.setStyleHint(QFont::Monospace);
    mono.setFamily(QStringLiteral("monospace"));
    for (const QFont &f : {QFont(), label, mono})
        QFontMetrics(f).horizontalAdvance(QStringLiteral("Drag 0123456789 \u00d7 \u00b7"));
}

bool displayAnswers()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const bool ok = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return ok;
}

// GNOME's compositor gives a new Wayland window of a program started by a hot key neither the
// keyboard nor the top of the stack, and offers such a program no way to ask for them; an
// X11 window on XWayland may ask as a task bar does.
bool overlayOnXWayland()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariable("XDG_CURRENT_DESKTOP")
               .split(QLatin1Char(':'))
               .contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
}

// Every window of the tool is frameless: Qt on Wayland then need not start EGL, some 30 ms at
// the overlay's first showing, only to learn whether it could draw decorations.
void withoutWaylandDecorations()
{
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

// Texts for the terminal before the real application exists: a short-lived one brings the
// user's language.
struct TranslatedMessages
{
    TranslatedMessages(int &argc, char **argv) : app(argc, argv) { installTranslations(); }
    QCoreApplication app;
};

// --help and bad arguments.
int answerArguments(int argc, char **argv, const QStringList &args)
{
    const TranslatedMessages messages(argc, argv);
    const grab::ParsedArguments parsed = grab::parseGrabArguments(args);
    if (const auto *bad = std::get_if<grab::ArgumentError>(&parsed)) {
        complain(bad->message);
        return grab::ExitBadArguments;
    }
    std::fputs(qPrintable(grab::helpText()), stdout);
    return grab::ExitCaptured;
}

int stopSignalPipe[2] = {-1, -1};

void stopSignalled(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(stopSignalPipe[1], &byte, 1);
}

// SIGTERM (floatcap quits, or dies: its death signal), SIGINT and SIGHUP end the capture through
// the event loop, so that a dialog the desktop shows for it is taken back first.
void stopOnSignals(grab::CaptureSession &session)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, stopSignalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(stopSignalPipe[0], QSocketNotifier::Read, &session);
    QObject::connect(notifier, &QSocketNotifier::activated, &session, [&session, notifier] {
        notifier->setEnabled(false);
        session.stop();
    });
    struct sigaction action = {};
    action.sa_handler = stopSignalled;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    // The end of the session: what was made for the request goes as on SIGTERM.
    ::sigaction(SIGHUP, &action, nullptr);
}

// Runs one capture with these arguments under the application made for it.
int run(const grab::GrabArguments &arguments, grab::Grabber *grabber, QCoreApplication &app)
{
    grab::CaptureSession session(arguments, grabber);
    QObject::connect(&session, &grab::CaptureSession::finished, &app,
                     [](int status) { QCoreApplication::exit(status); });
    stopOnSignals(session);
    session.start();
    return app.exec();
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("floatcap-grab"));
    // Floatcap's desktop id, by which notification servers and portals name the program.
    QGuiApplication::setDesktopFileName(QStringLiteral(FLOATCAP_DESKTOP_ID));
}

// Started ahead of a capture: the display, the fonts and the grab's memory are made ready,
// then the arguments of the capture come on standard input. Closing it ends the tool.
int waitThenRun(int argc, char **argv, const QStringList &atStart)
{
    const grab::BackendKind kind = grab::chooseBackendFromEnvironment();
    const bool portal = kind == grab::BackendKind::Portal;
    if (kind != grab::BackendKind::X11 && !portal) {
        complain(QStringLiteral("--wait: only on an X11 display or through the desktop portal"));
        return grab::ExitBadArguments;
    }
    if (!portal && !displayAnswers()) {
        const TranslatedMessages messages(argc, argv);
        complain(
            GrabTexts::tr("cannot open the X display \"%1\"").arg(qEnvironmentVariable("DISPLAY")));
        return grab::ExitNoScreen;
    }
    if (!portal)
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
             qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM",
                overlayOnXWayland() ? "xcb;wayland;offscreen" : "wayland;xcb;offscreen");
    withoutWaylandDecorations();
    QGuiApplication app(argc, argv);
    installTranslations();
    nameApplication();
    const std::unique_ptr<grab::Grabber> grabber = grab::makeGrabber(kind);
    grabber->prepare();
    // The desktop portal's bus, connected ahead as the display is.
    if (portal)
        QDBusConnection::sessionBus();
    warmFonts();
    qCInfo(lcGrab, "waiting ready for a capture");

    QByteArray line;
    std::unique_ptr<grab::CaptureSession> session;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (got <= 0) {
            QCoreApplication::exit(grab::ExitCancelled);
            return;
        }
        line.append(buffer, got);
        if (!line.contains('\n'))
            return;
        input.setEnabled(false);
        // The log's times count from the request, as for a tool started for it.
        grab::toolClock().restart();
        qCDebug(lcGrab, "arguments taken");
        QStringList all;
        const grab::ParsedArguments parsed =
            grab::parseWaitedArguments(atStart, line.left(line.indexOf('\n')), &all);
        const auto *arguments = std::get_if<grab::GrabArguments>(&parsed);
        QString reason = arguments ? unwritableReason(arguments->file)
                                   : QStringLiteral("--wait: no capture was asked for");
        if (const auto *bad = std::get_if<grab::ArgumentError>(&parsed))
            reason = bad->message;
        if (!reason.isEmpty()) {
            complain(reason);
            QCoreApplication::exit(grab::ExitBadArguments);
            return;
        }
        if (!grabber->stillPrepared()) {
            // The screen changed since: the tool starts afresh for this capture, in this
            // process, so that floatcap's view of it stays the same.
            std::vector<QByteArray> bytes{
                QFile::encodeName(QCoreApplication::applicationFilePath())};
            for (const QString &a : all)
                bytes.push_back(a.toLocal8Bit());
            std::vector<char *> argv2;
            for (QByteArray &b : bytes)
                argv2.push_back(b.data());
            argv2.push_back(nullptr);
            ::execv(argv2[0], argv2.data());
            complain(QStringLiteral("cannot start afresh for the changed screen: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno))));
        }
        // One capture, then the tool ends: the next one is started afresh.
        session = std::make_unique<grab::CaptureSession>(*arguments, grabber.get());
        QObject::connect(session.get(), &grab::CaptureSession::finished, &app,
                         [](int status) { QCoreApplication::exit(status); });
        stopOnSignals(*session);
        session->start();
    });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    grab::toolClock();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (grab::waitsForArguments(args))
        return waitThenRun(argc, argv, args);

    const grab::ParsedArguments parsed = grab::parseGrabArguments(args);
    if (!std::holds_alternative<grab::GrabArguments>(parsed))
        return answerArguments(argc, argv, args);
    const auto &arguments = std::get<grab::GrabArguments>(parsed);
    qCDebug(lcGrab, "arguments taken");
    if (!unwritableReason(arguments.file).isEmpty()) {
        const TranslatedMessages messages(argc, argv);
        complain(unwritableReason(arguments.file));
        return grab::ExitBadArguments;
    }

    const grab::BackendKind kind = grab::chooseBackendFromEnvironment();
    // A whole-desktop capture needs no windows: it starts faster without the GUI.
    const bool needsWindows =
        kind == grab::BackendKind::X11 && (arguments.interactive || arguments.delaySeconds > 0);
    // A portal that cannot pick leaves it to Floatcap's overlay, a window of the session's
    // own kind.
    const bool mayNeedWindows =
        kind == grab::BackendKind::Portal && arguments.interactive &&
        (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariableIsSet("DISPLAY"));
    std::unique_ptr<QCoreApplication> app;
    if (needsWindows) {
        if (!displayAnswers()) {
            const TranslatedMessages messages(argc, argv);
            complain(GrabTexts::tr("cannot open the X display \"%1\"")
                         .arg(qEnvironmentVariable("DISPLAY")));
            return grab::ExitNoScreen;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else if (mayNeedWindows) {
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM",
                    overlayOnXWayland() ? "xcb;wayland;offscreen" : "wayland;xcb;offscreen");
        withoutWaylandDecorations();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    installTranslations();
    nameApplication();
    const std::unique_ptr<grab::Grabber> grabber = grab::makeGrabber(kind);
    return run(arguments, grabber.get(), *app);
}
