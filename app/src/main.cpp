#include "app/mycontroller.h"
#include "app/singleinstance.h"
#include "log.h"

#include <platform/session.h>
#include <resources/namedimage.h>
#include <settings/settings.h>
#include <translations/translations.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

struct Options
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption capture;
};

// Built afresh once translations are in, so that --help speaks the user's language.
Options describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "Floatcap keeps screenshots floating above your windows.\n"
                "Press Ctrl+Shift+5 to capture; FILE opens an image as a floating snap."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption capture(QStringLiteral("capture"),
                                     QCoreApplication::translate("main", "Start a capture."));
    parser.addOption(capture);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("main", "PNG, JPEG, TIFF or GIF images to open."),
        QCoreApplication::translate("main", "[FILE...]"));
    return {help, version, capture};
}

// --help, --version and bad options: answered without a display, in the user's language.
int answerWithoutDisplay(int argc, char *argv[], const QStringList &arguments)
{
    QCoreApplication core(argc, argv);
    installTranslations();
    QCommandLineParser parser;
    const Options options = describeOptions(parser);
    if (!parser.parse(arguments)) {
        fprintf(stderr, "floatcap: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(options.version)) {
        printf("floatcap %s\n", FLOATCAP_VERSION);
        return 0;
    }
    printf("%s", qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                      QStringLiteral("floatcap"))));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Options are read before the application connects to a display, so that --help and
    // --version also work where there is none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const Options options = describeOptions(parser);
    if (!parser.parse(arguments) || parser.isSet(options.version) || parser.isSet(options.help))
        return answerWithoutDisplay(argc, argv, arguments);

    // Snaps ask to stay above and to show on every desktop, which no Wayland protocol offers a
    // Qt 6 program and GNOME and KDE honour for X11 windows: in a Wayland session Floatcap runs
    // on XWayland unless QT_QPA_PLATFORM or the wayland_native setting say otherwise.
    const bool onXWayland = isWaylandSession() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
                            !qEnvironmentVariableIsEmpty("DISPLAY") &&
                            Settings::intValue(Settings::Key::WaylandNative) == 0;
    if (onXWayland)
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Some portals take the whole screen although asked to let the user pick: the capture
    // tool then picks on the portal's picture itself.
    if (isWaylandSession() && qEnvironmentVariableIsEmpty("FLOATCAP_PORTAL_PICKER") &&
        Settings::intValue(Settings::Key::FloatcapPicker) != 0)
        qputenv("FLOATCAP_PORTAL_PICKER", "floatcap");

    QApplication app(argc, argv);
    // Floatcap's own choice, not one for the programs it starts.
    if (onXWayland)
        qunsetenv("QT_QPA_PLATFORM");
    installTranslations();
    QApplication::setApplicationName(QStringLiteral("floatcap"));
    QApplication::setApplicationDisplayName(QStringLiteral("Floatcap"));
    QApplication::setApplicationVersion(QStringLiteral(FLOATCAP_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(FLOATCAP_DESKTOP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(namedImage(QStringLiteral("cut")));

    InstanceRequest request;
    request.capture = parser.isSet(options.capture);
    for (const QString &file : parser.positionalArguments())
        request.files << QFileInfo(file).absoluteFilePath();

    // One floatcap per user: a second one hands its request over and ends.
    if (SingleInstance::sendToRunning(request))
        return 0;
    SingleInstance instance;
    if (!instance.listen()) {
        if (SingleInstance::sendToRunning(request))
            return 0;
        qCWarning(lcApp) << "cannot reach the running floatcap nor become it";
        return 1;
    }

    MyController controller;
    QObject::connect(&instance, &SingleInstance::requestReceived, &controller,
                     &MyController::handleRequest);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &controller,
                     &MyController::applicationWillTerminate);
    QTimer::singleShot(0, &controller, [&controller, request] {
        controller.applicationDidFinishLaunching();
        controller.handleRequest(request);
    });
    return app.exec();
}
