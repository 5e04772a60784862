// Opens snaps the way the application does, one per path on the command line, and runs
// until it is stopped. Logs to standard error, with the id of each snap window.
#include <QApplication>
#include <QWindow>
#include <app/settings.h>
#include <platform/log.h>
#include <snap/snaps.h>
#include <snap/snapwindow.h>

namespace {

void openSnap(const QString &path)
{
    Settings::setCapturePath(path);
    Snaps snaps = loadSnaps();
    if (!snaps.window)
        return;
    SnapWindow *w = snaps.window;
    w->setReleasedWhenClosed(true);
    w->setDisplaysWhenScreenProfileChanges(true);
    w->setBackgroundColor(Qt::transparent);
    w->setOpaque(false);
    w->setHasShadow(snap_has_shadow);
    w->setCollectionBehavior(21);
    w->setMovableByWindowBackground(true);
    w->makeKeyAndOrderFront(w);
    w->setLevel(windowLevelForKey(WindowLevelKey::Floating));
    w->setAlphaValue(double(snap_alpha));
    w->setMenu(snaps.cmenu);
    qCInfo(lcFloatcap).noquote()
        << QStringLiteral("snap window %1").arg(w->windowHandle()->winId());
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
