// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copytextcommand.h"
#include "app/mycontroller.h"
#include "app/singleinstance.h"
#include "applicationservice.h"
#include "log.h"

#include <imaging/imagecodec.h>
#include <platform/privatetempdir.h>
#include <platform/session.h>
#include <resources/namedimage.h>
#include <settings/settings.h>
#include <translations/translations.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <QTimer>

#include <climits>
#include <cstdio>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

void complain(const QString &message)
{
    fprintf(stderr, "floatcap: %s\n", qPrintable(message));
}

// What this side can tell about a file before the running floatcap is asked to open it.
QString unopenableReason(const QString &path)
{
    struct stat info
    {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &info) != 0)
        return errno == ENOENT ? QCoreApplication::translate("main", "%1 cannot be found").arg(path)
                               : QCoreApplication::translate("main", "%1 cannot be read").arg(path);
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("main", "%1 is a folder").arg(path);
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("main", "%1 is not a picture file").arg(path);
    if (::access(native.constData(), R_OK) != 0)
        return QCoreApplication::translate("main", "%1 cannot be read").arg(path);
    return {};
}

// Qt aborts when the X display it is told to use does not answer; Floatcap says so in one
// line instead (translations need an application, hence the text is made by the caller).
enum class DisplayProblem { None, Unset, NotAnswering };
DisplayProblem displayProblem()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        return DisplayProblem::None;
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return DisplayProblem::None;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return DisplayProblem::Unset;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answers ? DisplayProblem::None : DisplayProblem::NotAnswering;
}

// The exit status once the running floatcap has had the request; nothing when this one is to
// take its place.
std::optional<int> handedOver(SingleInstance::HandOver result, const InstanceRequest &request,
                              int status)
{
    using HandOver = SingleInstance::HandOver;
    switch (result) {
    case HandOver::Taken:
        return status;
    case HandOver::Refused:
        // The running floatcap has told the user which and why; here a line says so
        // unless one was said already.
        if (status == 0)
            complain(request.files.isEmpty() && request.clipboard
                         ? QCoreApplication::translate(
                               "main", "nothing on the clipboard opened as a snap: the running "
                                       "floatcap says why")
                         : QCoreApplication::translate("main", "not every picture could be "
                                                               "opened: the running floatcap "
                                                               "says which"));
        return 1;
    case HandOver::Stranger:
        // Nothing of the request went to it; this one takes the place over.
        qCWarning(lcApp) << "the instance socket belongs to another user: not used";
        return std::nullopt;
    case HandOver::NoAnswer:
        // It holds the request and may still act on it: sending it twice would not help.
        complain(QCoreApplication::translate("main",
                                             "the running floatcap has not answered for a minute"));
        return 1;
    case HandOver::Absent:
        break;
    }
    return std::nullopt;
}

void sayBusy()
{
    complain(QCoreApplication::translate("main", "the running floatcap is busy; waiting"));
}

// Hands the request to the running floatcap, or becomes it. Nothing when this one is to run
// on; otherwise the exit status. The first hand-over was tried before the GUI started.
std::optional<int> handOver(const InstanceRequest &request, SingleInstance &instance, int status)
{
    // Two starting at once: the one that takes the lock listens a moment later.
    QString why;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (attempt > 0)
            if (const std::optional<int> exitStatus =
                    handedOver(SingleInstance::sendToRunning(request, sayBusy), request, status))
                return exitStatus;
        if (instance.listen(&why))
            return std::nullopt;
        // Without a folder of its own no instance can be found: this one runs by itself.
        if (QString error; !SingleInstance::socketPath(&error)) {
            qCWarning(lcApp).noquote() << "running without the single instance:" << error;
            return std::nullopt;
        }
        QThread::msleep(50);
    }
    qCWarning(lcApp).noquote() << "cannot reach the running floatcap nor become it:" << why;
    complain(QCoreApplication::translate("main", "cannot reach the running floatcap"));
    return 1;
}

