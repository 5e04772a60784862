#include "app/mycontroller.h"
#include "app/singleinstance.h"
#include "log.h"

#include <platform/session.h>
#include <resources/namedimage.h>
#include <settings/settings.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Options are read before the application connects to a display, so that --help and
    // --version also work where there is none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Floatcap keeps screenshots floating above your windows.\n"
                       "Press Ctrl+Shift+5 to capture; FILE opens an image as a floating snap."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption captureOption(QStringLiteral("capture"),
                                           QStringLiteral("Start a capture."));
    parser.addOption(captureOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("PNG, JPEG, TIFF or GIF images to open."),
                                 QStringLiteral("[FILE...]"));
    if (!parser.parse(arguments)) {
        fprintf(stderr, "floatcap: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(versionOption)) {
        printf("floatcap %s\n", FLOATCAP_VERSION);
        return 0;
    }
    if (parser.isSet(helpOption)) {
        printf("%s", qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                          QStringLiteral("floatcap"))));
        return 0;
    }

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
    QApplication::setApplicationName(QStringLiteral("floatcap"));
    QApplication::setApplicationDisplayName(QStringLiteral("Floatcap"));
    QApplication::setApplicationVersion(QStringLiteral(FLOATCAP_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(FLOATCAP_DESKTOP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(namedImage(QStringLiteral("cut")));

    InstanceRequest request;
    request.capture = parser.isSet(captureOption);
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
