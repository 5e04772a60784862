// Opens snaps the way the application does, one per path on the command line, and runs
// until it is stopped. Logs to standard error, with the id of each snap window.
#include <QApplication>
#include <QWindow>
#include <app/mycontroller.h>
#include <app/settings.h>
#include <snap/snapwindow.h>

namespace {

void openSnap(const QString &path)
{
    Settings::setCapturePath(path);
    const MyController *controller = MyController::init(path);
    if (!controller)
        return;
    qInfo().noquote()
        << QStringLiteral("snap window %1").arg(controller->snapWindow()->windowHandle()->winId());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    initUserDefaults();
    for (const QString &path : app.arguments().mid(1))
        openSnap(path);

    return app.exec();
}