// A name that is not UTF-8 does not survive the way to the running floatcap as text: it
// goes as a link of a UTF-8 name, in a folder only this user can enter, to the file itself.
QString openableName(const QByteArray &argument)
{
    QByteArray absolute = argument;
    if (!absolute.startsWith('/')) {
        char here[PATH_MAX];
        if (!::getcwd(here, sizeof here))
            return QString::fromLocal8Bit(argument);
        absolute = QByteArray(here) + '/' + argument;
    }
    std::optional<QString> folder;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        folder = privateDirectoryAt(runtime + QStringLiteral("/floatcap"));
    if (!folder)
        folder = privateTempDirectory();
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(absolute, QCryptographicHash::Sha1).toHex());
    if (!folder || !privateDirectoryAt(*folder + QStringLiteral("names")) ||
        !privateDirectoryAt(*folder + QStringLiteral("names/") + hash))
        return QString::fromLocal8Bit(absolute);
    QString name = QString::fromLocal8Bit(absolute.mid(absolute.lastIndexOf('/') + 1));
    if (name.isEmpty())
        name = QStringLiteral("picture");
    const QString link = *folder + QStringLiteral("names/") + hash + QLatin1Char('/') + name;
    const QByteArray nativeLink = QFile::encodeName(link);
    ::unlink(nativeLink.constData());
    if (::symlink(absolute.constData(), nativeLink.constData()) != 0)
        return QString::fromLocal8Bit(absolute);
    return link;
}

} // namespace

namespace {

// "PNG, JPEG, TIFF, GIF": the formats a snap opens from.
QString openedFormatNames()
{
    QStringList names;
    for (const ImageFormat format : openedImageFormats())
        names << imageFormatName(format);
    return names.join(QStringLiteral(", "));
}

struct Options
{
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption capture;
    QCommandLineOption captureAgain;
    QCommandLineOption clipboard;
    QCommandLineOption copyText;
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
    const QCommandLineOption captureAgain(
        QStringLiteral("capture-again"),
        QCoreApplication::translate(
            "main", "Capture the area of the last capture again, without picking."));
    parser.addOption(captureAgain);
    const QCommandLineOption clipboard(
        QStringLiteral("clipboard"),
        QCoreApplication::translate("main", "Open the clipboard's picture as a snap."));
    parser.addOption(clipboard);
    const QCommandLineOption copyText(
        QStringLiteral("copy-text"),
        QCoreApplication::translate(
            "main", "Print the text of the picture FILE and exit, without opening it."),
        QCoreApplication::translate("main", "FILE"));
    parser.addOption(copyText);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("main", "Images to open: %1.").arg(openedFormatNames()),
        QCoreApplication::translate("main", "[FILE...]"));
    return {help, version, capture, captureAgain, clipboard, copyText};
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
    // Qt names the program by the path it was started as; users know it by its name.
    QString help = parser.helpText();
    const QString started = QCoreApplication::arguments().constFirst();
    if (const qsizetype at = help.indexOf(started); at >= 0 && !started.isEmpty())
        help.replace(at, started.size(), QStringLiteral("floatcap"));
    printf("%s", qPrintable(help));
    return 0;
}

struct Prepared
{
    InstanceRequest request;
    int status = 0;
};

