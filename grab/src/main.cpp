#include "capturesession.h"
#include "clock.h"
#include "grab/arguments.h"
#include "grab/grabber.h"
#include "grabtexts.h"

#include <translations/translations.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <memory>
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

bool displayAnswers()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const bool ok = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return ok;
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

} // namespace

int main(int argc, char **argv)
{
    grab::toolClock();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    const grab::ParsedArguments parsed = grab::parseGrabArguments(args);
    if (!std::holds_alternative<grab::GrabArguments>(parsed))
        return answerArguments(argc, argv, args);
    const auto &arguments = std::get<grab::GrabArguments>(parsed);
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
        // On Wayland itself: a compositor gives an X11 window above the others no keyboard.
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "wayland;xcb;offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    installTranslations();
    QCoreApplication::setApplicationName(QStringLiteral("floatcap-grab"));
    // Floatcap's desktop id, by which notification servers and portals name the program.
    QGuiApplication::setDesktopFileName(QStringLiteral(FLOATCAP_DESKTOP_ID));

    const std::unique_ptr<grab::Grabber> grabber = grab::makeGrabber(kind);
    grab::CaptureSession session(arguments, grabber.get());
    QObject::connect(&session, &grab::CaptureSession::finished, app.get(),
                     [](int status) { QCoreApplication::exit(status); });
    session.start();
    return app->exec();
}