// The request from the command line, and the exit status its files call for; says what it can
// tell of a file already. Needs an application object, for the translations.
Prepared prepareRequest(const QCommandLineParser &parser, const Options &options, int argc,
                        char *argv[])
{
    Prepared prepared;
    InstanceRequest &request = prepared.request;
    int &status = prepared.status;
    request.capture = parser.isSet(options.capture);
    request.captureAgain = parser.isSet(options.captureAgain);
    request.clipboard = parser.isSet(options.clipboard);
    // Arguments whose bytes text cannot carry.
    QHash<QString, QByteArray> notText;
    for (int i = 1; i < argc; ++i)
        if (QFile::encodeName(QString::fromLocal8Bit(argv[i])) != QByteArray(argv[i]))
            notText.insert(QString::fromLocal8Bit(argv[i]), QByteArray(argv[i]));
    for (const QString &file : parser.positionalArguments()) {
        const QString path = notText.contains(file) ? openableName(notText.value(file))
                                                    : QFileInfo(file).absoluteFilePath();
        // The running floatcap tells the user too; the status says it here.
        if (const QString reason = unopenableReason(path); !reason.isEmpty()) {
            complain(reason);
            status = 1;
        }
        if (path.size() > InstanceProtocol::kMaxMessage / 2) {
            complain(QCoreApplication::translate("main", "%1...: the name is too long")
                         .arg(path.left(64)));
            status = 1;
            continue;
        }
        request.files << path;
    }
    return prepared;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fixed thresholds: with glibc's moving ones, the buffers of a 4K picture freed on a worker
    // thread stay with that thread's heap for good, tens of MB of an idle Floatcap.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    // Options are read before the application connects to a display, so that --help and
    // --version also work where there is none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const Options options = describeOptions(parser);
    if (!parser.parse(arguments) || parser.isSet(options.version) || parser.isSet(options.help))
        return answerWithoutDisplay(argc, argv, arguments);

    // A tool for scripts: it needs no display and leaves a running Floatcap alone.
    if (parser.isSet(options.copyText)) {
        QCoreApplication app(argc, argv);
        installTranslations();
        return runCopyTextCommand(parser.value(options.copyText));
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

    if (const DisplayProblem problem = displayProblem(); problem != DisplayProblem::None) {
        QCoreApplication core(argc, argv);
        installTranslations();
        complain(problem == DisplayProblem::Unset
                     ? QCoreApplication::translate("main", "no display to show pictures on")
                     : QCoreApplication::translate("main", "cannot open the display %1")
                           .arg(qEnvironmentVariable("DISPLAY")));
        return 1;
    }
    // A second floatcap hands its request over before a GUI starts: Qt's start and its X
    // connection would be most of its time.
    std::optional<Prepared> prepared;
    if (const int connection = SingleInstance::connectToRunning(); connection >= 0) {
        QCoreApplication core(argc, argv);
        installTranslations();
        prepared = prepareRequest(parser, options, argc, argv);
        const SingleInstance::HandOver result =
            SingleInstance::sendOn(connection, prepared->request, sayBusy);
        if (const std::optional<int> exitStatus =
                handedOver(result, prepared->request, prepared->status))
            return *exitStatus;
    }

    QApplication app(argc, argv);
    // Floatcap's own choice, not one for the programs it starts.
    if (onXWayland)
        qunsetenv("QT_QPA_PLATFORM");
    installTranslations();
    // The name panels show for the tray item and the class of the windows ("floatcap",
    // "Floatcap"); files and settings have names of their own.
    QApplication::setApplicationName(QStringLiteral("Floatcap"));
    QApplication::setApplicationDisplayName(QStringLiteral("Floatcap"));
    QApplication::setApplicationVersion(QStringLiteral(FLOATCAP_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(FLOATCAP_DESKTOP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(namedImage(QStringLiteral("cut")));

    if (!prepared)
        prepared = prepareRequest(parser, options, argc, argv);
    const InstanceRequest &request = prepared->request;
    // One floatcap per user and display: a second one hands its request over and ends.
    SingleInstance instance;
    if (const std::optional<int> exitStatus = handOver(request, instance, prepared->status))
        return *exitStatus;

    MyController controller;
    QObject::connect(&instance, &SingleInstance::requestReceived, &controller,
                     [&controller](const InstanceRequest &received, QObject *connection,
                                   const SingleInstance::Answer &answer) {
                         controller.handleLaunch(received, connection, answer);
                     });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &controller,
                     &MyController::applicationWillTerminate);
    // The same requests from the session bus; the socket stays the way a second floatcap
    // reaches this one.
    ApplicationService service;
    QObject::connect(&service, &ApplicationService::requested, &controller,
                     [&controller](const InstanceRequest &received) {
                         controller.handleLaunch(received, nullptr, {});
                     });
    QTimer::singleShot(0, &controller, [&controller, &service, request] {
        controller.applicationDidFinishLaunching();
        controller.handleRequest(request);
        service.start();
    });
    return app.exec();
}
